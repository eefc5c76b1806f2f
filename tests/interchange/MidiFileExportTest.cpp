// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "NotatedScore.h"
#include "interchange/MidiFileExport.h"
#include "support/TestScores.h"

namespace pentara {
namespace {

using Bytes = std::vector<unsigned char>;

struct Ev {
  int16_t key;
  int16_t duration;
};

// The export reads only the key and the duration of each event.
ScoreEventStore StoreOfKeys(const std::vector<Ev>& events) {
  std::vector<ScoreFields> fields;
  for (const Ev& e : events) fields.push_back({e.key, e.duration, 0, 0, 0, 0});
  return testing::StoreOf(fields);
}

Bytes ToBytes(const QByteArray& a) { return Bytes(a.begin(), a.end()); }

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Bytes kHeader = {0x4D, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06, 0x00, 0x01, 0x00, 0x03, 0x00, 0xF0, 0x4D, 0x54,
                       0x72, 0x6B, 0x00, 0x00, 0x00, 0x13, 0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08, 0x00, 0xFF,
                       0x51, 0x03, 0x04, 0xE2, 0x00, 0x00, 0xFF, 0x2F, 0x00, 0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00};
const Bytes kPrelude = {0x00, 0xB0, 0x07, 0x7F, 0x00, 0xFF, 0x03, 0x08, 0x55, 0x6E, 0x74, 0x69, 0x74, 0x6C, 0x65, 0x64};
// Track 2's end of track after its delta time, and track 3.
const Bytes kTailAfterDelta = {0xFF, 0x2F, 0x00, 0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x16,
                               0x00, 0xB0, 0x07, 0x7F, 0x00, 0xFF, 0x03, 0x0A, 0x3C, 0x4E, 0x6F,
                               0x20, 0x54, 0x69, 0x74, 0x6C, 0x65, 0x3E, 0x00, 0xFF, 0x2F, 0x00};

// The whole file from the track 2 events and the delta time of its end of track.
Bytes FileWith(const Bytes& events, const Bytes& endDelta = {0x00}) {
  const size_t length = kPrelude.size() + events.size() + endDelta.size() + 3;
  return Cat({kHeader,
              {static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length & 0xFF)},
              kPrelude,
              events,
              endDelta,
              kTailAfterDelta});
}

TEST(MidiFileExport, ByteExactFiles) {
  struct Case {
    const char* name;
    std::vector<Ev> score;
    Bytes events;
    Bytes endDelta;
    int trackLength;
  };
  const Case cases[] = {
      {"empty score", {}, {}, {0x00}, 20},
      {"quarter on key 1", {{1, 2}}, {0x00, 0x90, 0x35, 0x50, 0x81, 0x70, 0x90, 0x35, 0x00}, {0x00}, 29},
      {"eighth rest, sixteenth on key 36",
       {{0, 1}, {36, 0}},
       {0x78, 0x90, 0x58, 0x50, 0x3C, 0x90, 0x58, 0x00},
       {0x00},
       28},
      {"sixteenth on key 1, whole on key 36",
       {{1, 0}, {36, 4}},
       {0x00, 0x90, 0x35, 0x50, 0x3C, 0x90, 0x35, 0x00, 0x00, 0x90, 0x58, 0x50, 0x87, 0x40, 0x90, 0x58, 0x00},
       {0x00},
       37},
      {"every single rest before a note",
       {{0, 0}, {24, 1}, {0, 2}, {25, 3}, {0, 3}, {12, 0}, {0, 4}, {13, 2}},
       {0x3C, 0x90, 0x4C, 0x50, 0x78, 0x90, 0x4C, 0x00,  //
        0x81, 0x70, 0x90, 0x4D, 0x50, 0x83, 0x60, 0x90, 0x4D, 0x00, 0x83, 0x60, 0x90, 0x40, 0x50,
        0x3C, 0x90, 0x40, 0x00, 0x87, 0x40, 0x90, 0x41, 0x50, 0x81, 0x70, 0x90, 0x41, 0x00},
       {0x00},
       20 + 37},
      // Runs of rests are one delta time: 60 + 60 = 120 fits one byte.
      {"two sixteenth rests",
       {{0, 0}, {0, 0}, {1, 2}},
       {0x78, 0x90, 0x35, 0x50, 0x81, 0x70, 0x90, 0x35, 0x00},
       {0x00},
       29},
      {"three rests of every size",
       {{5, 0}, {0, 0}, {0, 4}, {0, 2}, {5, 0}},  // 60 + 960 + 240 = 1260
       {0x00, 0x90, 0x39, 0x50, 0x3C, 0x90, 0x39, 0x00, 0x89, 0x6C, 0x90, 0x39, 0x50, 0x3C, 0x90, 0x39, 0x00},
       {0x00},
       20 + 17},
      // Trailing rests become the delta time of the end of track.
      {"trailing quarter rest",
       {{1, 2}, {0, 2}},
       {0x00, 0x90, 0x35, 0x50, 0x81, 0x70, 0x90, 0x35, 0x00},
       {0x81, 0x70},
       30},
      {"rests only", {{0, 4}, {0, 4}, {0, 0}}, {}, {0x8F, 0x3C}, 21},  // 1980 ticks
      // Events outside the tables leave no bytes.
      {"events outside the tables",
       {{37, 2}, {-1, 2}, {1, 5}, {0, -1}, {1, 2}},
       {0x00, 0x90, 0x35, 0x50, 0x81, 0x70, 0x90, 0x35, 0x00},
       {0x00},
       29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = ToBytes(BuildMidiFile(StoreOfKeys(c.score)));
    EXPECT_EQ(file, FileWith(c.events, c.endDelta));
    ASSERT_GE(file.size(), 49u);
    EXPECT_EQ((file[47] << 8) | file[48], c.trackLength);
    EXPECT_EQ(file.size(), 79u + static_cast<size_t>(c.trackLength));
  }
  EXPECT_EQ(BuildMidiFile(ScoreEventStore{}).size(), 99);
}

TEST(MidiFileExport, RunOfRestsDeltaIsAStandardVariableLengthQuantity) {
  // 5000 whole rests: 4800000 ticks need four bytes.
  const ScoreEventStore store = testing::FullStoreOf({0, 4, 0, 2, 0, 4});
  const Bytes file = ToBytes(BuildMidiFile(store));
  EXPECT_EQ(file, FileWith({}, {0x82, 0xA4, 0xFC, 0x00}));
}

TEST(MidiFileExport, LargestScoreKeepsTheTrackLengthInTwoBytes) {
  const ScoreEventStore store = testing::FullStoreOf({36, 4, 0, -18, -3, 9});
  const QByteArray file = BuildMidiFile(store);
  EXPECT_EQ(file.size(), 99 + 5000 * 9);
  EXPECT_EQ(static_cast<unsigned char>(file[45]), 0);
  EXPECT_EQ(static_cast<unsigned char>(file[46]), 0);
  EXPECT_EQ((static_cast<unsigned char>(file[47]) << 8) | static_cast<unsigned char>(file[48]), 45020);
}

TEST(MidiFileExport, ExportsStartFresh) {
  const ScoreEventStore endsWithRest = StoreOfKeys({{1, 2}, {0, 1}});
  const ScoreEventStore beginsWithNote = StoreOfKeys({{3, 0}});
  // The trailing rest of one export adds no delta to the next, and the note of
  // the second changes nothing in a third.
  const QByteArray first = BuildMidiFile(endsWithRest);
  const Bytes file = ToBytes(BuildMidiFile(beginsWithNote));
  EXPECT_EQ(file, FileWith({0x00, 0x90, 0x37, 0x50, 0x3C, 0x90, 0x37, 0x00}));
  EXPECT_EQ(BuildMidiFile(endsWithRest), first);
}

TEST(MidiFileExport, PiecesFollowEachOtherInTheLayout) {
  // An eighth rest, then a quarter on key 1: header, track 2's length, prelude,
  // the rest's ticks as the Note On's delta, the note, and the tail.
  const QByteArray file = BuildMidiFile(StoreOfKeys({{0, 1}, {1, 2}}));
  const Bytes bytes = ToBytes(file);
  const Bytes events = {0x78, 0x90, 0x35, 0x50, 0x81, 0x70, 0x90, 0x35, 0x00};
  EXPECT_EQ(bytes, Cat({kHeader, {0x00, 0x1D}, kPrelude, events, {0x00}, kTailAfterDelta}));
}

// What a reader finds in a file of this export: the conductor track's events
// without delta times, and the notes of track 2 as (start tick, MIDI note,
// ticks) with the velocity and program they are played with.
struct ReadFile {
  Bytes conductor;
  std::vector<std::array<int64_t, 3>> notes;
  std::vector<int> velocities;
  std::vector<int> programs;
};

uint32_t ReadVarLength(const Bytes& b, size_t& pos) {
  uint32_t value = 0;
  while (pos < b.size()) {
    const unsigned char c = b[pos++];
    value = (value << 7) | (c & 0x7F);
    if (!(c & 0x80)) break;
  }
  return value;
}

ReadFile Read(const QByteArray& file) {
  const Bytes b = ToBytes(file);
  ReadFile r;
  size_t pos = 14;
  auto chunkLength = [&b](size_t at) {
    return static_cast<size_t>(b[at + 4]) << 24 | static_cast<size_t>(b[at + 5]) << 16 |
           static_cast<size_t>(b[at + 6]) << 8 | b[at + 7];
  };
  const size_t conductorEnd = pos + 8 + chunkLength(pos);
  for (size_t p = pos + 8; p < conductorEnd;) {
    ReadVarLength(b, p);  // every delta is 0
    const size_t length = static_cast<size_t>(b[p + 2]);
    r.conductor.insert(r.conductor.end(), b.begin() + static_cast<long>(p),
                       b.begin() + static_cast<long>(p + 3 + length));
    p += 3 + length;
  }
  pos = conductorEnd;
  const size_t end = pos + 8 + chunkLength(pos);
  int64_t now = 0;
  std::array<int64_t, 2> sounding{-1, 0};  // note, start
  for (size_t p = pos + 8; p < end;) {
    now += ReadVarLength(b, p);
    const unsigned char status = b[p];
    if (status == 0xFF) {
      p += 3 + b[p + 2];
    } else if (status == 0xB0) {
      p += 3;
    } else if (status == 0xC0) {
      r.programs.push_back(b[p + 1]);
      p += 2;
    } else if (b[p + 2] > 0) {
      sounding = {b[p + 1], now};
      r.velocities.push_back(b[p + 2]);
      p += 3;
    } else {
      EXPECT_EQ(sounding[0], b[p + 1]);
      r.notes.push_back({sounding[1], sounding[0], now - sounding[1]});
      p += 3;
    }
  }
  EXPECT_EQ(end + 30, b.size());  // track 3 follows unchanged
  return r;
}

using test_scores::E;
using test_scores::N;
using test_scores::R;
using namespace test_scores;

E StaccatoOf(E e) {
  e.extras.articulations = kStaccato;
  return e;
}

QByteArray FileOf(const std::vector<E>& events, const ScoreProperties& properties) {
  ScoreEventStore store;
  FillNotated(store, events, properties);
  return BuildMidiFile(store);
}

TEST(MidiFileExport, ExactTicksTiesAndTheForm) {
  struct Case {
    const char* name;
    ScoreProperties properties;
    std::vector<E> events;
    std::vector<std::array<int64_t, 3>> notes;
  };
  const Case cases[] = {
      {"dotted quarter, eighth, half",
       Props(4, 4),
       {N("E4", k4).Dot(), N("D4", k8), N("D4", k2)},
       {{0, 64, 360}, {360, 62, 120}, {480, 62, 480}}},
      {"dotted eighth and sixteenth, dotted sixteenth",
       Props(3, 4),
       {N("G4", k8).Dot(), N("G4", k16), R(k16).Dot(), N("A4", k4)},
       {{0, 67, 180}, {180, 67, 60}, {330, 69, 240}}},
      {"eighth and quarter triplets",
       Props(4, 4),
       {N("C5", k8).Triplet(), N("D5", k8).Triplet(), R(k8).Triplet(), N("E5", k4).Triplet(), N("F5", k4).Triplet(),
        N("G5", k4).Triplet()},
       {{0, 72, 80}, {80, 74, 80}, {240, 76, 160}, {400, 77, 160}, {560, 79, 160}}},
      {"tied across the barline: one note; a tie to another pitch or over a rest: none",
       Props(3, 4),
       {N("C4", k2), N("C4", k4).Tie(), N("C4", k2).Tie(), N("C4", k8), N("D4", k8).Tie(), N("E4", k8),
        N("E4", k8).Tie(), R(k8), N("E4", k8)},
       {{0, 60, 480}, {480, 60, 840}, {1320, 62, 120}, {1440, 64, 120}, {1560, 64, 120}, {1800, 64, 120}}},
      // |: G4 (pickup) | C5 D5 E5 | 1. F5 :| 2. G5 ||: the pickup from tick 0.
      {"a pickup, a repeat and two endings",
       Props(3, 4, 0, Fraction(1, 4)),
       {N("G4", k4).RepeatStart(), N("C5", k4), N("D5", k4), N("E5", k4), N("F5", k2).Dot().Ending(1).RepeatEnd(),
        N("G5", k2).Ending(2)},
       {{0, 67, 240},
        {240, 72, 240},
        {480, 74, 240},
        {720, 76, 240},
        {960, 77, 720},
        {1680, 67, 240},
        {1920, 72, 240},
        {2160, 74, 240},
        {2400, 76, 240},
        {2640, 79, 480}}},
      // A | B :| C |: D :| with no start sign before the first repeat.
      // As the editor plays them: a grace note takes 60 ms (45 ticks) from its
      // note, staccato sounds half the value.
      {"a grace note and staccato",
       Props(4, 4),
       {N("G4", k8).Grace(), N("A4", k4), StaccatoOf(N("B4", k4)), N("C5", k4)},
       {{0, 67, 45}, {45, 69, 195}, {240, 71, 120}, {480, 72, 240}}},
      {"repeats without a start, one after the other",
       Props(2, 4),
       {N("A4", k2), N("B4", k2).RepeatEnd(), N("C5", k2), N("D5", k2).RepeatStart().RepeatEnd()},
       {{0, 69, 480},
        {480, 71, 480},
        {960, 69, 480},
        {1440, 71, 480},
        {1920, 72, 480},
        {2400, 74, 480},
        {2880, 74, 480}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Read(FileOf(c.events, c.properties)).notes, c.notes);
  }
}

TEST(MidiFileExport, ConductorTrackFollowsMetreKeyAndTempo) {
  struct Case {
    ScoreProperties properties;
    Bytes conductor;
  };
  auto with = [](ScoreProperties p, double tempo) {
    p.tempo = tempo;
    return p;
  };
  const Bytes quarter320 = {0xFF, 0x51, 0x03, 0x04, 0xE2, 0x00};
  const Bytes end = {0xFF, 0x2F, 0x00};
  const Case cases[] = {
      {ScoreProperties{}, Cat({{0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}, quarter320, end})},
      {Props(3, 4), Cat({{0xFF, 0x58, 0x04, 0x03, 0x02, 0x18, 0x08}, quarter320, end})},
      {Props(2, 2), Cat({{0xFF, 0x58, 0x04, 0x02, 0x01, 0x30, 0x08}, quarter320, end})},
      // Compound metres click on the dotted quarter; 3/8 on the eighth.
      {Props(6, 8), Cat({{0xFF, 0x58, 0x04, 0x06, 0x03, 0x24, 0x08}, quarter320, end})},
      {Props(3, 8), Cat({{0xFF, 0x58, 0x04, 0x03, 0x03, 0x0C, 0x08}, quarter320, end})},
      // Three flats, two sharps: FF 59 with the fifths as a signed byte, major.
      {Props(4, 4, -3),
       Cat({{0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}, quarter320, {0xFF, 0x59, 0x02, 0xFD, 0x00}, end})},
      {Props(4, 4, 2),
       Cat({{0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}, quarter320, {0xFF, 0x59, 0x02, 0x02, 0x00}, end})},
      {with(Props(4, 4), 120),
       Cat({{0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08}, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, end})},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(FileOf({N("C4", k4)}, c.properties)).conductor, c.conductor);
}

TEST(MidiFileExport, ProgramAndVelocityWhenTheScoreSetsThem) {
  ScoreProperties p = Props(4, 4);
  const ReadFile plain = Read(FileOf({N("C4", k4), N("D4", k4)}, p));
  EXPECT_TRUE(plain.programs.empty());
  EXPECT_EQ(plain.velocities, (std::vector<int>{80, 80}));  // mezzo forte, as the editor plays
  p.program = 73;
  p.velocity = 100;
  const ReadFile flute = Read(FileOf({N("C4", k4), N("D4", k4)}, p));
  EXPECT_EQ(flute.programs, std::vector<int>{73});
  EXPECT_EQ(flute.velocities, (std::vector<int>{100, 100}));
}

// The notes' track carries the title as its name (UTF-8), "Untitled" without one.
TEST(MidiFileExport, TheNotesTrackIsNamedAfterTheTitle) {
  ScoreProperties p = Props(4, 4);
  p.title = "Aria \u00E8";
  const QByteArray titled = FileOf({N("C4", k4)}, p);
  EXPECT_TRUE(
      titled.contains(QByteArray("\x00\xFF\x03\x07"
                                 "Aria \xC3\xA8",
                                 11)));
  EXPECT_FALSE(titled.contains("Untitled"));
  p.title.clear();
  EXPECT_TRUE(FileOf({N("C4", k4)}, p)
                  .contains(QByteArray("\x00\xFF\x03\x08"
                                       "Untitled",
                                       12)));
}

TEST(MidiFileExport, ARepeatedFullScoreOutgrowsTwoLengthBytes) {
  // 5000 whole notes played twice: 10000 notes of 9 bytes.
  ScoreEventStore store;
  while (store.AppendEvent(36, 4, 0, -18, -3, 9)) {
  }
  store[store.EventCount()].Extras.repeatEnd = true;
  const QByteArray file = BuildMidiFile(store);
  const Bytes b = ToBytes(file);
  const size_t length =
      static_cast<size_t>(b[45]) << 24 | static_cast<size_t>(b[46]) << 16 | static_cast<size_t>(b[47]) << 8 | b[48];
  EXPECT_EQ(length, 10000u * 9 + 20);
  EXPECT_EQ(Read(file).notes.size(), 10000u);
}

}  // namespace
}  // namespace pentara

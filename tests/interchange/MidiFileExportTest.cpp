// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      {"quarter on key 1", {{1, 2}}, {0x00, 0x90, 0x35, 0x40, 0x81, 0x70, 0x90, 0x35, 0x00}, {0x00}, 29},
      {"eighth rest, sixteenth on key 36",
       {{0, 1}, {36, 0}},
       {0x78, 0x90, 0x58, 0x40, 0x3C, 0x90, 0x58, 0x00},
       {0x00},
       28},
      {"sixteenth on key 1, whole on key 36",
       {{1, 0}, {36, 4}},
       {0x00, 0x90, 0x35, 0x40, 0x3C, 0x90, 0x35, 0x00, 0x00, 0x90, 0x58, 0x40, 0x87, 0x40, 0x90, 0x58, 0x00},
       {0x00},
       37},
      {"every single rest before a note",
       {{0, 0}, {24, 1}, {0, 2}, {25, 3}, {0, 3}, {12, 0}, {0, 4}, {13, 2}},
       {0x3C, 0x90, 0x4C, 0x40, 0x78, 0x90, 0x4C, 0x00,  //
        0x81, 0x70, 0x90, 0x4D, 0x40, 0x83, 0x60, 0x90, 0x4D, 0x00, 0x83, 0x60, 0x90, 0x40, 0x40,
        0x3C, 0x90, 0x40, 0x00, 0x87, 0x40, 0x90, 0x41, 0x40, 0x81, 0x70, 0x90, 0x41, 0x00},
       {0x00},
       20 + 37},
      // Runs of rests are one delta time: 60 + 60 = 120 fits one byte.
      {"two sixteenth rests",
       {{0, 0}, {0, 0}, {1, 2}},
       {0x78, 0x90, 0x35, 0x40, 0x81, 0x70, 0x90, 0x35, 0x00},
       {0x00},
       29},
      {"three rests of every size",
       {{5, 0}, {0, 0}, {0, 4}, {0, 2}, {5, 0}},  // 60 + 960 + 240 = 1260
       {0x00, 0x90, 0x39, 0x40, 0x3C, 0x90, 0x39, 0x00, 0x89, 0x6C, 0x90, 0x39, 0x40, 0x3C, 0x90, 0x39, 0x00},
       {0x00},
       20 + 17},
      // Trailing rests become the delta time of the end of track.
      {"trailing quarter rest",
       {{1, 2}, {0, 2}},
       {0x00, 0x90, 0x35, 0x40, 0x81, 0x70, 0x90, 0x35, 0x00},
       {0x81, 0x70},
       30},
      {"rests only", {{0, 4}, {0, 4}, {0, 0}}, {}, {0x8F, 0x3C}, 21},  // 1980 ticks
      // Events outside the tables leave no bytes.
      {"events outside the tables",
       {{37, 2}, {-1, 2}, {1, 5}, {0, -1}, {1, 2}},
       {0x00, 0x90, 0x35, 0x40, 0x81, 0x70, 0x90, 0x35, 0x00},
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
  EXPECT_EQ(file, FileWith({0x00, 0x90, 0x37, 0x40, 0x3C, 0x90, 0x37, 0x00}));
  EXPECT_EQ(BuildMidiFile(endsWithRest), first);
}

TEST(MidiFileExport, PiecesFollowEachOtherInTheLayout) {
  // An eighth rest, then a quarter on key 1: header, track 2's length, prelude,
  // the rest's ticks as the Note On's delta, the note, and the tail.
  const QByteArray file = BuildMidiFile(StoreOfKeys({{0, 1}, {1, 2}}));
  const Bytes bytes = ToBytes(file);
  const Bytes events = {0x78, 0x90, 0x35, 0x40, 0x81, 0x70, 0x90, 0x35, 0x00};
  EXPECT_EQ(bytes, Cat({kHeader, {0x00, 0x1D}, kPrelude, events, {0x00}, kTailAfterDelta}));
}

}  // namespace
}  // namespace pentara

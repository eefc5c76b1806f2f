// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <tuple>
#include <utility>

#include "MidiBytes.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"
#include "interchange/MidiPickup.h"
#include "interchange/ScoreOrMidiFile.h"
#include "model/NoteValue.h"
#include "model/Spelling.h"

namespace pentara {
namespace {

using test_scores::Fields;
using test_scores::KeyAndDuration;
using test_scores::MidiFile;
using test_scores::TrackBytes;

// Scores that must come back from their MIDI file as they were. Runs of rests
// are written largest first, each value once at most (whole rests excepted):
// a MIDI file holds only the length of a run, and that is how the import
// splits a length into the fewest rests.
std::vector<std::vector<KeyAndDuration>> RoundTripScores() {
  std::vector<KeyAndDuration> everyValue;
  for (int d = 0; d < 5; ++d) {
    everyValue.push_back({1 + d, d});   // F3 F#3 G3 G#3 A3: sharps too
    everyValue.push_back({0, d});       // a single rest of each value
    everyValue.push_back({36 - d, d});  // E6 down to C6
  }
  return {
      everyValue,
      {{0, 2}, {0, 0}, {10, 1}, {0, 4}, {0, 4}, {0, 3}, {0, 1}, {30, 4}},  // rests first, runs
      {{8, 2}, {8, 2}, {9, 0}, {0, 3}, {0, 2}, {0, 1}, {0, 0}},            // ends with a run
      {{35, 0}, {35, 0}, {35, 0}, {2, 4}},                                 // repeated notes
  };
}

TEST(MidiImport, RoundTripOfFilesLaidOutAsTheExportDoes) {
  // Without a time signature: in 4/4 the notes over bar lines come back tied.
  for (const auto& score : RoundTripScores()) {
    const Result<ImportedMelody> r = ImportMidi(test_scores::ExportedScore(score, false));
    ASSERT_TRUE(r) << r.reason().toStdString();
    EXPECT_EQ(r.value().events, Fields(score));
    EXPECT_EQ(r.value().shortenedNotes, 0);
    EXPECT_EQ(r.value().movedNotes, 0);
    EXPECT_EQ(r.value().track, 2);
    EXPECT_EQ(r.value().channel, 0);
  }
}

// What a score sounds: each note as (key, onset, length), tied notes as one.
std::vector<std::tuple<int, Fraction, Fraction>> Sounding(const std::vector<ScoreFields>& events) {
  std::vector<std::tuple<int, Fraction, Fraction>> notes;
  Fraction now;
  bool tiedOn = false;
  for (const ScoreFields& f : events) {
    const Fraction length = EventLength(f[1], f.extras);
    if (f[0] != 0 && tiedOn && !notes.empty() && std::get<0>(notes.back()) == f[0])
      std::get<2>(notes.back()) += length;
    else if (f[0] != 0)
      notes.emplace_back(f[0], now, length);
    tiedOn = f[0] != 0 && f.extras.tieToNext;
    now += length;
  }
  return notes;
}

TEST(MidiImport, RoundTripThroughTheMidiExport) {
  ScoreEventStore store;
  test_scores::Fill(store, {{1, 1}});
  // The eighth must be 120 ticks (written 78 after the Note On).
  if (BuildMidiFile(store).indexOf(QByteArray("\x90\x35\x50\x78", 4)) < 0)
    GTEST_SKIP() << "the MIDI export does not write the nominal lengths (120 ticks for an eighth) yet";
  for (const auto& score : RoundTripScores()) {
    test_scores::Fill(store, score);
    const Result<ImportedMelody> r = ImportMidi(BuildMidiFile(store));
    ASSERT_TRUE(r) << r.reason().toStdString();
    // Notes over the bar lines of the file's 4/4 come back tied.
    EXPECT_EQ(Sounding(r.value().events), Sounding(Fields(score)));
  }
  // Dotted values, triplets and ties come back as written.
  const std::vector<ScoreFields> written = test_scores::HeldFields({{8, 2, true},
                                                                    {10, 1},
                                                                    {12, 1, false, true},
                                                                    {13, 1, false, true},
                                                                    {15, 1, false, true},
                                                                    {17, 2, false, false, true},
                                                                    {17, 1},
                                                                    {0, 1},
                                                                    {20, 3, false, false, true},
                                                                    {20, 1}});
  test_scores::FillFields(store, written);
  const Result<ImportedMelody> r = ImportMidi(BuildMidiFile(store));
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().events, written) << test_scores::Describe(r.value().events);
  EXPECT_TRUE(r.value().title.isEmpty());  // the export's "Untitled" is no title
}

TEST(MidiImport, ARunOfRestsComesBackAsTheFewestRestsOfItsLength) {
  const Result<ImportedMelody> r =
      ImportMidi(test_scores::ExportedScore({{8, 2}, {0, 1}, {0, 1}, {0, 0}, {0, 2}, {8, 2}}, false));
  ASSERT_TRUE(r);
  // 2 + 2 + 1 + 4 sixteenths of rest: a half and a sixteenth.
  EXPECT_EQ(r.value().events, Fields({{8, 2}, {0, 3}, {0, 0}, {8, 2}}));
}

TEST(MidiImport, OfEqualMelodiesTakesTheFirst) {
  auto notes = [](int channel, int count) {
    TrackBytes t;
    for (int i = 0; i < count; ++i) t.Event(0, {0x90 | channel, 60 + i, 90}).Event(24, {0x80 | channel, 60 + i, 0});
    return t.End();
  };
  TrackBytes mixed = notes(3, 2);
  mixed.bytes.chop(4);  // before its end of track, two more notes on channel 5
  mixed.bytes += notes(5, 3).bytes;
  const Result<ImportedMelody> r = ImportMidi(MidiFile(1, 96, {notes(0, 4), mixed, notes(1, 4)}));
  ASSERT_TRUE(r) << r.reason().toStdString();
  // Track 1 and track 3 have four notes each, the first wins.
  EXPECT_EQ(r.value().track, 1);
  EXPECT_EQ(r.value().channel, 0);
  EXPECT_EQ(r.value().events, Fields({{8, 0}, {9, 0}, {10, 0}, {11, 0}}));
  const Result<ImportedMelody> second = ImportMidi(MidiFile(1, 96, {notes(0, 2), mixed}));
  ASSERT_TRUE(second);
  EXPECT_EQ(second.value().track, 2);
  EXPECT_EQ(second.value().channel, 5);
}

TEST(MidiImport, RunningStatusAndNotesNeverEnded) {
  TrackBytes t;
  // Note On C4, then with running status E4 (ending C4 with velocity 0 first).
  t.Event(0, {0x90, 60, 100}).Event(96, {60, 0}).Event(0, {64, 100}).End(192);
  const Result<ImportedMelody> r = ImportMidi(MidiFile(0, 96, {t}));
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().events, Fields({{8, 2}, {12, 3}}));
}

QByteArray ReadFixture(const char* name) {
  QFile f(QStringLiteral(PENTARA_SOURCE_DIR "/tests/interchange/midi/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// Made by make_fixtures.py with mido; the comments there say what is in them.
TEST(MidiImport, FileFromAnotherWriterAt480TicksPerQuarter) {
  const Result<ImportedMelody> r = ImportMidi(ReadFixture("overlaps_480.mid"));
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().track, 2);
  EXPECT_EQ(r.value().channel, 0);
  using test_scores::Held;
  const std::vector<Held> events = {
      {20, 2},
      {12, 2},  // C5 over E4, then the rest of E4
      {15, 2},
      {17, 1},  // off the grid, overlapping a little
      {12, 1, false, false, true},
      {12, 2, false, false, true},
      {12, 0},  // E2 moved up, seven sixteenths over the bar line
      {0, 2},
      {0, 0},   // a gap of five
      {36, 1},  // E7 moved down
      {10, 1},
      {10, 1},  // D4 struck again
      {22, 0},
      {25, 0},  // a very short D5 keeps a sixteenth
      {0, 1},   // up to the end of the track
  };
  EXPECT_EQ(r.value().events, test_scores::HeldFields(events)) << test_scores::Describe(r.value().events);
  EXPECT_EQ(r.value().shortenedNotes, 0);
  EXPECT_EQ(r.value().movedNotes, 2);
}

TEST(MidiImport, FileFromAnotherWriterAt96TicksPerQuarterWithTempoChanges) {
  const Result<ImportedMelody> r = ImportMidi(ReadFixture("offgrid_96.mid"));
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().track, 1);
  EXPECT_EQ(r.value().channel, 0);
  // No time signature: no bar lines to tie over.
  const std::vector<test_scores::Held> events = {
      {13, 2},
      {14, 1},
      {16, 2},
      {19, 3, true, false, true},
      {19, 1, true},  // fifteen sixteenths
      {32, 4, false, false, true},
      {32, 0},  // seventeen
      {2, 0},   // F#1 moved up, very short
  };
  EXPECT_EQ(r.value().events, test_scores::HeldFields(events)) << test_scores::Describe(r.value().events);
  EXPECT_EQ(r.value().shortenedNotes, 0);
  EXPECT_EQ(r.value().movedNotes, 1);
}

// real_world_480.mid: a melody with drums, chords above it, a second voice
// below it and a legato line (see make_fixtures.py).
TEST(MidiImport, TakesTheMelodyNotTheDrumsTheChordsOrTheSecondVoice) {
  const QByteArray file = ReadFixture("real_world_480.mid");
  const Result<ImportedMelody> r = ImportMidi(file);
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().track, 2);
  EXPECT_EQ(r.value().channel, 0);
  EXPECT_EQ(r.value().events, Fields({{20, 2}, {22, 2}, {24, 2}, {25, 2}, {27, 2}, {29, 2}, {31, 2}, {32, 2}}));
  ASSERT_EQ(r.value().candidates.size(), 4u);  // channel 10 is no candidate
  for (const MelodyCandidate& c : r.value().candidates) EXPECT_NE(c.channel, kPercussionChannel);
  EXPECT_EQ(r.value().timeNumerator, 3);
  EXPECT_EQ(r.value().timeDenominator, 4);
  EXPECT_TRUE(r.value().hasKey);
  EXPECT_EQ(r.value().keyFifths, 1);
  EXPECT_EQ(r.value().microsecondsPerQuarter, 600000);
  const QString notice = ImportNotice(r.value().report, QStringLiteral("brano.mid"));
  EXPECT_TRUE(notice.startsWith(
      QStringLiteral("Il file MIDI \"brano.mid\" è stato importato: la traccia 2 \"Melody\", canale 1, Trumpet.")))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("4 tracce e canali"))) << notice.toStdString();
}

TEST(MidiImport, ChosenTrackChordsAndLegato) {
  const QByteArray file = ReadFixture("real_world_480.mid");
  // The chords: their top notes, the others counted.
  const Result<ImportedMelody> chords = ImportMidi(file, {4, -1});
  ASSERT_TRUE(chords) << chords.reason().toStdString();
  // Halves in 3/4: the second tied over the bar line.
  EXPECT_EQ(chords.value().events,
            test_scores::HeldFields({{31, 3}, {32, 2, false, false, true}, {32, 2}, {34, 3}, {31, 3}}));
  EXPECT_EQ(chords.value().report.droppedChordNotes, 8);
  const QString notice = ImportNotice(chords.value().report, QStringLiteral("brano.mid"));
  EXPECT_TRUE(notice.contains(QStringLiteral("8 note di accordi sono state tralasciate"))) << notice.toStdString();
  // The trombone, by track; then the legato line, whose notes last into the next.
  const Result<ImportedMelody> trombone = ImportMidi(file, {5, -1});
  ASSERT_TRUE(trombone);
  EXPECT_EQ(trombone.value().report.program, 57);
  EXPECT_EQ(trombone.value().report.trackName, QStringLiteral("Trombone"));
  const Result<ImportedMelody> legato = ImportMidi(file, {6, 3});
  ASSERT_TRUE(legato);
  EXPECT_EQ(legato.value().events, Fields({{20, 2}, {19, 2}, {17, 2}, {15, 2}, {13, 2}, {12, 2}, {10, 2}, {8, 2}}));
  EXPECT_EQ(legato.value().report.shortenedNotes, 0);
  // The drums cannot be chosen; the reason lists the tracks that can.
  const Result<ImportedMelody> drums = ImportMidi(file, {3, -1});
  ASSERT_FALSE(drums);
  EXPECT_TRUE(drums.reason().contains(QStringLiteral("2, 4, 5, 6"))) << drums.reason().toStdString();
}

TEST(MidiImport, TheFilesMetreKeyTempoAndProgramBecomeTheScoresProperties) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("brano.mid"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(ReadFixture("real_world_480.mid"));
  f.close();
  const Result<OpenedScore> r = ReadScoreOrMidiFile(path);
  ASSERT_TRUE(r) << r.reason().toStdString();
  const ScoreProperties& p = r.value().read.properties;
  EXPECT_EQ(p.metre, (Metre{3, 4}));
  EXPECT_EQ(p.keyFifths, 1);
  EXPECT_DOUBLE_EQ(p.tempo, 100);
  EXPECT_EQ(p.program, 56);
  EXPECT_EQ(r.value().midiCandidates.size(), 4u);
  EXPECT_EQ(r.value().report.trackName, QStringLiteral("Melody"));

  // In F major the black keys are flats: B flat, not A sharp.
  TrackBytes t;
  t.Event(0, {0xFF, 0x59, 0x02, 0xFF, 0x00}).Event(0, {0x90, 70, 90}).Event(96, {0x80, 70, 0}).End();
  const Result<ImportedMelody> flat = ImportMidi(MidiFile(0, 96, {t}));
  ASSERT_TRUE(flat);
  ASSERT_EQ(flat.value().events.size(), 1u);
  EXPECT_TRUE(flat.value().events[0].extras.spelled);
  EXPECT_EQ(flat.value().events[0].extras.alter, -1);

  // A time signature the editor does not offer: no metre, and the notice says which.
  TrackBytes five;
  five.Event(0, {0xFF, 0x58, 0x04, 0x05, 0x02, 0x18, 0x08}).Event(0, {0x90, 60, 90}).Event(96, {0x80, 60, 0}).End();
  QFile g(path);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  g.write(MidiFile(0, 96, {five}));
  g.close();
  const Result<OpenedScore> odd = ReadScoreOrMidiFile(path);
  ASSERT_TRUE(odd) << odd.reason().toStdString();
  EXPECT_TRUE(odd.value().read.properties.metre.IsNone());
  EXPECT_EQ(odd.value().report.unshownMetre, QStringLiteral("5/4"));
}

// A melody (MIDI pitches) at 96 ticks per quarter: quarter notes, halves on
// the pitch class of the first note, after a key signature when `key` is given
// ({sharps or -flats, 0 major / 1 minor}).
QByteArray Tune(const std::vector<int>& pitches, std::optional<std::pair<int, int>> key = std::nullopt) {
  TrackBytes t;
  if (key) t.Event(0, {0xFF, 0x59, 0x02, key->first & 0xFF, key->second});
  for (const int p : pitches) {
    const uint32_t length = p % 12 == pitches.front() % 12 ? 192 : 96;
    t.Event(0, {0x90, p, 90}).Event(length, {0x80, p, 0});
  }
  return MidiFile(0, 96, {t.End()});
}

TEST(MidiImport, WithoutAKeySignatureTheKeyIsEstimatedFromThePitches) {
  // E flat major: Eb F G Ab Bb C D Eb, down the triad and back.
  const std::vector<int> eFlat = {63, 65, 67, 68, 70, 72, 74, 75, 70, 67, 63, 70, 68, 65, 63, 63};
  const std::vector<int> d = {62, 64, 66, 67, 69, 71, 73, 74, 69, 66, 62, 69, 67, 64, 62, 62};
  struct Case {
    const char* what;
    QByteArray file;
    int fifths;
    bool estimated;
    int blackKeyAlter;      // how the black keys are written: -1 flats, +1 sharps
    const char* noticeKey;  // the key the notice names; nullptr: none named
  };
  const Case cases[] = {
      {"E flat major, no key signature", Tune(eFlat), -3, true, -1, "Mi bemolle maggiore"},
      {"D major, no key signature", Tune(d), 2, true, 1, "Re maggiore"},
      // The file's key is taken even where the pitches suggest another.
      {"E flat tune stated in D major", Tune(eFlat, std::pair{2, 0}), 2, false, 1, nullptr},
      {"E flat tune stated in C major", Tune(eFlat, std::pair{0, 0}), 0, false, 1, nullptr},
      {"D tune stated in F major", Tune(d, std::pair{-1, 0}), -1, false, -1, nullptr},
      // Too few notes, or no key at all: C, as without the estimate.
      {"four notes of E flat", Tune({63, 67, 70, 63}), 0, false, 1, nullptr},
      {"a chromatic scale", Tune({60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}), 0, false, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result<ImportedMelody> r = ImportMidi(c.file);
    ASSERT_TRUE(r) << r.reason().toStdString();
    EXPECT_EQ(r.value().keyFifths, c.fifths);
    EXPECT_EQ(r.value().keyEstimated, c.estimated);
    for (const ScoreFields& f : r.value().events) {
      if (f[0] == 0) continue;
      const int pc = MidiOfKey(f[0]) % 12;
      const bool black = pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
      EXPECT_EQ(WrittenAlter(f[0], f.extras), black ? c.blackKeyAlter : 0) << "key " << f[0];
      EXPECT_EQ(SpelledPitch(f[0], f.extras).alter, black ? c.blackKeyAlter : 0) << "key " << f[0];
    }
    const QString notice = ImportNotice(r.value().report, QStringLiteral("brano.mid"));
    EXPECT_EQ(notice.contains(QStringLiteral("tonalità")), c.noticeKey != nullptr) << notice.toStdString();
    if (c.noticeKey) {
      EXPECT_TRUE(
          notice.contains(QStringLiteral("quella stimata dalle note è %1.").arg(QString::fromUtf8(c.noticeKey))))
          << notice.toStdString();
    }
  }

  // The estimated key becomes the score's key signature.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("mib.mid"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Tune(eFlat));
  f.close();
  const Result<OpenedScore> opened = ReadScoreOrMidiFile(path);
  ASSERT_TRUE(opened) << opened.reason().toStdString();
  EXPECT_EQ(opened.value().read.properties.keyFifths, -3);
  EXPECT_TRUE(ImportSummaryLines(opened.value().report)
                  .contains(QStringLiteral("the file states no key; estimated from the notes: E-flat major")));
}

// jig_upbeat_480.mid and triplets_480.mid (make_fixtures.py): the rhythms a
// melody is written with, as other writers lay them out and players play them.
TEST(MidiImport, DottedValuesTripletsTiesAndAnUpbeatComeBackAsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto open = [&dir](const char* name) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ReadFixture(name));
    f.close();
    return ReadScoreOrMidiFile(path);
  };
  const Result<OpenedScore> jig = open("jig_upbeat_480.mid");
  ASSERT_TRUE(jig) << jig.reason().toStdString();
  EXPECT_EQ(jig.value().read.events, test_scores::HeldFields({{22, 1},
                                                              {15, 2, true},
                                                              {17, 1},
                                                              {19, 1},
                                                              {20, 1},
                                                              {22, 2},
                                                              {24, 2},
                                                              {26, 2, false, false, true},  // over the bar line
                                                              {26, 1},
                                                              {27, 3}}));
  const ScoreProperties& j = jig.value().read.properties;
  EXPECT_EQ(j.metre, (Metre{6, 8}));
  EXPECT_EQ(j.pickup, Fraction(1, 8));
  EXPECT_EQ(j.title, "Giga");  // no sequence name: the track's
  EXPECT_TRUE(
      ImportNotice(jig.value().report, QStringLiteral("giga.mid")).contains(QStringLiteral("battuta in levare")));
  EXPECT_TRUE(
      ImportSummaryLines(jig.value().report)
          .contains(QStringLiteral("the rests before the first note left out: the melody begins with a pickup bar")));
  EXPECT_EQ(jig.value().report.shortenedNotes, 0);

  const Result<OpenedScore> played = open("triplets_480.mid");
  ASSERT_TRUE(played) << played.reason().toStdString();
  EXPECT_EQ(played.value().read.events, test_scores::HeldFields({{20, 1, false, true},
                                                                 {22, 1, false, true},
                                                                 {24, 1, false, true},
                                                                 {25, 2},
                                                                 {27, 2, false, true},
                                                                 {29, 2, false, true},
                                                                 {27, 2, false, true},
                                                                 {25, 2, true},
                                                                 {24, 1},
                                                                 {22, 3}}));
  const ScoreProperties& p = played.value().read.properties;
  EXPECT_EQ(p.metre, (Metre{4, 4}));
  EXPECT_EQ(p.pickup, Fraction(0));
  EXPECT_EQ(p.title, "Canzone");   // the sequence name
  EXPECT_NEAR(p.tempo, 90, 0.01);  // the first tempo
  EXPECT_EQ(p.program, 73);        // the first program
  EXPECT_EQ(played.value().report.movedOnsets, 4);
}

TEST(MidiPickup, AnUpbeatOpenedWithRestsAndALastBarAsLongAsThem) {
  struct Case {
    const char* what;
    std::vector<TimedNote> notes;  // at 4 ticks per quarter, a tick a sixteenth
    Fraction bar;
    int64_t leadingTicks;  // -1: no pickup
    Fraction pickup;
  };
  const Case cases[] = {
      {"a quarter upbeat in 4/4", {{12, 16, 60}, {16, 28, 62}}, Fraction(1), 12, Fraction(1, 4)},
      {"an eighth upbeat in 6/8", {{10, 12, 60}, {12, 22, 62}}, Fraction(3, 4), 10, Fraction(1, 8)},
      {"a first note on the first beat", {{0, 4, 60}, {4, 28, 62}}, Fraction(1), -1, {}},
      {"a last bar of another length", {{12, 16, 60}, {16, 24, 62}}, Fraction(1), -1, {}},
      {"a last bar full", {{12, 16, 60}, {16, 32, 62}}, Fraction(1), -1, {}},
      {"a first bar of rests only", {{16, 20, 60}, {20, 32, 62}}, Fraction(1), -1, {}},
      {"no metre", {{12, 16, 60}, {16, 28, 62}}, Fraction(0), -1, {}},
      {"one bar only", {{12, 16, 60}}, Fraction(1), -1, {}},
  };
  for (const Case& c : cases) {
    const std::optional<MidiPickup> p = FindMidiPickup(c.notes, 4, c.bar);
    EXPECT_EQ(p.has_value(), c.leadingTicks >= 0) << c.what;
    if (!p || c.leadingTicks < 0) continue;
    EXPECT_EQ(p->leadingTicks, c.leadingTicks) << c.what;
    EXPECT_EQ(p->length, c.pickup) << c.what;
  }
}

// Hostile and broken files: never a crash, always a reason, never events.
void ExpectRefused(const QByteArray& bytes, const char* reasonPart, const char* what) {
  const Result<ImportedMelody> r = ImportMidi(bytes);
  ASSERT_FALSE(r) << what;
  EXPECT_EQ(r.code(), kMidiRefused) << what;
  EXPECT_TRUE(r.reason().contains(QString::fromUtf8(reasonPart))) << what << ": " << r.reason().toStdString();
}

TEST(MidiImport, AFileCutOffAnywhereGivesTheNotesBeforeTheCutOrAReason) {
  const QByteArray file = test_scores::ExportedScore({{8, 2}, {0, 1}, {20, 4}});
  const qsizetype firstNoteOff = file.indexOf(QByteArray("\x90\x3C\x00", 3)) + 3;
  ASSERT_GT(firstNoteOff, 3);
  for (qsizetype n = 0; n < file.size(); ++n) {
    const Result<ImportedMelody> r = ImportMidi(file.left(n));
    if (!r) {
      EXPECT_FALSE(r.reason().isEmpty()) << n;
      EXPECT_LT(n, firstNoteOff) << "refused though the first note is whole: " << r.reason().toStdString();
      continue;
    }
    EXPECT_TRUE(r.value().report.truncated) << n;
    ASSERT_FALSE(r.value().events.empty()) << n;
    EXPECT_EQ(r.value().events.front()[0], 8) << n;
    if (n >= firstNoteOff) {
      EXPECT_EQ(r.value().events.front()[1], 2) << n;
    }
  }
  const Result<ImportedMelody> whole = ImportMidi(file);
  ASSERT_TRUE(whole);
  EXPECT_FALSE(whole.value().report.truncated);
}

// Files players read though the format does not allow them.
TEST(MidiImport, DamagedFilesAreReadAsPlayersReadThem) {
  const QByteArray good = test_scores::ExportedScore({{8, 2}, {20, 3}});
  const std::vector<ScoreFields> notes = Fields({{8, 2}, {20, 3}});
  const auto expectRead = [&notes](const QByteArray& bytes, bool truncated, const char* what) {
    const Result<ImportedMelody> r = ImportMidi(bytes);
    ASSERT_TRUE(r) << what << ": " << r.reason().toStdString();
    EXPECT_EQ(r.value().events, notes) << what;
    EXPECT_EQ(r.value().report.truncated, truncated) << what;
  };
  QByteArray tooLong = good;
  tooLong[18 + 2] = 1;  // the conductor track claims 275 bytes: the next track follows its end
  expectRead(tooLong, false, "chunk longer than the file");
  QByteArray hugeLength = good;
  hugeLength[18] = static_cast<char>(0xFF);  // 4 GB
  expectRead(hugeLength, false, "chunk of 4 GB");
  QByteArray moreTracks = good;
  moreTracks[11] = 5;
  expectRead(moreTracks, true, "more tracks declared than the file holds");
  QByteArray lastTooLong = good;
  const qsizetype lastTrack = good.lastIndexOf("MTrk");
  lastTooLong[lastTrack + 6] = 0x40;  // the last track runs past the end of the file
  expectRead(lastTooLong, false, "last chunk longer than the file");

  // Stray status bytes of the wire protocol, each with its data bytes; running
  // status across a meta event and a system exclusive message.
  TrackBytes stray;
  stray.Event(0, {0xF1, 0x7F})
      .Event(0, {0xF2, 0x7F, 0x7F})
      .Event(0, {0xF3, 0x01})
      .Event(0, {0xF4})
      .Event(0, {0xF6})
      .Event(0, {0xF8})
      .Event(0, {0xFE})
      .Event(0, {0x90, 60, 100})
      .Event(96, {0xFF, 0x01, 0x01, 'x'})
      .Event(0, {60, 0})
      .Event(0, {0xF0, 0x02, 0x7E, 0xF7})
      .Event(0, {62, 100})
      .Event(96, {62, 0})
      .End();
  const Result<ImportedMelody> r = ImportMidi(MidiFile(0, 96, {stray}));
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().events, Fields({{8, 2}, {10, 2}}));
  EXPECT_EQ(r.value().report.skippedStatusBytes, 7);
  const QString notice = ImportNotice(r.value().report, QStringLiteral("a.mid"));
  EXPECT_TRUE(notice.contains(QStringLiteral("7 byte di stato non ammessi"))) << notice.toStdString();

  TrackBytes noEnd;
  noEnd.Event(0, {0x90, 60, 64}).Event(96, {0x80, 60, 0});
  const Result<ImportedMelody> unended = ImportMidi(MidiFile(0, 96, {noEnd}));
  ASSERT_TRUE(unended);
  EXPECT_TRUE(unended.value().report.truncated);
  EXPECT_EQ(unended.value().events, Fields({{8, 2}}));
}

TEST(MidiImport, BrokenFilesAreRefusedWithAClearReason) {
  const QByteArray good = test_scores::ExportedScore({{8, 2}, {20, 4}});
  ExpectRefused(QByteArray(), "non è un file MIDI", "empty");
  ExpectRefused("2*1*1*24*15*1\r\n", "non è un file MIDI", "a score file");
  ExpectRefused(good.left(20), "troncato", "cut in the first track's header");

  QByteArray longHeader = good;
  longHeader[7] = 7;
  ExpectRefused(longHeader, "intestazione", "header length 7");

  QByteArray format2 = good;
  format2[9] = 2;
  ExpectRefused(format2, "formato 2", "format 2");
  QByteArray smpte = good;
  smpte[12] = static_cast<char>(0xE7);
  ExpectRefused(smpte, "SMPTE", "SMPTE time");

  TrackBytes shortTempo;  // a tempo event too short to hold a tempo
  shortTempo.Event(0, {0xFF, 0x51, 0x01, 0x07}).Event(0, {0x90, 60, 64}).Event(60, {0x80, 60, 0}).End();
  EXPECT_TRUE(ImportMidi(MidiFile(0, 240, {shortTempo})));  // tempo is not read
  TrackBytes noStatus;
  noStatus.Event(0, {60, 64}).End();
  ExpectRefused(MidiFile(0, 240, {noStatus}), "senza byte di stato", "data without status");
  TrackBytes noNotes;
  noNotes.Event(0, {0xC0, 5}).End(100);
  ExpectRefused(MidiFile(0, 240, {noNotes}), "non contiene note", "no notes");
  TrackBytes drums;
  drums.Event(0, {0x99, 42, 64}).Event(60, {0x89, 42, 0}).End();
  ExpectRefused(MidiFile(0, 240, {drums}), "percussione", "drums only");
}

TEST(MidiImport, HugeDeltaTimesAreRefused) {
  // The largest delta time the format writes, many times over.
  TrackBytes many;
  many.Event(0, {0x90, 60, 64});
  for (int i = 0; i < 40; ++i) many.Event(0x0FFFFFFF, {0xB0, 7, 100});
  many.End();
  ExpectRefused(MidiFile(0, 240, {many}), "tempo delta enorme", "40 huge delta times");
  // A five-byte delta time.
  TrackBytes five;
  five.bytes = QByteArray("\x81\x80\x80\x80\x00\x90\x3C\x40", 8);
  five.End();
  ExpectRefused(MidiFile(0, 240, {five}), "tempo delta non valido", "five-byte delta");
  // One huge gap between two notes: millions of rests.
  TrackBytes gap;
  gap.Event(0, {0x90, 60, 64})
      .Event(60, {0x80, 60, 0})
      .Event(0x0FFFFF00, {0x90, 62, 64})
      .Event(60, {0x80, 62, 0})
      .End();
  ExpectRefused(MidiFile(0, 240, {gap}), "5000", "huge gap");
}

TEST(MidiImport, MissingFileGivesItsReason) {
  const Result<ImportedMelody> r = ImportMidiFile(QStringLiteral("/nonexistent/folder/song.mid"));
  EXPECT_FALSE(r);
  EXPECT_EQ(r.code(), kMidiCannotOpen);
  EXPECT_FALSE(r.reason().isEmpty());
}

}  // namespace
}  // namespace pentara

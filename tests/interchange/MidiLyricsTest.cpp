// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrics, dynamics and the accompaniment through MIDI files: the export writes
// one lyric event per syllable at its note, the import puts lyric events, and a
// karaoke file's text events, back under the notes, and velocities that change
// become the nearest dynamic marks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "MidiBytes.h"
#include "interchange/MidiDynamics.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"

namespace pentara {
namespace {

using test_scores::MidiFile;
using test_scores::TrackBytes;

ScoreFields Sung(int key, const char* lyric, Syllabic syllabic = Syllabic::kSingle) {
  ScoreFields f = NoteFields(key, 2);
  f.extras.lyric = lyric;
  f.extras.syllabic = syllabic;
  return f;
}

TEST(MidiLyrics, TheExportWritesEachSyllableBeforeItsNoteAndTheImportReadsThemBack) {
  ScoreEventStore store;
  test_scores::FillFields(store, {Sung(8, "Can", Syllabic::kBegin), Sung(10, "ta", Syllabic::kEnd), RestFields(2),
                                  Sung(12, "città"), NoteFields(13, 2)});
  const QByteArray file = BuildMidiFile(store);
  // At tick 0: the syllable with its hyphen, then at once the Note On of C4.
  EXPECT_GE(file.indexOf(QByteArray("\xFF\x05\x04"
                                    "Can-"
                                    "\x00\x90\x3C",
                                    10)),
            0);
  EXPECT_GE(file.indexOf(QByteArray("\xFF\x05\x02"
                                    "ta"
                                    "\x00\x90",
                                    7)),
            0);
  EXPECT_GE(file.indexOf(QByteArray("\xFF\x05\x06"
                                    "citt\xC3\xA0",
                                    9)),
            0);  // UTF-8

  const Result<ImportedMelody> r = ImportMidi(file);
  ASSERT_TRUE(r) << r.reason().toStdString();
  const std::vector<ScoreFields>& events = r.value().events;
  ASSERT_EQ(events.size(), 5U);
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].extras.lyric, store[static_cast<int>(i) + 1].Extras.lyric);
    EXPECT_EQ(events[i].extras.syllabic, store[static_cast<int>(i) + 1].Extras.syllabic);
  }
}

TEST(MidiLyrics, WithoutLyricsTheFileIsAsBefore) {
  ScoreEventStore store;
  test_scores::FillFields(store, {NoteFields(8, 2), NoteFields(10, 2)});
  EXPECT_LT(BuildMidiFile(store).indexOf(QByteArray("\xFF\x05", 2)), 0);
}

// A karaoke file: text events, a word beginning with a space or "/", Latin-1 text,
// a header of "@" lines; a syllable far from any note is left out.
TEST(MidiLyrics, AKaraokeFilesTextEventsBecomeTheLyrics) {
  TrackBytes words;
  words
      .Event(0, {0xFF, 0x01, 0x13, '@', 'K', 'M', 'I', 'D', 'I', ' ', 'K',
                 'A',  'R',  'A',  'O', 'K', 'E', ' ', 'F', 'I', 'L', 'E'})
      .Event(0, {0xFF, 0x01, 0x04, '@', 'T', 'S', 'i'})
      .Event(0, {0xFF, 0x01, 0x03, '/', 'L', 'a'})
      .Event(240, {0xFF, 0x01, 0x02, 'r', 0xE0})  // "rà" in Latin-1, joined to "La"
      .Event(240, {0xFF, 0x01, 0x03, ' ', 'l', 'a'})
      .Event(600, {0xFF, 0x01, 0x02, ' ', 'x'})  // at tick 1080, between the last note and the end
      .End();
  TrackBytes notes;
  notes.Event(0, {0x90, 60, 0x40}).Event(240, {0x80, 60, 0}).Event(0, {0x90, 62, 0x40}).Event(240, {0x80, 62, 0});
  notes.Event(0, {0x90, 64, 0x40}).Event(240, {0x80, 64, 0}).Event(720, {0xFF, 0x2F, 0x00});
  const Result<ImportedMelody> r = ImportMidi(MidiFile(1, 240, {words, notes}));
  ASSERT_TRUE(r) << r.reason().toStdString();
  const std::vector<ScoreFields>& events = r.value().events;
  ASSERT_GE(events.size(), 3U);
  EXPECT_EQ(events[0].extras.lyric, "La");
  EXPECT_EQ(events[0].extras.syllabic, Syllabic::kBegin);
  EXPECT_EQ(events[1].extras.lyric, "rà");
  EXPECT_EQ(events[1].extras.syllabic, Syllabic::kEnd);
  EXPECT_EQ(events[2].extras.lyric, "la");
  EXPECT_EQ(events[2].extras.syllabic, Syllabic::kSingle);
  for (size_t i = 3; i < events.size(); ++i) EXPECT_TRUE(events[i].extras.lyric.empty());
}

// With the accompaniment on, the chords go on a fourth track, on channel 3;
// without symbols, or with it off, the file is as before.
TEST(MidiLyrics, TheAccompanimentGetsATrackOfItsOwn) {
  ScoreEventStore store;
  ScoreFields c = NoteFields(8, 2);
  c.extras.chord = std::string("C");
  test_scores::FillFields(store, {c, NoteFields(10, 2)});
  const QByteArray plain = BuildMidiFile(store);
  EXPECT_EQ(BuildMidiFile(store, false), plain);
  const QByteArray with = BuildMidiFile(store, true);
  EXPECT_EQ(with.at(11), 4);  // four tracks
  EXPECT_TRUE(with.startsWith(plain.mid(0, 11)));
  EXPECT_EQ(with.mid(14, plain.size() - 14), plain.mid(14));  // the three tracks unchanged
  const QByteArray chords = with.mid(plain.size());
  EXPECT_TRUE(chords.startsWith("MTrk"));
  // C2 C3 E3 G3 struck together at tick 0, released together after two quarters.
  EXPECT_GE(chords.indexOf(QByteArray("\x00\x92\x24", 3)), 0);
  EXPECT_GE(chords.indexOf(QByteArray("\x00\x92\x37", 3)), 0);
  EXPECT_GE(chords.indexOf(QByteArray("\x83\x60\x92\x24\x00", 5)), 0);  // 480 ticks later, velocity 0
  ScoreEventStore bare;
  test_scores::FillFields(bare, {NoteFields(8, 2)});
  EXPECT_EQ(BuildMidiFile(bare, true), BuildMidiFile(bare));
}

TEST(MidiDynamics, VelocitiesThatChangeBecomeTheNearestMarks) {
  const auto melody = [](std::initializer_list<int> velocities) {
    TrackBytes notes;
    int note = 60;
    for (const int v : velocities) {
      notes.Event(0, {0x90, note, v}).Event(240, {0x80, note, 0});
      ++note;
    }
    notes.End();
    const Result<ImportedMelody> r = ImportMidi(MidiFile(0, 240, {notes}));
    EXPECT_TRUE(r) << r.reason().toStdString();
    std::vector<Dynamic> marks;
    if (r)
      for (const ScoreFields& f : r.value().events) marks.push_back(f.extras.dynamic);
    return marks;
  };
  constexpr Dynamic kNone = Dynamic::kNone;
  EXPECT_EQ(melody({40, 41, 100, 100, 64}),
            (std::vector<Dynamic>{Dynamic::kPP, kNone, Dynamic::kF, kNone, Dynamic::kMP}));
  EXPECT_EQ(melody({90, 90, 90}), (std::vector<Dynamic>{kNone, kNone, kNone}));  // one velocity: no mark
  EXPECT_EQ(NearestDynamic(127), Dynamic::kFF);
  EXPECT_EQ(NearestDynamic(1), Dynamic::kPP);
  EXPECT_EQ(NearestDynamic(72), Dynamic::kMP);  // halfway: the softer
}

}  // namespace
}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
// Every mark around the notes through each exchange format and back: a small
// score holding slurs, articulations, dynamics, hairpins, a grace note, chord
// symbols and lyrics is written, read again, and compared on what the format
// carries. A mark the format can hold and the round trip loses is a fault.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NotatedScore.h"
#include "ScoreBuilder.h"
#include "interchange/AbcReader.h"
#include "interchange/AbcWriter.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"
#include "interchange/MusicXmlImport.h"
#include "interchange/MusicXmlWriter.h"

namespace pentara {
namespace {

using test_scores::k2;
using test_scores::k4;
using test_scores::k8;
using test_scores::N;
using test_scores::R;

// Three bars of 4/4 with every mark the score holds; the grace note takes no time.
std::vector<ScoreFields> MarkedScore() {
  std::vector<ScoreFields> s = {
      N("C4", k4),           N("D4", k4),           N("F4", k8).Grace(),   N("E4", k4), N("G4", k4),
      N("A4", k4),           N("B4", k4),           N("C5", k2).Tie(),     N("C5", k8), N("D5", k8),
      N("D5", k8).Triplet(), N("E5", k8).Triplet(), N("D5", k8).Triplet(), N("C5", k4), R(k4)};
  EventExtras& a = s[0].extras;
  a.chord = "F#m7/C#";
  a.dynamic = Dynamic::kP;
  a.hairpin = Hairpin::kCrescendo;
  a.slurStart = true;
  a.articulations = kStaccato | kAccent;
  a.lyric = "Can";
  a.syllabic = Syllabic::kBegin;
  s[1].extras.lyric = "ta";
  s[1].extras.slurEnd = true;
  s[2].extras.slurStart = true;  // from the grace note to its main note
  s[1].extras.syllabic = Syllabic::kMiddle;
  s[3].extras.lyric = "re";
  s[3].extras.syllabic = Syllabic::kEnd;
  s[3].extras.lyricExtend = true;
  s[3].extras.slurEnd = true;
  s[3].extras.hairpin = Hairpin::kEnd;
  s[3].extras.dynamic = Dynamic::kFF;
  s[3].extras.articulations = kTenuto;
  s[4].extras.chord = "Bbmaj7";
  s[4].extras.articulations = kFermata;
  s[5].extras.lyric = "là o";  // an elision; the extender of "re" runs under G4
  s[5].extras.hairpin = Hairpin::kDiminuendo;
  s[5].extras.dynamic = Dynamic::kMF;
  s[5].extras.chord = "Gsus4";
  s[6].extras.hairpin = Hairpin::kEnd;
  s[6].extras.slurStart = true;
  s[7].extras.chord = "C/E";  // a tie across the bar line, the slur ending on its second note
  s[7].extras.lyric = "lun";
  s[7].extras.syllabic = Syllabic::kBegin;
  s[8].extras.slurEnd = true;
  s[8].extras.slurStart = true;  // the next slur begins where one ends
  s[9].extras.slurEnd = true;
  s[10].extras.dynamic = Dynamic::kPP;  // a slur and marks over a triplet
  s[10].extras.lyric = "go";
  s[10].extras.syllabic = Syllabic::kEnd;
  s[10].extras.slurStart = true;
  s[11].extras.articulations = kStaccato;
  s[12].extras.slurEnd = true;
  s[12].extras.hairpin = Hairpin::kCrescendo;
  s[13].extras.hairpin = Hairpin::kEnd;
  s[13].extras.lyric = "a-b*c_d";         // the signs of a w: line, inside a syllable
  s[14].extras.articulations = kFermata;  // over the closing rest
  return s;
}

// What a format keeps of the marks.
enum Kept : unsigned {
  kSlurs = 1,
  kArticulations = 2,
  kDynamics = 4,
  kHairpins = 8,
  kGrace = 16,
  kChords = 32,
  kLyrics = 64,       // syllables and where they stand in their word
  kExtenders = 128,   // the extender line after a syllable
  kEveryEvent = 256,  // the events come back one for one (rhythm compared too)
};

// The marks of an event a format with `kept` carries, the rest left at their defaults.
EventExtras Carried(const EventExtras& x, unsigned kept) {
  EventExtras c;
  if (kept & kSlurs) {
    c.slurStart = x.slurStart;
    c.slurEnd = x.slurEnd;
  }
  if (kept & kArticulations) c.articulations = x.articulations;
  if (kept & kDynamics) c.dynamic = x.dynamic;
  if (kept & kHairpins) c.hairpin = x.hairpin;
  if (kept & kGrace) c.grace = x.grace;
  if (kept & kChords) c.chord = x.chord;
  if (kept & kLyrics) {
    c.lyric = x.lyric;
    c.syllabic = x.syllabic;
  }
  if (kept & kExtenders) c.lyricExtend = x.lyricExtend;
  return c;
}

std::string Describe(const EventExtras& x) {
  std::string t;
  if (x.slurStart) t += " (";
  if (x.slurEnd) t += " )";
  if (x.articulations) t += " art" + std::to_string(x.articulations);
  if (x.dynamic != Dynamic::kNone) t += " " + std::string(DynamicText(x.dynamic));
  if (x.hairpin != Hairpin::kNone) t += " hairpin" + std::to_string(static_cast<int>(x.hairpin));
  if (x.grace) t += " grace";
  if (!x.chord.empty()) t += " [" + x.chord + "]";
  if (!x.lyric.empty()) t += " \"" + x.lyric + "\"/" + std::to_string(static_cast<int>(x.syllabic));
  if (x.lyricExtend) t += " __";
  return t.empty() ? " -" : t;
}

using RoundTrip = std::function<std::vector<ScoreFields>(const ScoreEventStore&)>;

struct Format {
  const char* name;
  unsigned kept;
  RoundTrip roundTrip;
};

std::vector<ScoreFields> ViaMusicXml(const ScoreEventStore& store) {
  const Result<ImportedScore> r = ImportMusicXml(WriteMusicXml(store, QStringLiteral("canto.tvm")));
  EXPECT_TRUE(r) << r.reason().toStdString();
  return r ? r.value().events : std::vector<ScoreFields>{};
}

std::vector<ScoreFields> ViaAbc(const ScoreEventStore& store) {
  const QByteArray abc = WriteAbc(store);
  const Result<ImportedAbc> r = ImportAbc(abc);
  EXPECT_TRUE(r) << r.reason().toStdString() << "\n" << abc.toStdString();
  return r ? r.value().events : std::vector<ScoreFields>{};
}

std::vector<ScoreFields> ViaMidi(const ScoreEventStore& store) {
  const Result<ImportedMelody> r = ImportMidi(BuildMidiFile(store));
  EXPECT_TRUE(r) << r.reason().toStdString();
  return r ? r.value().events : std::vector<ScoreFields>{};
}

// The notes that carry a kept mark, in order; for a format that does not give
// the events back one for one (MIDI plays staccato short and grace notes apart).
std::vector<std::string> MarkedNotes(const std::vector<ScoreFields>& events, unsigned kept) {
  std::vector<std::string> marked;
  for (const ScoreFields& f : events) {
    const EventExtras c = Carried(f.extras, kept);
    if (!c.IsDefault()) marked.push_back(std::to_string(f[0]) + Describe(c));
  }
  return marked;
}

TEST(MarksRoundTrip, EachFormatGivesBackTheMarksItCarries) {
  constexpr unsigned kAllMarks = kSlurs | kArticulations | kDynamics | kHairpins | kGrace | kChords | kLyrics;
  const Format formats[] = {
      // MusicXML has an element for every mark.
      {"MusicXML", kAllMarks | kExtenders | kEveryEvent, ViaMusicXml},
      // ABC: decorations, "" chord symbols and a w: line with "-" and "_".
      {"ABC", kAllMarks | kExtenders | kEveryEvent, ViaAbc},
      // MIDI keeps the syllables as lyric events (a karaoke file has no
      // extender); slurs, articulations, chord names and grace notes are only
      // sound, and dynamics become velocities that accents and hairpins move,
      // so the import's nearest marks are not the score's.
      {"MIDI", kLyrics, ViaMidi},
  };
  ScoreEventStore store;
  test_scores::FillFields(store, MarkedScore());
  store.Properties = test_scores::Props(4, 4);
  const std::vector<ScoreFields> original = MarkedScore();
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const std::vector<ScoreFields> back = format.roundTrip(store);
    if (!(format.kept & kEveryEvent)) {
      EXPECT_EQ(MarkedNotes(back, format.kept), MarkedNotes(original, format.kept));
      continue;
    }
    ASSERT_EQ(back.size(), original.size()) << test_scores::Describe(back);
    for (size_t i = 0; i < original.size(); ++i) {
      SCOPED_TRACE("event " + std::to_string(i + 1));
      EXPECT_EQ(back[i][0], original[i][0]);
      EXPECT_EQ(back[i][1], original[i][1]);
      EXPECT_EQ(back[i].extras.tuplet, original[i].extras.tuplet);
      EXPECT_EQ(Describe(Carried(back[i].extras, format.kept)), Describe(Carried(original[i].extras, format.kept)));
    }
  }
}

}  // namespace
}  // namespace pentara

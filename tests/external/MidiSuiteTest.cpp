// SPDX-License-Identifier: GPL-3.0-or-later
// The public jazz-soft test-midi-files suite (MIT licence, see its LICENSE.md):
// every file that says what a player must make heard imports, with the notes
// its text promises where it promises notes; no file of the suite crashes the
// import or is refused without a reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "interchange/MidiImport.h"
#include "model/MusicTables.h"

namespace pentara {
namespace {

QString SuiteFolder() { return QStringLiteral(PENTARA_TESTSUITES_DIR "/midi/midi"); }

QByteArray ReadSuiteFile(const QString& name) {
  QFile f(SuiteFolder() + QLatin1Char('/') + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// MIDI notes of the melody's notes, and whether every note is a quarter.
std::vector<int> MelodyNotes(const ImportedMelody& m, bool* allQuarters) {
  std::vector<int> notes;
  *allQuarters = true;
  for (const ScoreFields& e : m.events) {
    if (e[0] == 0) continue;
    notes.push_back(e[0] + MidiBaseNote);
    if (e[1] != 2) *allQuarters = false;
  }
  return notes;
}

const std::vector<int> kScale = {60, 62, 64, 65, 67, 69, 71, 72};
const std::vector<int> kChordTops = {67, 69, 71, 72, 74, 76, 77, 79};

struct Promise {
  const char* file;
  std::vector<int> notes;  // empty: the text promises a sound, not notes
  int skippedStatusBytes = 0;
  bool truncated = false;
};

const Promise kPromises[] = {
    {"test-c-major-scale.mid", kScale},
    {"test-corrupt-file-extra-byte.mid", kScale},
    {"test-corrupt-file-missing-byte.mid", kScale, 0, true},
    {"test-illegal-message-all.mid", kScale, 13},
    {"test-illegal-message-f1-xx.mid", kScale, 1},
    {"test-illegal-message-f2-xx-xx.mid", kScale, 1},
    {"test-illegal-message-f3-xx.mid", kScale, 1},
    {"test-illegal-message-f4.mid", kScale, 1},
    {"test-illegal-message-f5.mid", kScale, 1},
    {"test-illegal-message-f6.mid", kScale, 1},
    {"test-illegal-message-f8.mid", kScale, 1},
    {"test-illegal-message-f9.mid", kScale, 1},
    {"test-illegal-message-fa.mid", kScale, 1},
    {"test-illegal-message-fb.mid", kScale, 1},
    {"test-illegal-message-fc.mid", kScale, 1},
    {"test-illegal-message-fd.mid", kScale, 1},
    {"test-illegal-message-fe.mid", kScale, 1},
    {"test-non-midi-track.mid", kScale},
    {"test-running-status-metaevent.mid", kScale},
    {"test-running-status-sysex.mid", kScale},
    {"test-vlq-2-byte.mid", kScale},
    {"test-vlq-3-byte.mid", kScale},
    {"test-vlq-4-byte.mid", kScale},
    // Chords spread over three channels or tracks: the top voice.
    {"test-multichannel-chords-0.mid", kChordTops},
    {"test-multichannel-chords-1.mid", kChordTops},
    {"test-multichannel-chords-2.mid", kChordTops},
    {"test-multichannel-chords-3.mid", kChordTops},
    // The melody on channel 1; the same notes on channel 10 are percussion.
    {"test-control-00-20-bank-select.mid", {60, 64, 67, 72}},
    {"test-note-on-velocity.mid", std::vector<int>(9, 60)},
    {"test-track-length.mid", {60}},
    // Sounds (a dog, portamento) and tunings made by controllers and system
    // exclusive messages a score does not hold: the notes as written.
    {"test-control-54-portamento-control.mid", {}},
    {"test-gm2-doggy-78-00-38-4c.mid", {}},
    {"test-gm2-doggy-79-01-7b.mid", {}},
    {"test-gs-doggy-01-00-7b.mid", {}},
    {"test-xg-doggy-40-00-30.mid", {}},
    {"test-xg-doggy-7e-00-00-54.mid", {}},
    {"test-rpn-00-01-fine-tuning.mid", {}},
    {"test-rpn-00-02-coarse-tuning.mid", {}},
    {"test-sysex-7f-04-03-master-fine-tuning.mid", {}},
    {"test-sysex-7f-04-04-master-coarse-tuning.mid", {}},
    {"test-sysex-7x-08-0x-scale-tuning.mid", {}},
    {"test-sysex-gs-40-1x-15-drum-part-change.mid", {}},
};

TEST(MidiSuite, EveryFileThatSaysWhatMustBeHeardImportsWithItsNotes) {
  if (!QDir(SuiteFolder()).exists()) GTEST_SKIP() << "no copy of the suite at " << SuiteFolder().toStdString();
  for (const Promise& p : kPromises) {
    const QByteArray bytes = ReadSuiteFile(QString::fromLatin1(p.file));
    ASSERT_FALSE(bytes.isEmpty()) << p.file;
    ASSERT_TRUE(bytes.contains("must hear")) << p.file;
    const Result<ImportedMelody> r = ImportMidi(bytes);
    ASSERT_TRUE(r) << p.file << ": " << r.reason().toStdString();
    bool quarters = false;
    const std::vector<int> notes = MelodyNotes(r.value(), &quarters);
    EXPECT_FALSE(notes.empty()) << p.file;
    if (!p.notes.empty()) {
      EXPECT_EQ(notes, p.notes) << p.file;
      EXPECT_TRUE(quarters) << p.file;
    }
    EXPECT_EQ(r.value().report.skippedStatusBytes, p.skippedStatusBytes) << p.file;
    EXPECT_EQ(r.value().report.truncated, p.truncated) << p.file;
  }
}

TEST(MidiSuite, EveryOtherFileImportsOrGivesAReason) {
  if (!QDir(SuiteFolder()).exists()) GTEST_SKIP() << "no copy of the suite at " << SuiteFolder().toStdString();
  const QStringList files = QDir(SuiteFolder()).entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name);
  EXPECT_GE(files.size(), 70);
  QStringList refused;
  for (const QString& name : files) {
    const QByteArray bytes = ReadSuiteFile(name);
    const Result<ImportedMelody> r = ImportMidi(bytes);
    if (bytes.contains("must hear")) {
      EXPECT_TRUE(r) << name.toStdString() << ": " << r.reason().toStdString();
    }
    if (!r) {
      EXPECT_FALSE(r.reason().isEmpty()) << name.toStdString();
      refused << name;
    }
  }
  // Refused: no notes at all (silence, controllers only, system exclusive
  // only), percussion only, format 2, an empty file and one that is not MIDI.
  for (const char* name : {"test-empty-file.mid", "test-not-a-midi-file.mid", "test-2-tracks-type-2.mid",
                           "test-all-gm-percussion.mid", "test-silence-end-of-track.mid"})
    EXPECT_TRUE(refused.contains(QString::fromLatin1(name))) << name;
}

}  // namespace
}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Editor on the committed pictures, a scripted platform and a recording MIDI
// output, started as the program starts it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/Editor.h"
#include "app/MetreAndKeyEdits.h"
#include "support/FakePlatform.h"
#include "support/FakePlayerClock.h"
#include "support/RecordingMidiOutput.h"
#include "support/TestPictures.h"

namespace pentara::testing {

inline BuiltinPictures BuiltinPicturesFromFiles() {
  BuiltinPictures b;
  b.StaffPage = BuiltinPicture("Staff.png");
  b.Glyphs.NoteGlyph = BuiltinPicture("NoteGlyph.png");
  b.Glyphs.SharpGlyph = BuiltinPicture("Sharp.png");
  b.Glyphs.RestGlyph = BuiltinPicture("RestGlyph.png");
  b.Glyphs.FlatGlyph = BuiltinPicture("Flat.png");
  b.Glyphs.NaturalGlyph = BuiltinPicture("Natural.png");
  b.Glyphs.TimeDigits = BuiltinPicture("TimeDigits.png");
  return b;
}

// An editor on the committed data folder whose MIDI output records into midi.
// Its player keeps time on `clock`.
inline std::unique_ptr<Editor> MakeRecordingEditor(FakePlatform& platform, MidiRecord& midi,
                                                   const BuiltinPictures& builtins, FakePlayerClock& clock) {
  return std::make_unique<Editor>(
      platform,
      [&clock, &midi] {
        return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<RecordingMidiOutput>(midi, clock.ms)));
      },
      QStringLiteral(PENTARA_DATA_DIR), QDir::tempPath(), builtins, &clock);
}

// Takes the metre off the editor's score through the document's metre command,
// for tests of a score as a file that states no metre has it: no time
// signature, no bar lines, the first glyph at x 40 and each next one 18 px on.
// The editor starts with a new score, in 4/4.
inline void StartWithoutMetre(Editor& editor) {
  ASSERT_TRUE(SetMetre(editor.Document(), Metre{}, Fraction(0)));
  ASSERT_TRUE(editor.Document().Properties().metre.IsNone());
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = MakeRecordingEditor(platform, midi, BuiltinPicturesFromFiles(), clock);
    ASSERT_TRUE(editor->StartEditor());
    midi.messages.clear();
  }

  // Lets the player's thread send what is due by now, and delivers its reports.
  void Settle() {
    clock.Settle();
    QCoreApplication::processEvents();
  }
  // Moves the player's clock on by `ms`, then settles.
  void Advance(long long ms) {
    clock.Advance(ms);
    QCoreApplication::processEvents();
  }

  void EnterKeys(std::initializer_list<int> keys) {
    for (int k : keys) editor->PressKey(k);
  }

  FakePlatform platform;
  FakePlayerClock clock;
  MidiRecord midi;
  std::unique_ptr<Editor> editor;
};

// The same, with a scratch folder for the score and export files of a test.
class EditorFileTest : public EditorTest {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QByteArray Read(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void Write(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir dir;
};

}  // namespace pentara::testing

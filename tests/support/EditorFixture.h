// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Editor on the committed pictures, a scripted platform and a recording MIDI
// output, started as the program starts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/Editor.h"
#include "support/FakePlatform.h"
#include "support/RecordingMidiOutput.h"
#include "support/TestPictures.h"

namespace pentara::testing {

inline BuiltinPictures BuiltinPicturesFromFiles() {
  BuiltinPictures b;
  b.StaffPage = BuiltinPicture("Staff.png");
  b.Glyphs.NoteGlyph = BuiltinPicture("NoteGlyph.png");
  b.Glyphs.SharpGlyph = BuiltinPicture("Sharp.png");
  b.Glyphs.RestGlyph = BuiltinPicture("RestGlyph.png");
  return b;
}

// An editor on the committed data folder whose MIDI output records into midi.
inline std::unique_ptr<Editor> MakeRecordingEditor(FakePlatform& platform, MidiRecord& midi,
                                                   const BuiltinPictures& builtins) {
  return std::make_unique<Editor>(
      platform,
      [&platform, &midi] {
        return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<RecordingMidiOutput>(midi, platform.nowMs)));
      },
      QStringLiteral(PENTARA_DATA_DIR), QDir::tempPath(), builtins);
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor = MakeRecordingEditor(platform, midi, BuiltinPicturesFromFiles());
    ASSERT_TRUE(editor->StartEditor());
    midi.messages.clear();
  }

  // Enters notes with every yield doing nothing.
  void EnterKeys(std::initializer_list<int> keys) {
    for (int k : keys) editor->PressKey(k);
  }

  FakePlatform platform;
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

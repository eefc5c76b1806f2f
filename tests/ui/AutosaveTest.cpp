// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery file: written while the score has unsaved changes, only when they
// changed; removed by a clean save, New and Exit; offered at the next start; a
// failing write reported once.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/Autosave.h"
#include "model/ScoreFile.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

class AutosaveTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    autosave = std::make_unique<Autosave>(*editor, platform, dir.filePath("data/recovery.tvm"));
    editor->onScoreSettled = [this] { autosave->Discard(); };  // as the program connects it
  }
  QByteArray Recovery() const {
    QFile f(autosave->RecoveryPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  bool HasRecovery() const { return QFileInfo::exists(autosave->RecoveryPath()); }

  QTemporaryDir dir;
  std::unique_ptr<Autosave> autosave;
};

TEST_F(AutosaveTest, WritesTheScoreOnlyWhileModifiedAndOnlyWhenItChanged) {
  autosave->Tick();
  EXPECT_FALSE(HasRecovery());  // nothing unsaved
  EnterKeys({8, 10});
  autosave->Tick();
  EXPECT_EQ(Recovery(), WriteScoreText(editor->Store()));  // the folder is made too

  // Unchanged: not written again (a removed file stays removed).
  QFile::remove(autosave->RecoveryPath());
  autosave->Tick();
  EXPECT_FALSE(HasRecovery());
  EnterKeys({12});
  autosave->Tick();
  EXPECT_EQ(Recovery(), WriteScoreText(editor->Store()));
  EXPECT_EQ(editor->Store().EventCount(), 3);
  EXPECT_TRUE(platform.notices.empty());
}

TEST_F(AutosaveTest, CleanSaveNewAndExitRemoveIt) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"save",
       [this] {
         platform.saveFiles = {dir.filePath("song.tvm")};
         editor->SaveCommand();
       }},
      {"new",
       [this] {
         platform.answers = {false};  // "Vuoi Salvare?" No
         editor->NewScore();
       }},
      {"exit",
       [this] {
         platform.answers = {true, false};  // quit Yes, save No
         EXPECT_THROW(editor->ExitCommand(), ProgramEnded);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterKeys({8});
    autosave->Tick();
    ASSERT_TRUE(HasRecovery());
    c.run();
    EXPECT_FALSE(HasRecovery());
  }
}

TEST_F(AutosaveTest, ASaveThatFailsKeepsIt) {
  EnterKeys({8});
  autosave->Tick();
  platform.saveFiles = {dir.filePath("no-such-folder/song.tvm")};
  editor->SaveCommand();
  EXPECT_TRUE(HasRecovery());
  EXPECT_EQ(Recovery(), WriteScoreText(editor->Store()));
}

TEST_F(AutosaveTest, AWriteThatFailsIsReportedOnceAndWorkGoesOn) {
  // The folder of the recovery file cannot be made: a file stands in its place.
  QFile blocker(dir.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ::testing::internal::CaptureStderr();
  for (int key : {8, 10, 12}) {
    EnterKeys({key});
    autosave->Tick();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("recovery.tvm")) << platform.notices[0].toStdString();
  EXPECT_NE(err.find("recovery.tvm"), std::string::npos);
  EXPECT_EQ(editor->Store().EventCount(), 3);
  // The end by a signal says why, and opens nothing.
  EXPECT_FALSE(autosave->WriteNow());
  EXPECT_EQ(platform.notices.size(), 1);
}

TEST_F(AutosaveTest, NextStartOffersTheScoreYesRestoresItUnnamedAndModified) {
  EnterKeys({8, 2, 30});
  autosave->Tick();
  const QByteArray saved = WriteScoreText(editor->Store());
  const QImage page = editor->Page().VisiblePage(1).copy();

  // The next run of the program.
  FakePlatform nextPlatform;
  FakePlayerClock nextClock;
  MidiRecord nextMidi;
  auto next = MakeRecordingEditor(nextPlatform, nextMidi, BuiltinPicturesFromFiles(), nextClock);
  ASSERT_TRUE(next->StartEditor());
  Autosave nextAutosave(*next, nextPlatform, autosave->RecoveryPath());
  nextPlatform.answers = {true};
  EXPECT_TRUE(nextAutosave.OfferRecovery());
  ASSERT_EQ(nextPlatform.questions.size(), 1);
  EXPECT_EQ(nextPlatform.questions[0].text,
            QStringLiteral("È stata trovata una partitura non salvata. Vuoi ripristinarla?"));
  EXPECT_EQ(WriteScoreText(next->Store()), saved);
  EXPECT_EQ(next->Store().Modified, -1);
  EXPECT_TRUE(next->LastScoreFileName().isEmpty());  // Save asks for a name
  EXPECT_EQ(next->Page().VisiblePage(1), page);
  EXPECT_TRUE(nextPlatform.notices.isEmpty());
  // It stays until the score is saved or discarded, and is not rewritten unchanged.
  EXPECT_TRUE(HasRecovery());
}

TEST_F(AutosaveTest, ARecoveredScoreStaysUnsavedAfterAnEditIsUndone) {
  EnterKeys({8, 10});
  autosave->Tick();

  FakePlatform nextPlatform;
  FakePlayerClock nextClock;
  MidiRecord nextMidi;
  auto next = MakeRecordingEditor(nextPlatform, nextMidi, BuiltinPicturesFromFiles(), nextClock);
  ASSERT_TRUE(next->StartEditor());
  Autosave nextAutosave(*next, nextPlatform, autosave->RecoveryPath());
  nextPlatform.answers = {true};
  ASSERT_TRUE(nextAutosave.OfferRecovery());
  // Not the score of the recovery file: the window names no file.
  EXPECT_TRUE(next->Edits().DocumentPath().isEmpty());
  // A note entered and taken back leaves the recovered score as unsaved as it was.
  next->PressKey(12);
  next->Edits().Undo();
  EXPECT_EQ(next->Store().EventCount(), 2);
  EXPECT_EQ(next->Store().Modified, -1);
  nextAutosave.Tick();
  EXPECT_TRUE(HasRecovery());
}

TEST_F(AutosaveTest, NoDeletesItAndWithoutOneNothingIsAsked) {
  EXPECT_FALSE(autosave->OfferRecovery());
  EXPECT_TRUE(platform.questions.empty());
  EnterKeys({8});
  autosave->Tick();
  Autosave again(*editor, platform, autosave->RecoveryPath());
  platform.answers = {false};
  EXPECT_FALSE(again.OfferRecovery());
  EXPECT_EQ(platform.questions.size(), 1);
  EXPECT_FALSE(HasRecovery());
}

}  // namespace
}  // namespace pentara::testing

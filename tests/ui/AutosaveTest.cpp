// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery files: each editor writes its own while the score has unsaved
// changes, a second after the last change; a clean save, New and Exit remove
// only that one; the next start offers only those of editors that are gone,
// newest first; a failing write is reported once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

#include "app/Autosave.h"
#include "model/ScoreFile.h"
#include "qtplatform/InterfaceLanguage.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Another editor of the same folder: its own platform, clock and MIDI record.
struct OtherEditor {
  explicit OtherEditor(const QString& folder) {
    editor = MakeRecordingEditor(platform, midi, BuiltinPicturesFromFiles(), clock);
    EXPECT_TRUE(editor->StartEditor());
    autosave = std::make_unique<Autosave>(*editor, platform, folder);
    editor->onScoreSettled = [this] { autosave->Discard(); };
  }
  FakePlatform platform;
  FakePlayerClock clock;
  MidiRecord midi;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<Autosave> autosave;
};

class AutosaveTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    autosave = std::make_unique<Autosave>(*editor, platform, Folder());
    editor->onScoreSettled = [this] { autosave->Discard(); };  // as the program connects it
  }
  QString Folder() const { return dir.filePath("data"); }
  QByteArray Recovery() const { return ReadFile(autosave->RecoveryPath()); }
  bool HasRecovery() const { return QFileInfo::exists(autosave->RecoveryPath()); }
  // This editor ends without a word (a kill): its file stays, its lock goes.
  QString Kill() {
    const QString path = autosave->RecoveryPath();
    autosave.reset();
    return path;
  }

  QTemporaryDir dir;
  std::unique_ptr<Autosave> autosave;
};

TEST_F(AutosaveTest, WritesTheScoreOnlyWhileModifiedAndOnlyWhenItChanged) {
  autosave->Tick();
  EXPECT_FALSE(HasRecovery());  // nothing unsaved
  EnterKeys({8, 10});
  autosave->Tick();
  EXPECT_EQ(Recovery(), WriteScoreText(editor->Store()));  // the folder is made too
  EXPECT_TRUE(QFileInfo(autosave->RecoveryPath()).fileName().startsWith("recovery-"));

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

TEST_F(AutosaveTest, EveryChangeIsWrittenShortlyAfterItWithoutATick) {
  autosave->Start(Autosave::kDefaultIntervalMs);
  EnterKeys({8, 10});
  EXPECT_TRUE(autosave->Pending());
  EXPECT_FALSE(HasRecovery());  // not on the path of the key press itself
  QElapsedTimer waited;
  waited.start();
  while (Recovery() != WriteScoreText(editor->Store()) && waited.elapsed() < 10000) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_EQ(Recovery(), WriteScoreText(editor->Store()));
  EXPECT_FALSE(autosave->Pending());
  // A property change is a change too.
  ScoreProperties props = editor->Document().Properties();
  props.title = "Journal";
  editor->Document().SetProperties(props);
  EXPECT_TRUE(autosave->Pending());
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
         platform.saveChoices = {SaveChoice::kDiscard};
         editor->NewScore();
       }},
      {"exit",
       [this] {
         platform.saveChoices = {SaveChoice::kDiscard};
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
  // The end of the program gave the lock up as well.
  EXPECT_FALSE(QFile::exists(autosave->RecoveryPath() + QStringLiteral(".lock")));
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
  // The folder of the recovery files cannot be made: a file stands in its place.
  autosave.reset();
  QDir(Folder()).removeRecursively();
  QFile blocker(Folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  autosave = std::make_unique<Autosave>(*editor, platform, Folder());
  ::testing::internal::CaptureStderr();
  for (int key : {8, 10, 12}) {
    EnterKeys({key});
    autosave->Tick();
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("recovery-")) << platform.notices[0].toStdString();
  EXPECT_NE(err.find("recovery-"), std::string::npos);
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
  const QString killed = Kill();

  OtherEditor next(Folder());
  next.platform.answers = {true};
  EXPECT_TRUE(next.autosave->OfferRecovery());
  ASSERT_EQ(next.platform.questions.size(), 1);
  const QString& question = next.platform.questions[0].text;
  EXPECT_TRUE(question.startsWith(QStringLiteral("È stata trovata una partitura non salvata del ")))
      << question.toStdString();
  EXPECT_TRUE(question.contains(QStringLiteral("«Do4 semiminima, ")) && question.endsWith("Vuoi ripristinarla?"))
      << question.toStdString();
  EXPECT_EQ(WriteScoreText(next.editor->Store()), saved);
  EXPECT_EQ(next.editor->Store().Modified, -1);
  EXPECT_TRUE(next.editor->LastScoreFileName().isEmpty());  // Save asks for a name
  EXPECT_TRUE(next.editor->Edits().DocumentPath().isEmpty());
  EXPECT_EQ(next.editor->Page().VisiblePage(1), page);
  EXPECT_TRUE(next.platform.notices.isEmpty());
  // The copy now lives in the new editor's own file.
  EXPECT_FALSE(QFileInfo::exists(killed));
  EXPECT_EQ(ReadFile(next.autosave->RecoveryPath()), saved);

  // A note entered and taken back leaves the recovered score as unsaved as it was.
  next.editor->PressKey(12);
  next.editor->Edits().Undo();
  EXPECT_EQ(next.editor->Store().Modified, -1);
  next.autosave->Tick();
  EXPECT_EQ(ReadFile(next.autosave->RecoveryPath()), saved);
}

TEST_F(AutosaveTest, NoDeletesItAndWithoutOneNothingIsAsked) {
  EXPECT_FALSE(autosave->OfferRecovery());
  EXPECT_TRUE(platform.questions.empty());
  EnterKeys({8});
  autosave->Tick();
  const QString killed = Kill();
  OtherEditor next(Folder());
  next.platform.answers = {false};
  EXPECT_FALSE(next.autosave->OfferRecovery());
  EXPECT_EQ(next.platform.questions.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(killed));
}

// The question is one text of the interface language, its time in that
// language's form: "12/22/26 3:55 PM" in English, not the Italian "22/12/26 15:55".
TEST_F(AutosaveTest, TheQuestionSpeaksTheInterfaceLanguage) {
  EnterKeys({8});
  autosave->Tick();
  Kill();
  std::vector<std::unique_ptr<QTranslator>> translators;
  ASSERT_TRUE(InstallInterfaceLanguage(InterfaceLanguage::kEnglish, translators));
  OtherEditor next(Folder());
  next.platform.answers = {false};
  next.autosave->OfferRecovery();
  for (auto& t : translators) QCoreApplication::removeTranslator(t.get());
  ASSERT_EQ(next.platform.questions.size(), 1);
  const QString& question = next.platform.questions[0].text;
  static const QRegularExpression kEnglish(QStringLiteral(
      "^An unsaved score from \\d+/\\d+/\\d+ \\d+:\\d\\d[\\s\\x{202F}][AP]M was found \\(\"[^\"]+\"\\)\\. Do you "
      "want to restore it\\?$"));
  EXPECT_TRUE(kEnglish.match(question).hasMatch()) << question.toStdString();
}

// Two editors at once: neither offers, deletes nor overwrites the other's copy;
// once one is killed, only its copy is offered.
TEST_F(AutosaveTest, TwoEditorsKeepTheirOwnCopies) {
  OtherEditor other(Folder());
  EnterKeys({8});
  autosave->Tick();
  other.editor->PressKey(20);
  other.editor->PressKey(22);
  other.autosave->Tick();
  ASSERT_NE(autosave->RecoveryPath(), other.autosave->RecoveryPath());
  const QByteArray mine = Recovery();
  const QByteArray theirs = ReadFile(other.autosave->RecoveryPath());
  EXPECT_NE(mine, theirs);

  // A start while both run offers nothing.
  {
    OtherEditor third(Folder());
    EXPECT_FALSE(third.autosave->OfferRecovery());
    EXPECT_TRUE(third.platform.questions.empty());
  }
  // A clean save in one leaves the other's copy.
  other.platform.saveFiles = {dir.filePath("theirs.tvm")};
  other.editor->SaveCommand();
  EXPECT_FALSE(QFileInfo::exists(other.autosave->RecoveryPath()));
  EXPECT_EQ(Recovery(), mine);

  Kill();
  OtherEditor third(Folder());
  third.platform.answers = {false};
  EXPECT_FALSE(third.autosave->OfferRecovery());
  ASSERT_EQ(third.platform.questions.size(), 1u);
  EXPECT_TRUE(third.platform.questions[0].text.contains("Do4")) << third.platform.questions[0].text.toStdString();
  EXPECT_EQ(ReadFile(dir.filePath("theirs.tvm")), theirs);
}

TEST_F(AutosaveTest, SeveralCopiesAreOfferedNewestFirstUntilOneIsTaken) {
  QDir().mkpath(Folder());
  const auto put = [&](const char* name, const QByteArray& text, int minutesAgo) {
    const QString path = QDir(Folder()).filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.flush();
    f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime);
    return path;
  };
  const QString older = put("recovery-1-1.tvm", "8*2*0*12*15*2\r\n", 10);  // Do4
  const QString newer = put("recovery-2-2.tvm", "10*2*0*11*15*2\r\n", 1);  // Re4
  const QString oldest = put("recovery.tvm", "12*2*0*10*15*2\r\n", 60);    // Mi4
  platform.answers = {false, true};                                        // No to the newest, Yes to the next
  EXPECT_TRUE(autosave->OfferRecovery());
  ASSERT_EQ(platform.questions.size(), 2u);
  EXPECT_TRUE(platform.questions[0].text.contains("Re4")) << platform.questions[0].text.toStdString();
  EXPECT_TRUE(platform.questions[1].text.contains("Do4")) << platform.questions[1].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(newer));
  EXPECT_FALSE(QFileInfo::exists(older));  // taken into this editor's own file
  EXPECT_TRUE(QFileInfo::exists(oldest));  // left for a later start
  EXPECT_EQ(editor->Store()[1].EventKey, 8);
}

}  // namespace
}  // namespace pentara::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// New, Open, Save, the close question and the MIDI export through the scripted
// platform, with the real score files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "app/MetreAndKeyEdits.h"
#include "render/MarkRoom.h"
#include "render/PageState.h"
#include "render/StaffHeader.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

class DocumentCommands : public EditorFileTest {
 protected:
  QStringList QuestionTexts() const {
    QStringList texts;
    for (const auto& q : platform.questions) texts << q.text;
    return texts;
  }
};

const QString kSaveQuestion = QStringLiteral("La partitura ha modifiche non salvate. Salvarle?");

TEST_F(DocumentCommands, NewAsksToSaveOnlyWhenModifiedAndKeepsTheScoreWhenTheSaveFails) {
  editor->NewScore();  // unmodified: no question
  EXPECT_TRUE(platform.questions.empty());

  EnterKeys({8, 10});
  platform.answers = {true};
  platform.saveFiles = {std::nullopt};  // Yes, then the save dialog is cancelled
  editor->NewScore();
  EXPECT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(editor->Store().Modified, -1);

  platform.answers = {true};
  platform.saveFiles = {Path("missing-folder/song")};  // Yes, then the write fails
  editor->NewScore();
  EXPECT_EQ(editor->Store().EventCount(), 2);
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("song.tvm"));

  platform.answers = {false};  // No: discarded without saving
  editor->NewScore();
  EXPECT_EQ(editor->Store().EventCount(), 0);
  EXPECT_EQ(editor->Store().Modified, 0);
  EXPECT_EQ(platform.questions.back().title, "Pentara");
  EXPECT_EQ(QuestionTexts(), (QStringList{kSaveQuestion, kSaveQuestion, kSaveQuestion}));

  // Annulla keeps the score and opens no dialog.
  EnterKeys({8});
  platform.saveChoices = {SaveChoice::kCancel};
  editor->NewScore();
  EXPECT_EQ(editor->Store().EventCount(), 1);
  EXPECT_EQ(platform.saveRequests.size(), 2u);
}

TEST_F(DocumentCommands, TheStartupScoreIsANewScoreWithItsTimeSignatureShown) {
  EXPECT_EQ(editor->Document().Properties(), NewScoreProperties());
  EXPECT_EQ(editor->Store().Modified, 0);
  EXPECT_EQ(editor->Document().UndoStack().count(), 0);  // nothing to undo at the start
  const QImage startup = editor->Page().VisiblePage(1).copy();

  // The same page without a metre: the two differ only where the time signature stands.
  ASSERT_TRUE(SetMetre(editor->Document(), Metre{}, Fraction(0)));
  const QImage noMetre = editor->Page().VisiblePage(1).copy();
  const StaffHeader header = HeaderOf(NewScoreProperties());
  const QRect timeSignature(QPoint(TimeSignatureX(header), kFirstLineTop),
                            QPoint(StaffStartX(header, kFirstLineTop) - 1, kFirstLineTop + 71));
  int differing = 0;
  for (int y = 0; y < startup.height(); ++y)
    for (int x = 0; x < startup.width(); ++x) {
      if (startup.pixel(x, y) == noMetre.pixel(x, y)) continue;
      ASSERT_TRUE(timeSignature.contains(x, y)) << x << "," << y;
      ++differing;
    }
  EXPECT_GT(differing, 0);

  // File > New after a score without a metre, and after one whose chord symbol
  // and lyric space its staves further apart, shows the same page, before any note.
  editor->NewScore();
  EXPECT_EQ(editor->Page().VisiblePage(1), startup);
  Write(Path("marks.tvm"), "8*2*0*12*15*2*chord=C;lyric=Fra\r\n");
  ASSERT_TRUE(editor->OpenScoreFile(Path("marks.tvm")));
  ASSERT_GT(editor->Page().Header().bandPitch, MarkRoom::kBandRows);
  editor->NewScore();
  EXPECT_EQ(editor->Page().VisiblePage(1), startup);
  editor->PressKey(8);
  EXPECT_EQ(editor->Store()[1].EventX, StaffStartX(header, kFirstLineTop));
  EXPECT_EQ(editor->Store()[1].EventLineTop, kFirstLineTop);

  // Saved, it states its metre, as a score made with File > New does.
  platform.saveFiles = {Path("start")};
  editor->SaveCommand();
  EXPECT_EQ(Read(Path("start.tvm")), "8*2*0*12*15*2\r\n#pentara metre=4/4\r\n");
}

// A file that states no metre opens without one, and its page is the one drawn
// when the score before it had no metre either.
TEST_F(DocumentCommands, AFileWithoutAMetreOpensAfterTheStartupScoreAsWithoutIt) {
  Write(Path("plain.tvm"), "8*2*0*12*15*2\r\n2*2*1*24*15*2\r\n25*2*0*0*-3*7\r\n36*0*0*-18*-3*5\r\n");
  ASSERT_TRUE(editor->OpenScoreFile(Path("plain.tvm")));
  EXPECT_EQ(editor->Document().Properties(), ScoreProperties{});
  const QImage opened = editor->Page().VisiblePage(1).copy();
  EXPECT_EQ(editor->Store()[1].EventX, kBandStartX);

  editor->NewScore();
  StartWithoutMetre(*editor);
  ASSERT_TRUE(editor->OpenScoreFile(Path("plain.tvm")));
  EXPECT_EQ(editor->Page().VisiblePage(1), opened);
  platform.saveFiles = {Path("again")};
  editor->SaveAsCommand();
  EXPECT_EQ(Read(Path("again.tvm")), Read(Path("plain.tvm")));
}

TEST_F(DocumentCommands, NewAfterASharpLeavesACleanPageAndAQuarterRest) {
  editor->SelectRest(0);
  editor->PressKey(2);  // black key: drawn with a sharp
  platform.answers = {false};
  editor->NewScore();
  const StaffPage& page = editor->Page();
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < StaffPage::kFrameWidth; ++x)
      ASSERT_EQ(page.Layer(3).Point(x, y), page.Layer(0).Point(x, y)) << x << "," << y;
  EXPECT_EQ(page.VisiblePage(1), page.FreshPage(1));
  editor->InsertRest();
  const ScoreEvent& rest = editor->Store()[1];
  EXPECT_EQ(rest.EventDuration, 2);
  EXPECT_EQ(rest.EventOffset, 7);
  EXPECT_EQ(rest.EventX, 52);  // after the 4/4 of a new score
}

TEST_F(DocumentCommands, RestsAloneMarkTheScoreModified) {
  editor->InsertRest();
  EXPECT_EQ(editor->Store().Modified, -1);
  platform.answers = {false};
  editor->NewScore();
  EXPECT_EQ(QuestionTexts(), QStringList{kSaveQuestion});
}

TEST_F(DocumentCommands, SaveThenOpenGivesTheSameEventsAndPixels) {
  StartWithoutMetre(*editor);  // the file written is then one of a single line per event
  EnterKeys({8, 2, 25});
  editor->SelectNoteDuration(4);
  EnterKeys({30});
  editor->SelectRest(3);
  editor->InsertRest();
  editor->SelectNoteDuration(0);
  EnterKeys({36});
  const QImage entered = editor->Page().VisiblePage(1).copy();
  std::vector<ScoreEvent> events;
  for (int i = 1; i <= editor->Store().EventCount(); ++i) events.push_back(editor->Store()[i]);

  platform.saveFiles = {Path("song")};
  editor->SaveCommand();
  EXPECT_EQ(editor->Store().Modified, 0);
  EXPECT_EQ(Read(Path("song.tvm")),
            "8*2*0*12*15*2\r\n2*2*1*24*15*2\r\n25*2*0*0*-3*7\r\n30*4*1*-6*-3*9\r\n"
            "0*3*0*5*0*3\r\n36*0*0*-18*-3*5\r\n");
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].filter, "Music File (*.tvm)|*.tvm");

  editor->NewScore();
  platform.openFiles = {Path("song.tvm")};
  editor->OpenCommand();
  ASSERT_EQ(editor->Store().EventCount(), static_cast<int>(events.size()));
  for (size_t i = 0; i < events.size(); ++i) {
    const ScoreEvent& e = editor->Store()[static_cast<int>(i) + 1];
    EXPECT_EQ(e.EventKey, events[i].EventKey);
    EXPECT_EQ(e.EventGlyph, events[i].EventGlyph);
    EXPECT_EQ(e.EventX, events[i].EventX);
    EXPECT_EQ(e.EventLineTop, events[i].EventLineTop);
  }
  EXPECT_EQ(editor->Page().VisiblePage(1), entered);
  // Selections are back at the quarter values, and entry continues at the end.
  EXPECT_EQ(editor->Entry().NoteSelectorIndex, 2);
  EXPECT_EQ(editor->RestSelectorColor(2), kHighlightColor);
  EXPECT_EQ(editor->Entry().CurrentRestOffset, 7);
  editor->PressKey(8);
  EXPECT_EQ(editor->Store()[7].EventX, events.back().EventX + 18);
}

TEST_F(DocumentCommands, CancelledOrFailedOpenLeavesTheScoreAsItWas) {
  EnterKeys({8, 10});
  editor->SaveCommand();  // save dialog cancelled: nothing changes
  EXPECT_EQ(editor->Store().Modified, -1);
  platform.saveFiles = {Path("a.tvm")};
  editor->SaveCommand();
  const QImage before = editor->Page().VisiblePage(1).copy();
  const int cursorBefore = editor->Page().state.CursorX;

  editor->OpenCommand();  // unmodified: no question; dialog cancelled
  EXPECT_TRUE(platform.questions.empty());
  EXPECT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(editor->Page().VisiblePage(1), before);
  EXPECT_EQ(editor->Page().state.CursorX, cursorBefore);

  platform.openFiles = {Path("does-not-exist.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(editor->Store().EventCount(), 2);
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("does-not-exist.tvm"));
}

// Files that are no scores are refused at once with a message that names the
// file and the reason; the score on screen stays as it was.
TEST_F(DocumentCommands, HostileFilesAreRefusedWithAMessageAndKeepTheScore) {
  EnterKeys({8, 10});
  platform.saveFiles = {Path("a.tvm")};
  editor->SaveCommand();  // unmodified now: Open asks nothing and discards nothing
  const QString fifo = Path("fifo.tvm");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile large(Path("large.tvm"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(5 * 1024 * 1024));
  large.close();
  Write(Path("utf16.tvm"), QByteArray("\xFF\xFE"
                                      "8\0*\0",
                                      6));
  const std::pair<QString, const char*> cases[] = {
      {fifo, "non è un file ma una cartella, una pipe o un dispositivo"},
      {QStringLiteral("/dev/zero"), "non è un file ma una cartella, una pipe o un dispositivo"},
      {Path("large.tvm"), "più grande di 4 MB"},
      {Path("utf16.tvm"), "non è un file di partitura"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    platform.notices.clear();
    platform.openFiles = {path};
    editor->OpenCommand();
    ASSERT_EQ(platform.notices.size(), 1);
    EXPECT_TRUE(platform.notices[0].contains(QFileInfo(path).fileName())) << platform.notices[0].toStdString();
    EXPECT_TRUE(platform.notices[0].contains(QString::fromUtf8(reason))) << platform.notices[0].toStdString();
    EXPECT_EQ(editor->Store().EventCount(), 2);
  }
  EXPECT_TRUE(platform.questions.empty());
}

// A full disk during Save: the system's reason in the notice, the old file
// whole, the score still unsaved. Needs a small tmpfs, so root.
TEST_F(DocumentCommands, SaveOnAFullDiskSaysWhyAndKeepsTheOldFile) {
  const QString disk = Path("disk");
  ASSERT_TRUE(QDir().mkpath(disk));
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small tmpfs";
  if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
  struct Unmount {
    QByteArray at;
    ~Unmount() { ::umount(at.constData()); }
  } unmount{QFile::encodeName(disk)};
  const QString song = QDir(disk).filePath("song.tvm");
  Write(song, "8*2*0*12*15*2\r\n");
  {
    QFile filler(QDir(disk).filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }
  for (int i = 0; i < 100; ++i) EnterKeys({8 + i % 20});
  platform.saveFiles = {song};
  platform.answers = {true};  // replace it
  editor->SaveCommand();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
      << platform.notices[0].toStdString();
  EXPECT_EQ(Read(song), QByteArray("8*2*0*12*15*2\r\n"));
  EXPECT_EQ(editor->Store().Modified, -1);
}

TEST_F(DocumentCommands, OpenOfAModifiedScoreAnsweredNoDiscardsItBeforeTheDialog) {
  EnterKeys({8});
  platform.answers = {false};
  editor->OpenCommand();  // dialog cancelled
  EXPECT_EQ(QuestionTexts(), QStringList{kSaveQuestion});
  EXPECT_EQ(editor->Store().EventCount(), 0);
  EXPECT_EQ(editor->Store().Modified, 0);
}

TEST_F(DocumentCommands, OpenStopsAtABadLineAndSaysWhere) {
  Write(Path("bad.tvm"), "8*2*0*12*15*2\r\n\r\n10*2*0*9*15*2\r\n");
  platform.openFiles = {Path("bad.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(editor->Store().EventCount(), 1);
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("riga 2"));

  // A trailing empty line is no loss and needs no notice.
  Write(Path("tail.tvm"), "8*2*0*12*15*2\r\n\r\n");
  platform.openFiles = {Path("tail.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(editor->Store().EventCount(), 1);
  EXPECT_EQ(platform.notices.size(), 1);
}

TEST_F(DocumentCommands, OpeningAfterTwoPagesStartsOnOnePageAgain) {
  for (int i = 0; i < 445; ++i) editor->PressKey(8);
  ASSERT_EQ(editor->Page().PageCount(), 2);
  Write(Path("one.tvm"), "0*2*0*7*0*2\r\n");
  platform.answers = {false};
  platform.openFiles = {Path("one.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(editor->Page().PageCount(), 1);
  EXPECT_EQ(editor->Page().ScrollMax(), -830);
  editor->PressKey(8);
  EXPECT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(editor->Store()[2].EventLineTop, 35);
  EXPECT_EQ(editor->Store().Modified, -1);
}

struct CloseCase {
  const char* name;
  bool modified;
  std::deque<SaveChoice> choices;
  bool saveSucceeds;
  bool closes;
  int questions;
};

TEST_F(DocumentCommands, CloseQuestionPaths) {
  const CloseCase cases[] = {
      {"unmodified: nothing asked", false, {}, false, true, 0},
      {"Annulla keeps the window", true, {SaveChoice::kCancel}, false, false, 1},
      {"Non salvare", true, {SaveChoice::kDiscard}, false, true, 1},
      {"Salva, dialog cancelled", true, {SaveChoice::kSave}, false, false, 1},
      {"Salva saved", true, {SaveChoice::kSave}, true, true, 1},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform.questions.clear();
    platform.saveChoices = c.choices;
    platform.saveFiles.clear();
    if (c.saveSucceeds) platform.saveFiles.push_back(Path("close.tvm"));
    editor->Store().Modified = c.modified ? -1 : 0;
    EXPECT_EQ(editor->ConfirmExit(), c.closes);
    ASSERT_EQ(static_cast<int>(platform.questions.size()), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(platform.questions[0].text, kSaveQuestion);
    }
    if (!c.closes) {
      EXPECT_EQ(editor->Store().Modified, -1);
    }
  }
  // The empty start-up score states its metre, as a score made with File > New does.
  EXPECT_EQ(Read(Path("close.tvm")), "#pentara metre=4/4\r\n");
}

TEST_F(DocumentCommands, SaveAsAsksBeforeReplacingAndNoReturnsToTheDialog) {
  Write(Path("old.tvm"), "8*2*0*12*15*2\r\n");
  EnterKeys({10, 12});
  const QByteArray score = WriteScoreText(editor->Store());
  // No, then cancel: the old file stays as it was.
  platform.saveFiles = {Path("old"), std::nullopt};
  platform.answers = {false};
  editor->SaveAsCommand();
  ASSERT_EQ(platform.questions.size(), 1u);
  EXPECT_EQ(platform.questions[0].text, QStringLiteral("Il file «old.tvm» esiste già. Sostituirlo?"));
  ASSERT_EQ(platform.saveRequests.size(), 2u);
  EXPECT_EQ(platform.saveRequests[1].fileName, Path("old"));  // back in the dialog with the name chosen
  EXPECT_EQ(Read(Path("old.tvm")), "8*2*0*12*15*2\r\n");
  EXPECT_EQ(editor->Store().Modified, -1);

  // No, then another name: written there without a question.
  platform.saveFiles = {Path("old.tvm"), Path("new.tvm")};
  platform.answers = {false};
  editor->SaveAsCommand();
  EXPECT_EQ(Read(Path("new.tvm")), score);
  EXPECT_EQ(Read(Path("old.tvm")), "8*2*0*12*15*2\r\n");

  // Once named, Save writes without a dialog; Save As asks; Yes replaces.
  EnterKeys({14});
  const size_t dialogs = platform.saveRequests.size();
  editor->SaveCommand();
  EXPECT_EQ(platform.saveRequests.size(), dialogs);
  EXPECT_EQ(Read(Path("new.tvm")), WriteScoreText(editor->Store()));
  platform.saveFiles = {Path("old.tvm")};
  platform.answers = {true};
  editor->SaveAsCommand();
  EXPECT_EQ(Read(Path("old.tvm")), WriteScoreText(editor->Store()));
  EXPECT_EQ(editor->Edits().DocumentPath(), Path("old.tvm"));
}

TEST_F(DocumentCommands, APartlyReadFileOpensUnnamedAndModifiedAndSaveOffersARecoveredName) {
  const QByteArray text = "8*2*0*12*15*2\r\n\r\n10*2*0*9*15*2\r\n";
  Write(Path("bad.tvm"), text);
  platform.openFiles = {Path("bad.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(editor->Store().EventCount(), 1);
  EXPECT_TRUE(editor->Edits().DocumentPath().isEmpty());
  EXPECT_EQ(editor->Store().Modified, -1);
  EXPECT_EQ(editor->PartlyReadName(), "bad");
  editor->SaveCommand();  // cancelled
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].fileName, Path("bad (recuperato).tvm"));
  EXPECT_EQ(Read(Path("bad.tvm")), text);
}

TEST_F(DocumentCommands, MidiExportSuggestsTheScoreNameAndAddsTheExtension) {
  EnterKeys({1});
  platform.saveFiles = {Path("tune.tvm")};
  editor->SaveCommand();
  platform.saveFiles = {Path("tune")};
  editor->ExportMidi();
  ASSERT_EQ(platform.saveRequests.size(), 2u);
  EXPECT_EQ(platform.saveRequests[1].fileName, Path("tune.mid"));
  EXPECT_EQ(platform.saveRequests[1].filter, "Music File (*.mid)|*.mid");
  EXPECT_EQ(Read(Path("tune.mid")).size(), 108);

  platform.saveFiles = {Path("no-such-folder/x.mid")};
  editor->ExportMidi();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("x.mid"));
}

}  // namespace
}  // namespace pentara::testing

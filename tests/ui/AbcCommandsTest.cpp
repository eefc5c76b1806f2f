// SPDX-License-Identifier: GPL-3.0-or-later
// Open of an ABC file (the tune chooser, a tune by number, a refusal) and
// "Esporta ABC..." through the scripted platform, with real files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "interchange/AbcReader.h"
#include "model/Flags.h"
#include "support/EditorFixture.h"
#include "window/AbcTuneDialog.h"

namespace pentara::testing {
namespace {

// Two tunes; the second has a triplet, a tie and a repeat with two endings.
const QByteArray kTwoTunes =
    "%abc-2.1\n"
    "X:4\nT:Primo\nM:4/4\nL:1/4\nK:C\nC D E F|G4|]\n"
    "\n"
    "X:9\nT:Secondo\nC:Trad.\nM:3/4\nL:1/8\nQ:1/4=90\nK:D\n|:d2 (3fed A2-|A6|[1 B2 c2 d2:|[2 e6|]\n";

// Brings the score in the editor and a direct import of kTwoTunes to the same form, a list of
// ScoreFields, so that the tests can compare them event for event.
class AbcCommands : public EditorFileTest {
 protected:
  // Copies only the fields an import supplies. Page positions such as EventX stay out, so layout
  // cannot make two equal scores differ.
  std::vector<ScoreFields> StoredEvents() const {
    std::vector<ScoreFields> fields;
    // The store counts its events from 1, so the last index is EventCount() itself.
    for (int i = 1; i <= editor->Store().EventCount(); ++i) {
      const ScoreEvent& e = editor->Store()[i];
      fields.emplace_back(e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph,
                          e.Extras);
    }
    return fields;
  }
  // The index is the place in the file, from 0, and not the X: number: TuneEvents(1) is the tune
  // X:9.
  std::vector<ScoreFields> TuneEvents(int index) const {
    const Result<ImportedAbc> tune = ImportAbc(kTwoTunes, index);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one.
    EXPECT_TRUE(tune.ok());
    return tune ? tune.value().events : std::vector<ScoreFields>{};
  }
};

TEST_F(AbcCommands, OpenAsksWhichTuneAndImportsItUnnamedAndModified) {
  Write(Path("tunes.abc"), kTwoTunes);
  std::vector<AbcTuneEntry> offered;
  // Stands in for the tune dialog. The answer is a position in the offered list, so 1 takes X:9;
  // the list is kept by reference to be checked after the command.
  editor->chooseAbcTune = [&offered](const std::vector<AbcTuneEntry>& tunes) -> std::optional<std::size_t> {
    offered = tunes;
    return 1;
  };
  platform.openFiles = {Path("tunes.abc")};
  editor->OpenCommand();
  ASSERT_TRUE(platform.openRequests.back().filter.endsWith("|ABC (*.abc)|*.abc"));
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].number, 4);
  EXPECT_EQ(offered[0].title, "Primo");
  EXPECT_EQ(offered[1].number, 9);
  EXPECT_EQ(offered[1].title, "Secondo");
  EXPECT_EQ(StoredEvents(), TuneEvents(1));
  EXPECT_EQ(editor->Store().Properties.title, "Secondo");
  EXPECT_EQ(editor->Store().Properties.composer, "Trad.");
  EXPECT_EQ(editor->Store().Modified, kFlagOn);
  // With no document path the save below has to ask for a name, which is what makes the request
  // checked there appear.
  EXPECT_TRUE(editor->Edits().DocumentPath().isEmpty());
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('\n').toStdString();
  // Save offers a score file next to the ABC file and leaves that alone.
  platform.saveFiles = {Path("tunes")};
  editor->SaveCommand();
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].fileName, Path("tunes.tvm"));
  // The bytes are unchanged, so the save went to the score file and not back into the imported
  // one.
  EXPECT_EQ(Read(Path("tunes.abc")), kTwoTunes);
}

TEST_F(AbcCommands, ClosingTheTuneListKeepsTheScoreAndSaysNothing) {
  EnterKeys({30, 31});
  // Marked unmodified, so that Open has no unsaved changes to ask about and the score can only be
  // lost through the chooser.
  editor->Store().Modified = kFlagOff;
  const std::vector<ScoreFields> before = StoredEvents();
  Write(Path("tunes.abc"), kTwoTunes);
  // An empty optional is the answer of a list closed without a choice.
  editor->chooseAbcTune = [](const std::vector<AbcTuneEntry>&) { return std::optional<std::size_t>(); };
  platform.openFiles = {Path("tunes.abc")};
  editor->OpenCommand();
  EXPECT_EQ(StoredEvents(), before);
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('\n').toStdString();
}

TEST_F(AbcCommands, ATuneByNumberByContentOrFirstAndClearRefusals) {
  // Known by its first field being X:, whatever its name; no chooser: the first tune.
  Write(Path("tunes.txt"), kTwoTunes);
  ASSERT_TRUE(editor->OpenScoreFile(Path("tunes.txt")).ok());
  EXPECT_EQ(StoredEvents(), TuneEvents(0));
  // Here 9 is the X: number, while TuneEvents takes the position 1 for the same tune.
  ASSERT_TRUE(editor->OpenScoreFile(Path("tunes.txt"), 9).ok());
  EXPECT_EQ(StoredEvents(), TuneEvents(1));

  struct Case {
    const char* what;
    QByteArray file;
    int tune;
    const char* message;  // a part of the message; the score is kept
  };
  // The first message lists both numbers of kTwoTunes. The second stops after "riga ", so the line
  // number is left open. In the third the chord opens on the fourth line, after X:, L: and K:,
  // hence "riga 4".
  const Case cases[] = {
      {"no such number", kTwoTunes, 5, "Il file ABC \"%1\" non contiene il brano X:5; contiene i brani X: 4, 9."},
      {"no K: field", "X:1\nT:Senza chiave\nM:4/4\nC D E F|\n", 0, "Impossibile importare il file ABC \"%1\": riga "},
      {"an unterminated chord", "X:1\nL:1/4\nK:C\nC [CEG D|\n", 0, "riga 4, colonna"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case: a refusal that changed the score shows up in its own case.
    const std::vector<ScoreFields> before = StoredEvents();
    Write(Path("bad.abc"), c.file);
    const Status opened = editor->OpenScoreFile(Path("bad.abc"), c.tune);
    ASSERT_FALSE(opened.ok());
    // The refusal names the file by its full path, known only at run time, so it replaces %1 here.
    // A message without %1 passes through unchanged.
    const QString message = QString::fromUtf8(c.message).replace(QStringLiteral("%1"), Path("bad.abc"));
    EXPECT_TRUE(opened.reason().contains(message)) << opened.reason().toStdString();
    EXPECT_EQ(StoredEvents(), before);
  }
}

TEST_F(AbcCommands, ImportNoticeCountsWhatTheScoreCouldNotHold) {
  Write(Path("chords.abc"), "X:3\nT:Accordi\nL:1/4\nK:C\n[CEG] [DFA] ~c d|\n");
  ASSERT_TRUE(editor->OpenScoreFile(Path("chords.abc")).ok());
  ASSERT_EQ(platform.notices.size(), 1);
  // Unlike the refusals, the notice gives the file name without its folder.
  EXPECT_TRUE(platform.notices[0].startsWith("Il brano X:3 del file ABC \"chords.abc\" è stato importato.\n"))
      << platform.notices[0].toStdString();
  // One line break ends the heading and the other parts the two counts, so both chords share a
  // single line.
  EXPECT_EQ(platform.notices[0].count('\n'), 2) << platform.notices[0].toStdString();  // chords, the roll
}

TEST_F(AbcCommands, ExportAbcWritesTheScoreThatOpensAgainEventForEvent) {
  Write(Path("tunes.abc"), kTwoTunes);
  ASSERT_TRUE(editor->OpenScoreFile(Path("tunes.abc"), 9).ok());
  const std::vector<ScoreFields> imported = StoredEvents();
  // Given without an extension; the file is read back as again.abc, so the export has to add it.
  platform.saveFiles = {Path("again")};
  editor->ExportAbc();
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].filter, "ABC (*.abc)|*.abc");
  // The suggested name comes from the file the tune was imported from, though the score itself has
  // no document path.
  EXPECT_EQ(platform.saveRequests[0].fileName, Path("tunes.abc"));
  const QByteArray written = Read(Path("again.abc"));
  EXPECT_TRUE(written.contains("\nT:Secondo\n")) << written.toStdString();
  // Opened without a number, as the exported tune is the one wanted; equal events show that the
  // triplet, the tie and the endings survive the round trip.
  ASSERT_TRUE(editor->OpenScoreFile(Path("again.abc")).ok());
  EXPECT_EQ(StoredEvents(), imported);

  // A failed write says why.
  editor->NewScore();
  EnterKeys({30});
  // The folder does not exist, so the file cannot be created and the export must fail.
  platform.saveFiles = {Path("missing-folder/x.abc")};
  editor->ExportAbc();
  ASSERT_FALSE(platform.notices.isEmpty());
  EXPECT_TRUE(platform.notices.back().startsWith("Impossibile scrivere il file ABC"))
      << platform.notices.back().toStdString();
}

// The window's list: every tune by number and title, the first chosen at
// first; the row picked is the tune taken, and Cancel takes none.
TEST(AbcTuneDialog, ListsTheTunesAndGivesThePickedOne) {
  // The empty title checks that a row is then "X:9" alone, with no spaces after it. The last title
  // holds the ABC accent \'e, which the list must show as é.
  const std::vector<AbcTuneEntry> tunes = {{4, "Primo", 1, 7}, {9, "", 9, 3}, {12, "Caf\\'e", 13, 4}};
  QStringList shown;
  // Must be called before AskAbcTune, which blocks in the dialog's own event loop: the zero timer
  // fires inside that loop, once the dialog is up. Row and accept are copied because this call has
  // returned by then.
  const auto answer = [&shown](int row, bool accept) {
    QTimer::singleShot(0, [&shown, row, accept] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* list = dialog->findChild<QListWidget*>(QStringLiteral("abcTuneList"));
      ASSERT_NE(list, nullptr);
      // Both dialogs fill the same list, so the rows of the first must go.
      shown.clear();
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
      // Checked before the row is set below, which would hide the dialog's own first choice.
      EXPECT_EQ(list->currentRow(), 0);
      list->setCurrentRow(row);
      accept ? dialog->accept() : dialog->reject();
    });
  };
  answer(2, true);
  EXPECT_EQ(AskAbcTune(nullptr, tunes), std::optional<std::size_t>(2));
  EXPECT_EQ(shown, (QStringList{"X:4  Primo", "X:9", QString::fromUtf8("X:12  Caf\xC3\xA9")}));
  // Row 1 is selected and then the dialog is cancelled, so a selection alone must not count as an
  // answer.
  answer(1, false);
  EXPECT_EQ(AskAbcTune(nullptr, tunes), std::nullopt);
}

}  // namespace
}  // namespace pentara::testing

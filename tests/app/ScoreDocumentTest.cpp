// SPDX-License-Identifier: GPL-3.0-or-later
// The score document: every change an undoable command, announced in order.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/ScoreDocument.h"
#include "edit/EventList.h"
#include "edit/ScoreEditCommand.h"

namespace pentara {
namespace {

// Records the document's signals as words in one list, so that a test can compare what was
// announced, and in which order, with what it did. The tests push commands, undo and redo them,
// and look at the events, the properties and the modified state after each step. Calling Heard
// empties the list, so each comparison covers only what happened since the call before.
class ScoreDocumentTest : public ::testing::Test {
 protected:
  ScoreDocumentTest() {
    QObject::connect(&document, &ScoreDocument::AboutToChange, [this] { heard << QStringLiteral("about"); });
    QObject::connect(&document, &ScoreDocument::EventsChanged,
                     [this](int first) { heard << QStringLiteral("events %1").arg(first); });
    QObject::connect(&document, &ScoreDocument::PropertiesChanged, [this] { heard << QStringLiteral("properties"); });
    QObject::connect(&document, &ScoreDocument::StateChanged, [this] { heard << QStringLiteral("state"); });
  }
  // What was heard, without the repeated state announcements.
  QStringList Heard() {
    QStringList out = heard;
    // The first of each word stays in its place, so the order is still checked; how often a signal
    // came is not.
    out.removeDuplicates();
    heard.clear();
    return out;
  }
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const ScoreFields& f : EventsOf(document.Store())) keys.push_back(f[0]);
    return keys;
  }

  ScoreDocument document;
  QStringList heard;
};

TEST_F(ScoreDocumentTest, EachChangeIsAnnouncedFromItsFirstEventAndUndoesToTheCleanState) {
  for (int key : {8, 10, 12}) {
    const int at = document.Store().EventCount() + 1;  // appending is inserting at the end
    ASSERT_TRUE(document.Push(InsertEventCommand(document.Context(), at, NoteFields(key, 2))));
  }
  EXPECT_EQ(Keys(), (std::vector<int>{8, 10, 12}));
  EXPECT_TRUE(document.IsModified());
  // Drops the announcements of the three insertions.
  Heard();
  ASSERT_TRUE(document.Push(ChangeEventCommand(document.Context(), 2, NoteFields(20, 2), QStringLiteral("x"))));
  EXPECT_EQ(Heard(), QStringList({"about", "events 2", "state"}));
  document.Undo();
  EXPECT_EQ(Keys(), (std::vector<int>{8, 10, 12}));
  EXPECT_EQ(Heard(), QStringList({"about", "events 2", "state"}));
  // One undo for each insertion, back to the state before the first, which counts as unmodified.
  for (int i = 0; i < 3; ++i) document.Undo();
  EXPECT_TRUE(Keys().empty());
  EXPECT_FALSE(document.IsModified());
  document.Undo();  // nothing left: nothing happens
  // The undo too many must not disturb the stack: redo brings back the first insertion, key 8, and
  // only that.
  document.Redo();
  EXPECT_EQ(Keys(), std::vector<int>{8});
  document.MarkSaved(QStringLiteral("/tmp/song.tvm"));
  // Saving moves the unmodified state to this point, with one command still on the stack.
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(document.Path(), QStringLiteral("/tmp/song.tvm"));
}

TEST_F(ScoreDocumentTest, AFullStoreRefusesTheChangeAndKeepsEverything) {
  EventList full(ScoreEventStore::kCapacity, RestFields(2));
  // Fills the store directly, past the undo stack, so canUndo below can only be false if the
  // refused command was not recorded.
  SetEvents(document.Store(), full);
  Heard();
  const Status pushed = document.Push(InsertEventCommand(document.Context(), 1, NoteFields(8, 2)));
  ASSERT_FALSE(pushed);
  EXPECT_TRUE(pushed.reason().startsWith(QStringLiteral("Partitura completa")));
  EXPECT_EQ(document.Store().EventCount(), ScoreEventStore::kCapacity);
  EXPECT_FALSE(document.UndoStack().canUndo());
  // Not even the announcement before a change is made when the change is refused.
  EXPECT_TRUE(Heard().isEmpty());
  // A change that keeps the count is taken.
  EXPECT_TRUE(document.Push(ChangeEventCommand(document.Context(), 1, NoteFields(8, 2), QStringLiteral("x"))));
}

TEST_F(ScoreDocumentTest, PropertiesChangeAsOneUndoableCommand) {
  ScoreProperties waltz = document.Properties();
  waltz.metre = {3, 4};
  waltz.title = "Valzer";
  document.SetProperties(waltz);
  EXPECT_EQ(document.Properties(), waltz);
  EXPECT_EQ(Heard(), QStringList({"about", "properties", "state"}));
  document.SetProperties(waltz);  // the same: nothing is recorded
  EXPECT_EQ(document.UndoStack().count(), 1);
  document.Undo();
  // The document began with default properties, so undoing the one command must give exactly
  // those.
  EXPECT_EQ(document.Properties(), ScoreProperties{});
  EXPECT_EQ(Heard(), QStringList({"about", "properties", "state"}));
  document.Redo();
  EXPECT_EQ(document.Properties(), waltz);
}

}  // namespace
}  // namespace pentara

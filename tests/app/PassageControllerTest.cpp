// SPDX-License-Identifier: GPL-3.0-or-later
// Editing passages on the document: range selection, the clipboard between
// documents, changes of many events as one undo step, transposition.
#include <gtest/gtest.h>

#include "app/PassageController.h"
#include "app/ScoreDocument.h"
#include "edit/EntryFields.h"
#include "edit/EventList.h"
#include "edit/PassageText.h"
#include "edit/ScoreEditCommand.h"
#include "model/Spelling.h"
#include "support/FakePlatform.h"

namespace pentara {
namespace {

using testing::FakePlatform;

struct Desk {
  ScoreDocument document;
  FakePlatform platform;
  PassageController passages{document, platform};

  void Enter(std::initializer_list<int> keys) {
    for (int key : keys) {
      const ScoreFields fields = key == 0 ? RestFields(2) : NoteFields(key, 2);
      EXPECT_TRUE(document.Push(InsertEventCommand(document.Context(), document.Store().EventCount() + 1, fields)));
    }
  }
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const ScoreFields& f : EventsOf(document.Store())) keys.push_back(f[0]);
    return keys;
  }
  std::vector<int> Durations() const {
    std::vector<int> values;
    for (const ScoreFields& f : EventsOf(document.Store())) values.push_back(f[1]);
    return values;
  }
  std::pair<int, int> Range() const { return {document.Selection().First(), document.Selection().Last()}; }
  void Select(int i) { document.Selection().Select(i, document.Store().EventCount()); }
};

TEST(EventSelection, ExtendsFromTheAnchorBothWaysAndCollapsesOnPlainMoves) {
  EventSelection s;
  s.ExtendNext(5);  // nothing selected: nothing to extend
  EXPECT_TRUE(s.IsEmpty());
  s.ExtendPrevious(5);  // like Left: the last event
  EXPECT_EQ(s.Count(), 1);
  EXPECT_EQ(s.Index(), 5);
  s.Select(3, 5);
  s.ExtendNext(5);
  s.ExtendNext(5);
  s.ExtendNext(5);  // stops at the end
  EXPECT_EQ((std::pair{s.First(), s.Last()}), (std::pair{3, 5}));
  s.ExtendTo(1, 5);  // past the anchor: the other side of it
  EXPECT_EQ((std::pair{s.First(), s.Last()}), (std::pair{1, 3}));
  s.ExtendTo(9, 5);  // outside the score: unchanged
  EXPECT_EQ(s.Count(), 3);
  s.MoveNext(5);
  EXPECT_EQ(s.Count(), 1);
  EXPECT_EQ(s.Index(), 2);
  s.ExtendNext(5);  // from the event a plain move reached
  EXPECT_EQ((std::pair{s.First(), s.Last()}), (std::pair{2, 3}));
  s.SelectAll(0);
  EXPECT_TRUE(s.IsEmpty());
}

TEST(PassageController, CopyPastesBetweenDocumentsAsScoreText) {
  Desk a, b;
  b.platform.clipboard = a.platform.clipboard;  // one desktop
  a.Enter({8, 10, 0, 12});
  a.document.Selection().SelectRange(2, 3, 4);
  a.passages.Copy();
  EXPECT_EQ(a.platform.ClipboardText().toStdString(),
            QString::fromUtf8(PassageText({NoteFields(10, 2), RestFields(2)})).toStdString());
  EXPECT_FALSE(a.platform.ClipboardText().contains(QStringLiteral("#pentara")));  // no score-wide line

  b.passages.Paste();  // nothing selected: at the end
  EXPECT_EQ(b.Keys(), (std::vector<int>{10, 0}));
  EXPECT_EQ(b.Range(), (std::pair{1, 2}));  // what was pasted is selected
  b.Enter({20});
  b.Select(3);
  b.passages.Paste();  // before the selection
  EXPECT_EQ(b.Keys(), (std::vector<int>{10, 0, 10, 0, 20}));
  b.document.Undo();
  EXPECT_EQ(b.Keys(), (std::vector<int>{10, 0, 20}));

  a.passages.Cut();
  EXPECT_EQ(a.Keys(), (std::vector<int>{8, 12}));
  a.document.Undo();
  EXPECT_EQ(a.Keys(), (std::vector<int>{8, 10, 0, 12}));
}

TEST(PassageController, PasteOfTextThatIsNoScoreSaysSoAndChangesNothing) {
  Desk d;
  d.Enter({8});
  d.platform.SetClipboardText(QStringLiteral("una lista della spesa"));
  d.passages.Paste();
  EXPECT_EQ(d.Keys(), std::vector<int>{8});
  ASSERT_EQ(d.platform.notices.size(), 1);
  EXPECT_EQ(d.platform.notices[0], QStringLiteral("Gli appunti non contengono note"));
  // Score text typed in a text editor, with LF line ends, pastes.
  d.platform.SetClipboardText(QString::fromUtf8(PassageText({NoteFields(13, 1)})).remove(QLatin1Char('\r')));
  d.passages.Paste();
  EXPECT_EQ(d.Keys(), (std::vector<int>{8, 13}));
}

TEST(PassageController, ChangesOfAPassageAreOneUndoStepEach) {
  Desk d;
  d.Enter({8, 0, 10, 12});
  const int before = d.document.UndoStack().count();
  d.document.Selection().SelectRange(1, 3, 4);
  ASSERT_TRUE(d.passages.SetNoteValue(4));
  EXPECT_EQ(d.Durations(), (std::vector<int>{4, 2, 4, 2}));  // the rest keeps its value
  EXPECT_EQ(d.Range(), (std::pair{1, 3}));                   // the passage stays selected
  ASSERT_TRUE(d.passages.StepSemitones(1));
  EXPECT_EQ(d.Keys(), (std::vector<int>{9, 0, 11, 12}));
  d.passages.ToggleDot();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.document.Store()[i].Extras.dots, 1);
  ASSERT_TRUE(d.passages.DeletePassage());
  EXPECT_EQ(d.Keys(), std::vector<int>{12});
  EXPECT_EQ(d.document.UndoStack().count(), before + 4);
  d.document.Undo();
  d.document.Undo();
  d.document.Undo();
  EXPECT_EQ(d.Keys(), (std::vector<int>{8, 0, 10, 12}));
  d.document.Undo();
  EXPECT_EQ(d.Durations(), (std::vector<int>{2, 2, 2, 2}));

  // A single event is left to the single-event paths; a step past E6 moves nothing.
  d.Select(4);
  EXPECT_FALSE(d.passages.SetNoteValue(0));
  d.Enter({36});
  d.document.Selection().SelectRange(4, 5, 5);
  const int count = d.document.UndoStack().count();
  EXPECT_TRUE(d.passages.StepSemitones(1));
  EXPECT_EQ(d.document.UndoStack().count(), count);
}

TEST(PassageController, APassageMovedBySemitonesIsSpelledByTheKeyAsASingleNoteIs) {
  // {key, alteration it is written with}; keys 17..21 are A4 B-flat4 B4 C5 C#5.
  using Spelled = std::pair<int, int>;
  struct Case {
    const char* what;
    int fifths;
    std::vector<Spelled> before;
    int step;
    std::vector<Spelled> after;
  };
  const Case cases[] = {
      {"F major, A B up: B flat, C", -1, {{17, 0}, {19, 0}}, 1, {{18, -1}, {20, 0}}},
      {"D major, A B up: A sharp, C", 2, {{17, 0}, {19, 0}}, 1, {{18, 1}, {20, 0}}},
      // The old spelling goes with the old pitch.
      {"C major, B flat C up: B, C sharp", 0, {{18, -1}, {20, 0}}, 1, {{19, 0}, {21, 1}}},
      {"F major, B flat C down: A, B", -1, {{18, -1}, {20, 0}}, -1, {{17, 0}, {19, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Desk d;
    ScoreProperties properties = d.document.Properties();
    properties.keyFifths = c.fifths;
    d.document.SetProperties(properties);
    for (const auto& [key, alter] : c.before) {
      ScoreFields fields = NoteFields(key, 2);
      fields.extras.spelled = alter != 0;
      fields.extras.alter = static_cast<int8_t>(alter);
      ASSERT_TRUE(
          d.document.Push(InsertEventCommand(d.document.Context(), d.document.Store().EventCount() + 1, fields)));
    }
    d.document.Selection().SelectRange(1, 2, 2);
    ASSERT_TRUE(d.passages.StepSemitones(c.step));
    std::vector<Spelled> after;
    for (const ScoreFields& f : EventsOf(d.document.Store())) {
      // Spelled as a note moved alone in this key, with no alteration left over.
      EventExtras alone;
      SpellByKey(alone, f[0], c.fifths);
      EXPECT_EQ(f.extras.spelled, alone.spelled) << "key " << f[0];
      EXPECT_EQ(f.extras.alter, alone.alter) << "key " << f[0];
      after.emplace_back(f[0], WrittenAlter(f[0], f.extras));
    }
    EXPECT_EQ(after, c.after);
  }
}

TEST(PassageController, TranspositionMovesNotesKeyAndWrapsAtTheEnds) {
  Desk d;
  d.Enter({8, 0, 33, 12});                                  // C4, rest, C#6, E4
  d.passages.Transpose(Interval{4, 7}, false, true, true);  // a fifth up, the whole score, with the key
  EXPECT_EQ(d.Keys(), (std::vector<int>{15, 0, 28, 19}));   // G#6 is above E6: G#5
  EXPECT_EQ(d.document.Properties().keyFifths, 1);
  ASSERT_EQ(d.platform.notices.size(), 1);
  EXPECT_EQ(d.platform.notices[0], QStringLiteral("1 nota spostata di un'ottava per restare nell'estensione"));
  d.document.Undo();  // notes and key in one step
  EXPECT_EQ(d.Keys(), (std::vector<int>{8, 0, 33, 12}));
  EXPECT_EQ(d.document.Properties().keyFifths, 0);

  d.document.Selection().SelectRange(1, 2, 4);
  d.passages.MoveOctave(false);
  EXPECT_EQ(d.Keys(), (std::vector<int>{20, 0, 33, 12}));
  d.Select(3);
  d.passages.MoveOctave(false);  // no octave above C#6: it stays, without a notice
  EXPECT_EQ(d.Keys(), (std::vector<int>{20, 0, 33, 12}));
  EXPECT_EQ(d.platform.notices.size(), 1);
  d.passages.MoveOctave(true);
  EXPECT_EQ(d.Keys(), (std::vector<int>{20, 0, 21, 12}));
}

TEST(PassageController, InsertModeToggles) {
  Desk d;
  std::vector<bool> told;
  d.passages.onInsertModeChanged = [&told](bool on) { told.push_back(on); };
  d.passages.ToggleInsertMode();
  EXPECT_TRUE(d.passages.InsertMode());
  d.passages.ToggleInsertMode();
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace pentara

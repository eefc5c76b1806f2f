// SPDX-License-Identifier: GPL-3.0-or-later
// Random edits on random scores. After every step the page shows exactly what the
// resulting event list shows when it is opened on a fresh page, saving and opening
// again gives the same events and pixels, and the selection mark is the only
// difference between the visible layer and the marker-free one. At the end of each
// sequence the events are entered key by key from an empty score, and that page
// must be the same too.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <random>

#include "app/MetreAndKeyEdits.h"
#include "edit/EventList.h"
#include "edit/KeyboardMap.h"
#include "model/Flags.h"
#include "model/MusicTables.h"
#include "render/SelectionMark.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

bool SameRows(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.bytesPerLine())) != 0) return false;
  }
  return true;
}

ScoreFields RandomEvent(std::mt19937& rng) {
  const int duration = std::uniform_int_distribution<int>(0, 4)(rng);
  if (std::uniform_int_distribution<int>(0, 4)(rng) == 0) return RestFields(duration);
  return NoteFields(std::uniform_int_distribution<int>(1, kKeyCount)(rng), duration);
}

// A point on the head of the event's glyph (or the middle of a rest).
QPoint PointOn(const ScoreEvent& e) {
  const int top = e.EventLineTop + e.EventNoteOffset;
  if (e.IsRest()) return {e.EventX + 4, top + 8};
  const int x = e.EventX + (e.EventSharp == 1 ? 10 : 0) + 4;
  return {x, top + (IsStemDownGlyph(e.EventGlyph) ? 2 : 20)};
}

class EditProperty : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    reference = MakeRecordingEditor(refPlatform, refMidi, BuiltinPicturesFromFiles(), refClock);
    ASSERT_TRUE(reference->StartEditor());
  }

  void OpenList(const EventList& events) {
    ScoreEventStore store;
    SetEvents(store, events);
    const QString path = dir.filePath("start.tvm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteScoreText(store));
    f.close();
    ASSERT_TRUE(editor->OpenScoreFile(path));
  }

  // Enters the events one by one with the selectors and keys, on an empty score.
  void EnterInOrder(Editor& target, const EventList& events) {
    refPlatform.answers = {false};
    target.NewScore();
    // The lists opened here state no metre: neither does the score they are entered into.
    ASSERT_TRUE(SetMetre(target.Document(), Metre{}, Fraction(0)));
    for (const ScoreFields& f : events) {
      if (IsRestFields(f)) {
        target.SelectRest(f[1]);
        target.InsertRest();
      } else {
        target.SelectNoteDuration(f[1]);
        target.PressKey(f[0]);
      }
    }
  }

  void ExpectSamePage(Editor& other, const char* what) {
    const ScoreEventStore& a = editor->Store();
    const ScoreEventStore& b = other.Store();
    ASSERT_EQ(EventsOf(a), EventsOf(b)) << what;
    for (int i = 1; i <= a.EventCount(); ++i) {
      ASSERT_EQ(a[i].EventX, b[i].EventX) << what << " event " << i;
      ASSERT_EQ(a[i].EventLineTop, b[i].EventLineTop) << what << " event " << i;
      ASSERT_EQ(a[i].EventNoteOffset, b[i].EventNoteOffset) << what << " event " << i;
    }
    // The marker-free layer of the edited page against the visible page drawn afresh.
    ASSERT_EQ(editor->Page().PageCount(), other.Page().PageCount()) << what;
    for (int p = 1; p <= other.Page().PageCount(); ++p)
      ASSERT_TRUE(SameRows(editor->Page().PageCopy(1, p), other.Page().PageCopy(3, p))) << what << " page " << p;
  }

  // The visible layer differs from the marker-free one only by blue pixels on the
  // selected glyph, and a selected glyph shows some.
  void ExpectSelectionMark() {
    const StaffPage& page = editor->Page();
    const int selected = editor->Edits().Selection().Index();
    std::vector<QRect> areas;
    if (selected != 0) {
      GlyphCache cache(&testing::LoadDataPicture);
      areas = EventGlyphAreas(editor->Store()[selected], cache, editor->Glyphs().SharpGlyph.size());
    }
    int blue = 0;
    for (int y = 0; y < page.PageCount() * StaffPage::kPageRows; ++y) {
      for (int x = 0; x < StaffPage::kFrameWidth; ++x) {
        const int shown = page.Layer(3).Point(x, y);
        if (shown == page.Layer(1).Point(x, y)) continue;
        ASSERT_EQ(shown, kSelectionColor) << x << "," << y;
        bool inside = false;
        for (const QRect& r : areas) inside = inside || r.contains(x, y);
        ASSERT_TRUE(inside) << "mark outside the selected glyph at " << x << "," << y;
        ++blue;
      }
    }
    if (selected != 0) {
      EXPECT_GT(blue, 0);
    }
  }

  FakePlatform refPlatform;
  FakePlayerClock refClock;
  MidiRecord refMidi;
  std::unique_ptr<Editor> reference;
  QTemporaryDir dir;
};

TEST_F(EditProperty, RandomEditsLeaveThePageOfTheirEventList) {
  int refused = 0;
  int steps = 0;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    EventList start;
    const int size = std::uniform_int_distribution<int>(0, seed == 4 ? 220 : 120)(rng);
    for (int i = 0; i < size; ++i) start.push_back(RandomEvent(rng));
    OpenList(start);
    editor->Edits().UndoStack().clear();  // each sequence undoes no further than its start

    // The undo history as the test keeps it: the lists after each recorded step.
    std::vector<EventList> history{EventsOf(editor->Store())};
    size_t at = 0;
    const auto recorded = [&] {
      const EventList now = EventsOf(editor->Store());
      if (now == history[at]) return;
      history.resize(at + 1);
      history.push_back(now);
      ++at;
    };

    for (int step = 0; step < 50; ++step, ++steps) {
      SCOPED_TRACE(step);
      const EventList before = EventsOf(editor->Store());
      const int count = editor->Store().EventCount();
      const int noticesBefore = static_cast<int>(platform.notices.size());
      const int op = std::uniform_int_distribution<int>(0, 9)(rng);
      EventList expected = before;
      bool changes = true;
      // Select a random event by clicking its glyph, for the operations at a selection.
      int selected = 0;
      if (op <= 5 && count > 0) {
        selected = std::uniform_int_distribution<int>(1, count)(rng);
        const QPoint p = PointOn(editor->Store()[selected]);
        editor->Edits().ClickPage(p.x(), p.y());
        ASSERT_EQ(editor->Edits().Selection().Index(), selected);
      }
      const ScoreFields fresh = RandomEvent(rng);
      const auto at0 = [&](int i) { return expected.begin() + (i - 1); };
      // Two of the branches change nothing, for different reasons.
      if (selected == 0 && op <= 5) {  // NOLINT(bugprone-branch-clone)
        changes = false;
      } else if (op == 0) {  // a piano key replaces the pitch; a rest becomes a note
        const int key = std::uniform_int_distribution<int>(1, kKeyCount)(rng);
        editor->PressKey(key);
        expected[static_cast<size_t>(selected - 1)] = NoteFields(key, before[static_cast<size_t>(selected - 1)][1]);
      } else if (op == 1) {  // a value selector
        const ScoreFields& e = before[static_cast<size_t>(selected - 1)];
        if (IsRestFields(e)) {
          editor->SelectRest(fresh[1]);
          expected[static_cast<size_t>(selected - 1)] = RestFields(fresh[1]);
        } else {
          editor->SelectNoteDuration(fresh[1]);
          expected[static_cast<size_t>(selected - 1)] = NoteFields(e[0], fresh[1]);
        }
      } else if (op == 2) {  // insert before the selection
        if (IsRestFields(fresh)) {
          editor->SelectRest(fresh[1]);
          // The selector changed a selected rest's value first.
          if (IsRestFields(before[static_cast<size_t>(selected - 1)])) {
            expected[static_cast<size_t>(selected - 1)] = RestFields(fresh[1]);
            recorded();
          }
          const EventList between = EventsOf(editor->Store());
          editor->InsertRest();
          expected = between;
          expected.insert(at0(selected), fresh);
        } else {
          editor->Edits().HandleKey({KeyAction::NoteValue, fresh[1]});
          if (!IsRestFields(before[static_cast<size_t>(selected - 1)])) {
            expected[static_cast<size_t>(selected - 1)] =
                NoteFields(before[static_cast<size_t>(selected - 1)][0], fresh[1]);
            recorded();
          }
          const EventList between = EventsOf(editor->Store());
          editor->Edits().InsertKey(fresh[0]);
          expected = between;
          expected.insert(at0(selected), fresh);
        }
      } else if (op == 3) {  // delete the selected event
        editor->DeleteLastEvent();
        expected.erase(at0(selected));
        ASSERT_EQ(editor->Edits().Selection().Index(), selected <= count - 1 ? selected : 0);
      } else if (op == 4 || op == 5) {  // a semitone up or down
        const int step1 = op == 4 ? 1 : -1;
        editor->Edits().HandleKey({op == 4 ? KeyAction::SemitoneUp : KeyAction::SemitoneDown});
        const ScoreFields& e = before[static_cast<size_t>(selected - 1)];
        if (!IsRestFields(e) && IsValidKey(e[0] + step1)) {
          expected[static_cast<size_t>(selected - 1)] = NoteFields(e[0] + step1, e[1]);
        }
      } else if (op == 6) {  // undo
        editor->Edits().Undo();
        if (at > 0) --at;
        expected = history[at];
      } else if (op == 7) {  // redo
        editor->Edits().Redo();
        if (at + 1 < history.size()) ++at;
        expected = history[at];
      } else if (count > 280) {
        changes = false;  // entry at the end would soon find the page full
      } else {            // entry at the end, nothing selected
        editor->Edits().HandleKey({KeyAction::ClearSelection});
        // Every other time with the values the selectors hold since earlier steps.
        const bool keepValues = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        ScoreFields entered = fresh;
        if (IsRestFields(fresh)) {
          if (keepValues) {
            entered = RestFields(editor->Entry().SelectedRestDuration);
          } else {
            editor->SelectRest(fresh[1]);
          }
          editor->InsertRest();
        } else {
          if (keepValues) {
            entered = NoteFields(fresh[0], editor->Entry().SelectedDuration);
          } else {
            editor->SelectNoteDuration(fresh[1]);
          }
          editor->PressKey(fresh[0]);
        }
        expected.push_back(entered);
      }

      const bool wasRefused = static_cast<int>(platform.notices.size()) > noticesBefore;
      if (wasRefused) {
        // Only a store that cannot take the change refuses it.
        ASSERT_TRUE(platform.notices.back().startsWith("Partitura completa"));
        ++refused;
        EXPECT_GT(expected.size(), static_cast<size_t>(ScoreEventStore::kCapacity));
        expected = EventsOf(editor->Store());
      }
      ASSERT_EQ(EventsOf(editor->Store()), expected);
      if (changes && op != 6 && op != 7) recorded();

      // Saving and opening again: the same events and pixels.
      const QString saved = dir.filePath("step.tvm");
      platform.saveFiles = {saved};
      platform.answers = {true};  // replace the step before
      editor->SaveAsCommand();
      ASSERT_EQ(editor->Store().Modified, 0);
      ASSERT_TRUE(reference->OpenScoreFile(saved));
      ExpectSamePage(*reference, "reopened");
      ExpectSelectionMark();
    }
    // Entered key by key from an empty score, the page is the same.
    EnterInOrder(*reference, EventsOf(editor->Store()));
    ExpectSamePage(*reference, "entered in order");
  }
  EXPECT_GT(steps, 150);
  RecordProperty("refused", refused);
}

}  // namespace
}  // namespace pentara::testing

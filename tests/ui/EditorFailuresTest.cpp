// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor does when a picture cannot be read or the score is full.
#include <gtest/gtest.h>

#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

// The tests make pictures unloadable or fill the score, then check that the editor refuses with a
// notice and leaves everything else alone. Start-up is tested on editors built for each case, the
// rest on the fixture's running editor. Those tests first enter a note that succeeds and record
// the page, so that a refused entry can be compared with a known state. The opener here hands back
// an empty output pointer, which lets an editor be built without a MIDI device.
MidiPort::Opener SilentOpener() {
  return [] { return MidiOpenResult(std::unique_ptr<MidiOutput>()); };
}

TEST(EditorStartup, MissingPicturesStopStartUpWithAMessageNamingThem) {
  struct Case {
    const char* dataFolder;
    const char* unloadable;
    const char* named;
  };
  const Case cases[] = {
      {"/nonexistent/Disegno-Note", "", "Rigo-01.gif"},
      {PENTARA_DATA_DIR, "Rigo-01.gif", "Rigo-01.gif"},
      {PENTARA_DATA_DIR, "Pausa-03.bmp", "Pausa-03.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // A new platform for each case, so that the single notice expected below can only come from
    // this start-up.
    FakePlatform platform;
    platform.unloadablePictures << c.unloadable;
    Editor editor(platform, SilentOpener(), QString::fromLatin1(c.dataFolder), QString(), BuiltinPicturesFromFiles());
    EXPECT_FALSE(editor.StartEditor());
    // Start-up gives one notice even when the whole folder is missing: it names the first picture
    // and does not list the others.
    ASSERT_EQ(platform.notices.size(), 1);
    EXPECT_TRUE(platform.notices[0].contains(c.named));
    EXPECT_TRUE(platform.notices[0].contains(QString::fromLatin1(c.dataFolder)));
  }
}

using EditorFailures = EditorTest;

TEST_F(EditorFailures, AGlyphThatCannotBeLoadedStoresNothingAndChangesNothing) {
  editor->PressKey(8);
  const QImage page = editor->Page().VisiblePage(1).copy();
  const int cursor = editor->Page().state.CursorX;
  // Cleared by hand after the first note, so that a refused key which still marked the score as
  // modified would show.
  editor->Store().Modified = 0;
  // Refused only from here on, after the editor has started and drawn its first note.
  platform.unloadablePictures << "Nota-c-03.bmp"
                              << "Nota-d-05.bmp"
                              << "Pausa-05.bmp";

  editor->PressKey(25);  // needs the stem-down quarter note
  EXPECT_EQ(editor->Store().EventCount(), 1);
  EXPECT_EQ(editor->Store().Modified, 0);
  EXPECT_EQ(editor->Page().state.CursorX, cursor);
  EXPECT_EQ(editor->Page().VisiblePage(1), page);
  EXPECT_EQ(midi.messages.size(), 2u);  // only the first note sounded

  editor->SelectNoteDuration(4);
  editor->SelectRest(0);
  // Both selectors stay at 2, with the highlight and the rest offset that belong to it: a failed
  // choice must not leave them half changed.
  EXPECT_EQ(editor->Entry().NoteSelectorIndex, 2);
  EXPECT_EQ(editor->NoteSelectorColor(2), kHighlightColor);
  EXPECT_EQ(editor->Entry().RestSelectorIndex, 2);
  EXPECT_EQ(editor->Entry().CurrentRestOffset, 7);
  ASSERT_EQ(platform.notices.size(), 3);
  EXPECT_TRUE(platform.notices[0].contains("Nota-c-03.bmp"));
  EXPECT_TRUE(platform.notices[1].contains("Nota-d-05.bmp"));
  EXPECT_TRUE(platform.notices[2].contains("Pausa-05.bmp"));

  editor->PressKey(10);  // other glyphs still work
  EXPECT_EQ(editor->Store().EventCount(), 2);
}

TEST_F(EditorFailures, AFullScoreRefusesNotesAndRestsWithANotice) {
  // The store is filled directly with rests up to one below its capacity, which avoids drawing and
  // sounding thousands of entries.
  ScoreEventStore& store = editor->Store();
  while (store.EventCount() < ScoreEventStore::kCapacity - 1) store.AppendEvent(0, 2, 0, 7, 0, 2);
  editor->Page().state.LineTop = 35;  // keep the page open for the test
  editor->PressKey(8);                // the 5000th event is taken
  EXPECT_EQ(store.EventCount(), ScoreEventStore::kCapacity);
  // The Note Off has to be sent before the messages are cleared, or it could arrive later and make
  // the silence check below fail.
  Advance(1000);  // its sound ends
  midi.messages.clear();
  const QImage page = editor->Page().VisiblePage(1).copy();

  editor->PressKey(10);
  editor->InsertRest();
  EXPECT_EQ(store.EventCount(), ScoreEventStore::kCapacity);
  EXPECT_TRUE(midi.messages.empty());
  EXPECT_EQ(editor->Page().VisiblePage(1), page);
  // One notice for the note and one for the rest, with the same text.
  ASSERT_EQ(platform.notices.size(), 2);
  EXPECT_TRUE(platform.notices[0].startsWith("Partitura completa"));
  EXPECT_EQ(platform.notices[1], platform.notices[0]);
}

}  // namespace
}  // namespace pentara::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Entries clicked in quick succession are taken in the order they were clicked:
// notes, rests, deletions and selectors alike. Each is stored and drawn when it
// arrives; its sound is a preview that the next note cuts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "render/PagePrinting.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

constexpr int kWhole = 4, kHalf = 3;

// Without a metre, so that no note is split at a bar line and the glyphs follow
// each other 18 px apart.
class EntryOrderTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartWithoutMetre(*editor);
  }
  std::vector<int> StoredKeys() const {
    std::vector<int> keys;
    for (int i = 1; i <= editor->Store().EventCount(); ++i) keys.push_back(editor->Store()[i].EventKey);
    return keys;
  }
  std::vector<int> StoredDurations() const {
    std::vector<int> durations;
    for (int i = 1; i <= editor->Store().EventCount(); ++i) durations.push_back(editor->Store()[i].EventDuration);
    return durations;
  }
  // Note On and Note Off note numbers in the order they were sent.
  std::vector<int> Sounded() const {
    std::vector<int> notes;
    for (const MidiMessage& m : midi.messages) notes.push_back((m.status == 0x91 ? 1 : -1) * m.data1);
    return notes;
  }
  // The page of the score as saved and drawn again (what --export-page gives).
  QByteArray PageOfSavedScore() {
    QTemporaryDir dir;
    const QString path = dir.filePath("song.tvm");
    platform.saveFiles = {path};
    editor->SaveCommand();
    const Result<ScoreReadResult> read = ReadScoreFile(path);
    if (!read) {
      ADD_FAILURE() << read.reason().toStdString();
      return {};
    }
    FakePlatform quiet;
    FakePlayerClock quietClock;
    MidiRecord silent;
    auto drawn = MakeRecordingEditor(quiet, silent, BuiltinPicturesFromFiles(), quietClock);
    if (!drawn->StartEditor()) return {};
    drawn->ShowScore(read.value(), path);
    return PagePngBytes(drawn->Page());
  }
};

TEST_F(EntryOrderTest, NotesRestAndDeletionClickedWhileNotesSoundComeInClickOrder) {
  // Keys 8, 10, 12, 13 as whole notes, then the half-note selector and keys 15,
  // 17, 19 as quick half notes, then a rest and a deletion, all clicked before
  // the first whole note's value has passed.
  editor->SelectNoteDuration(kWhole);
  for (int key : {8, 10, 12, 13}) editor->PressKey(key);
  editor->SelectNoteDuration(kHalf);
  for (int key : {15, 17, 19}) editor->PressKey(key);
  editor->InsertRest();
  editor->DeleteLastEvent();
  Settle();

  // The rest came last and the deletion removed it again.
  EXPECT_EQ(StoredKeys(), (std::vector<int>{8, 10, 12, 13, 15, 17, 19}));
  EXPECT_EQ(StoredDurations(), (std::vector<int>{kWhole, kWhole, kWhole, kWhole, kHalf, kHalf, kHalf}));
  for (int i = 1; i <= editor->Store().EventCount(); ++i) EXPECT_EQ(editor->Store()[i].EventX, 40 + 18 * (i - 1)) << i;
  EXPECT_EQ(editor->Page().state.CursorX, 40 + 18 * 7);
  // Each note sounds once, cut by the next; the last one sounds its value.
  Advance(640);
  EXPECT_EQ(Sounded(), (std::vector<int>{60, -60, 62, -62, 64, -64, 65, -65, 67, -67, 69, -69, 71, -71}));
  for (size_t i = 0; i + 1 < midi.messages.size(); ++i) EXPECT_EQ(midi.messages[i].atMs, 0) << i;
  EXPECT_EQ(midi.messages.back().atMs, 640);
  EXPECT_EQ(PagePngBytes(editor->Page()), PageOfSavedScore());
}

TEST_F(EntryOrderTest, DeletionClickedWhileASharpWholeNoteSoundsRemovesThatNote) {
  // A note before it, so that the page shows which note the deletion took.
  editor->PressKey(1);
  editor->SelectNoteDuration(kWhole);
  Advance(1000);
  midi.messages.clear();
  // Key 2 (F#3, drawn with a sharp) sounds; "Cancella nota" and then key 5 are
  // clicked meanwhile.
  editor->PressKey(2);
  Advance(300);
  editor->DeleteLastEvent();
  editor->PressKey(5);
  Advance(1280);

  ASSERT_EQ(StoredKeys(), (std::vector<int>{1, 5}));
  EXPECT_EQ(StoredDurations(), (std::vector<int>{2, kWhole}));
  EXPECT_EQ(editor->Store()[2].EventX, 58) << "the new note takes the deleted note's place";
  EXPECT_EQ(editor->Store()[2].EventSharp, 0);
  EXPECT_EQ(Sounded(), (std::vector<int>{54, -54, 57, -57}));
  // Nothing of the sharp note is left on the page: it equals the saved score drawn again.
  EXPECT_EQ(PagePngBytes(editor->Page()), PageOfSavedScore());
}

}  // namespace
}  // namespace pentara::testing

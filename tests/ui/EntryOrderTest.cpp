// SPDX-License-Identifier: GPL-3.0-or-later
// Entries clicked while an earlier entry still runs (its yields let the clicks
// in) are taken in the order they were clicked: notes, rests, deletions and
// selectors alike, each after the previous one has finished sounding.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "render/PagePrinting.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

constexpr int kWhole = 4, kHalf = 3;

class EntryOrderTest : public EditorTest {
 protected:
  // Each yield of the editor handles the next click of the script, as the window
  // handles a click that arrived while a note sounded; yields after the script
  // handle nothing.
  void ClickDuringYields(std::vector<std::function<void()>> clicks) {
    for (auto& click : clicks) platform.yieldActions.push_back(std::move(click));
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
    MidiRecord silent;
    auto drawn = MakeRecordingEditor(quiet, silent, BuiltinPicturesFromFiles());
    if (!drawn->StartEditor()) return {};
    drawn->ShowScore(read.value(), path);
    return PagePngBytes(drawn->Page());
  }
};

TEST_F(EntryOrderTest, NotesRestAndDeletionClickedWhileNotesSoundComeInClickOrder) {
  editor->SelectNoteDuration(kWhole);
  // Keys 8, 10, 12, 13 as whole notes, each clicked while the one before still
  // runs, then the half-note selector and keys 15, 17, 19 as quick half notes,
  // then a rest and a deletion: every click lands in a yield of a running entry.
  ClickDuringYields({
      [&] { editor->PressKey(10); },
      [&] { editor->PressKey(12); },
      [&] { editor->PressKey(13); },
      [&] { editor->SelectNoteDuration(kHalf); },
      [&] { editor->PressKey(15); },
      [&] { editor->PressKey(17); },
      [&] { editor->PressKey(19); },
      [&] { editor->InsertRest(); },
      [&] { editor->DeleteLastEvent(); },
  });
  editor->PressKey(8);
  EXPECT_FALSE(editor->Entries().IsBusy());
  EXPECT_EQ(editor->Entries().Pending(), 0);

  // The rest came last and the deletion removed it again.
  EXPECT_EQ(StoredKeys(), (std::vector<int>{8, 10, 12, 13, 15, 17, 19}));
  EXPECT_EQ(StoredDurations(), (std::vector<int>{kWhole, kWhole, kWhole, kWhole, kHalf, kHalf, kHalf}));
  for (int i = 1; i <= editor->Store().EventCount(); ++i) EXPECT_EQ(editor->Store()[i].EventX, 40 + 18 * (i - 1)) << i;
  EXPECT_EQ(editor->Page().state.CursorX, 40 + 18 * 7);
  // Each note sounds its whole value before the next one starts.
  EXPECT_EQ(Sounded(), (std::vector<int>{60, -60, 62, -62, 64, -64, 65, -65, 67, -67, 69, -69, 71, -71}));
  const std::vector<int> lengths = {1280, 1280, 1280, 1280, 640, 640, 640};
  for (size_t i = 0; i < lengths.size(); ++i)
    EXPECT_EQ(midi.messages[2 * i + 1].atMs - midi.messages[2 * i].atMs, lengths[i]) << i;
  for (size_t i = 1; i < lengths.size(); ++i)
    EXPECT_GE(midi.messages[2 * i].atMs, midi.messages[2 * i - 1].atMs) << "note " << i << " started early";
  EXPECT_EQ(PagePngBytes(editor->Page()), PageOfSavedScore());
}

TEST_F(EntryOrderTest, DeletionClickedWhileASharpWholeNoteSoundsRemovesThatNote) {
  // A note before it, so that the page shows which note the deletion took.
  editor->PressKey(1);
  editor->SelectNoteDuration(kWhole);
  midi.messages.clear();
  // Key 2 (F#3, drawn with a sharp) sounds; "Cancella nota" and then key 5 are
  // clicked meanwhile.
  ClickDuringYields({nullptr, [&] { editor->DeleteLastEvent(); }, [&] { editor->PressKey(5); }});
  editor->PressKey(2);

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

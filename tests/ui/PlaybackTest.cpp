// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through the recording output, with the player on the fake clock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/PropertiesForm.h"
#include "render/PlayMarker.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

class Playback : public EditorTest {
 protected:
  // Lets the previews of the entered notes end, then forgets what they sent.
  void Quiet() {
    Advance(2000);
    midi.messages.clear();
  }
  // Green pixels of the marker column beside the note at `x`.
  int Marker(int x) const {
    int n = 0;
    const auto& layer = editor->Page().Layer(3);
    for (int y = 0; y < layer.Height(); ++y)
      if (layer.Point(x + 3, y) == kMarkerColor || layer.Point(x + 5, y) == kMarkerColor) ++n;
    return n;
  }
  bool PagesAgree() const { return editor->Page().Layer(1).PageImage(1) == editor->Page().Layer(3).PageImage(1); }
};

TEST_F(Playback, SoundsNotesKeepsRestsSilentAndMarksEachNoteWhileItSounds) {
  // Without a metre the whole note stays one note, and no time signature comes first.
  StartWithoutMetre(*editor);
  editor->PressKey(1);   // quarter note, x 40
  editor->InsertRest();  // quarter rest, x 58
  editor->SelectNoteDuration(4);
  editor->PressKey(36);  // whole note, x 76
  editor->SelectNoteDuration(2);
  Quiet();
  const long long t0 = clock.ms;

  editor->PlayScore();
  Settle();
  // A playback strikes at the score's velocity: mezzo forte unless the properties say otherwise.
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{{0, 0x91, 53, 80}}));
  EXPECT_GT(Marker(40), 0);
  Advance(320);  // the rest
  EXPECT_EQ(midi.messages.size(), 2u);
  EXPECT_EQ(Marker(40), 0);
  Advance(320);               // the whole note
  EXPECT_EQ(Marker(76), 76);  // rows LineTop - 15 .. LineTop + 60
  Advance(1280);
  const std::vector<MidiMessage> expected = {{0, 0x91, 53, 80}, {0, 0x81, 53, 0}, {0, 0x91, 88, 80}, {0, 0x81, 88, 0}};
  ASSERT_EQ(midi.messages, expected);
  // Event k starts at the start plus the values before it.
  const std::vector<long long> at = {0, 320, 640, 1920};
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(midi.messages[i].atMs - t0, at[i]) << i;
  EXPECT_FALSE(editor->IsPlaying());
  EXPECT_TRUE(PagesAgree());
  // Playback leaves the selection alone: the next note is a quarter note.
  editor->PressKey(8);
  EXPECT_EQ(editor->Store()[editor->Store().EventCount()].EventDuration, 2);
}

TEST_F(Playback, StopSilencesTheSoundingNoteAtOnceAndClearsTheMarker) {
  for (int i = 0; i < 10; ++i) editor->PressKey(8 + i);
  Quiet();
  editor->PlayScore();
  Advance(2 * 320 + 100);  // inside the third note
  editor->StopPlayback();
  ASSERT_EQ(midi.messages.size(), 6u);
  EXPECT_EQ(midi.messages[5], (MidiMessage{0, 0x81, 62, 0}));
  EXPECT_EQ(midi.messages[5].atMs, clock.ms);  // sent before StopPlayback returned
  EXPECT_TRUE(PagesAgree());
  Advance(5000);
  EXPECT_EQ(midi.messages.size(), 6u);
  EXPECT_TRUE(PagesAgree());

  // "Stop" while idle does not keep the next playback from playing everything.
  editor->StopPlayback();
  midi.messages.clear();
  editor->PlayScore();
  Advance(10 * 320);
  EXPECT_EQ(midi.messages.size(), 20u);
}

TEST_F(Playback, EmptyScoreAndRestsOnlySoundNothing) {
  editor->PlayScore();
  Settle();
  EXPECT_FALSE(editor->IsPlaying());
  editor->SelectRest(0);
  editor->InsertRest();
  editor->InsertRest();
  editor->PlayScore();
  Advance(80);
  EXPECT_TRUE(editor->IsPlaying());
  Advance(80);
  EXPECT_FALSE(editor->IsPlaying());
  EXPECT_TRUE(midi.messages.empty());
}

TEST_F(Playback, SecondStartDuringAPlaybackIsIgnored) {
  EnterKeys({8, 10});
  Quiet();
  editor->PlayScore();
  Advance(100);
  editor->PlayScore();  // "Ascolta" clicked while playing
  Advance(1000);
  EXPECT_EQ(midi.messages.size(), 4u);
}

// An edit during a playback stops it first: the sounding note ends when the edit
// is made, nothing more is played, and the edit is applied.
TEST_F(Playback, AnEditStopsThePlaybackFirst) {
  struct Case {
    const char* name;
    std::function<void(Editor&)> edit;
    int eventsAfter;
  };
  const std::vector<Case> cases = {
      {"undo", [](Editor& e) { e.Edits().Undo(); }, 2},
      {"deletion", [](Editor& e) { e.DeleteLastEvent(); }, 2},
      {"a note entered", [](Editor& e) { e.PressKey(20); }, 4},
      {"a rest entered", [](Editor& e) { e.InsertRest(); }, 4},
      {"a semitone up at the selection",
       [](Editor& e) {
         e.Edits().HandleKey({KeyAction::SemitoneUp, 0, false, false});
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.answers = {false};
    editor->NewScore();
    EnterKeys({8, 10, 12});
    Quiet();
    if (std::string(c.name).find("selection") != std::string::npos)
      editor->Edits().HandleKey({KeyAction::SelectFirst, 0, false, false});
    editor->PlayScore();
    Advance(100);
    c.edit(*editor);
    EXPECT_FALSE(editor->IsPlaying());
    ASSERT_GE(midi.messages.size(), 2u);
    EXPECT_EQ(midi.messages[0], (MidiMessage{0, 0x91, 60, 80}));
    EXPECT_EQ(midi.messages[1], (MidiMessage{0, 0x81, 60, 0}));
    EXPECT_EQ(midi.messages[1].atMs, clock.ms);
    Advance(5000);
    // At most the edit's own preview follows.
    EXPECT_LE(midi.messages.size(), 4u);
    EXPECT_EQ(editor->Store().EventCount(), c.eventsAfter);
    editor->Edits().HandleKey({KeyAction::ClearSelection, 0, false, false});
    EXPECT_TRUE(PagesAgree());
  }
}

// "Conteggio iniziale", "Ripeti selezione" and the speed, as the menu sets them.
TEST_F(Playback, PracticeCountsInLoopsAndSlowsDown) {
  editor->PressKey(1);  // two quarter notes
  editor->PressKey(3);
  Quiet();
  editor->Practice().SetCountIn(true);
  editor->Practice().SetLoop(true);
  editor->Practice().SetSpeedPercent(50);  // 640 ms a quarter
  const long long t0 = clock.ms;
  editor->PlayScore();
  Settle();
  for (long long t = 10; t < 4 * 640 + 4 * 640; t += 10) Advance(10);  // the count-in, then two passes
  std::vector<std::pair<int, long long>> ons;
  for (const MidiMessage& m : midi.messages)
    if ((m.status & 0xF0) == 0x90) ons.emplace_back(m.status == 0x99 ? -m.data1 : m.data1, m.atMs - t0);
  const std::vector<std::pair<int, long long>> expected = {
      {-76, 0},   {-77, 640}, {-77, 1280}, {-77, 1920},  // clicks on channel 10
      {53, 2560}, {55, 3200}, {53, 3840},  {55, 4480}};  // the passage, twice
  EXPECT_EQ(ons, expected);
  EXPECT_TRUE(editor->IsPlaying());  // until Stop
  editor->StopPlayback();
  EXPECT_FALSE(editor->IsPlaying());
  // The speed stays within 25..150 %.
  editor->Practice().SetSpeedPercent(10);
  EXPECT_EQ(editor->Practice().SpeedPercent(), 25);
  editor->Practice().SetSpeedPercent(400);
  EXPECT_EQ(editor->Practice().SpeedPercent(), 150);
}

// "Ripeti selezione" with a passage selected plays it from its first event to
// its last, whichever end was selected last, pass after pass without a gap
// until Stop. Without the loop the playback starts at the selected end and runs
// to the end of the score.
TEST_F(Playback, ALoopPlaysTheSelectedPassageUntilStop) {
  EnterKeys({1, 3, 5, 6});  // MIDI 53 55 57 58
  editor->Edits().Passages().ExtendTo(3);
  editor->Edits().Passages().ExtendTo(2);  // Shift+click back: events 2..3, the index at 2
  Quiet();
  auto onsets = [this](long long t0) {
    std::vector<std::pair<int, long long>> ons;
    for (const MidiMessage& m : midi.messages)
      if ((m.status & 0xF0) == 0x90) ons.emplace_back(m.data1, m.atMs - t0);
    return ons;
  };
  editor->Practice().SetLoop(true);
  long long t0 = clock.ms;
  editor->PlayScore();
  Settle();
  for (long long t = 10; t < 20 * 2 * 320; t += 10) Advance(10);  // twenty passes
  std::vector<std::pair<int, long long>> expected;
  for (int pass = 0; pass < 20; ++pass) {
    expected.emplace_back(55, pass * 640);
    expected.emplace_back(57, pass * 640 + 320);
  }
  EXPECT_EQ(onsets(t0), expected);
  EXPECT_TRUE(editor->IsPlaying());
  editor->StopPlayback();
  EXPECT_FALSE(editor->IsPlaying());

  editor->Practice().SetLoop(false);
  Quiet();
  t0 = clock.ms;
  editor->PlayScore();
  Settle();
  for (long long t = 10; t < 4 * 320; t += 10) Advance(10);
  EXPECT_EQ(onsets(t0), (std::vector<std::pair<int, long long>>{{55, 0}, {57, 320}, {58, 640}}));
  EXPECT_FALSE(editor->IsPlaying());
}

// "Partitura ▸ Proprietà...": one undoable change; the playback follows its
// tempo and dynamic, the live channel its instrument.
TEST_F(Playback, PropertiesAreOneUndoableChangeThePlaybackFollows) {
  editor->PressKey(1);
  Quiet();
  const ScoreProperties before = editor->Document().Properties();
  PropertiesForm form = FormOf(before);
  EXPECT_EQ(form.dynamic, 4);  // mf
  EXPECT_EQ(form.tempo, 187.5);
  form.title = QStringLiteral("Aria");
  form.composer = QStringLiteral("Anonimo");
  form.tempo = 120;   // 500 ms a quarter
  form.program = 40;  // violin
  form.dynamic = 6;   // ff
  const int undoBefore = editor->Document().UndoStack().count();
  ApplyPropertiesForm(*editor, form);
  EXPECT_EQ(editor->Document().UndoStack().count(), undoBefore + 1);
  const ScoreProperties& p = editor->Document().Properties();
  EXPECT_EQ(p.title, "Aria");
  EXPECT_EQ(p.composer, "Anonimo");
  EXPECT_EQ(p.tempo, 120);
  EXPECT_EQ(p.velocity, 112);
  ASSERT_EQ(midi.messages.size(), 1u);
  EXPECT_EQ(midi.messages[0], (MidiMessage{0, 0xC1, 40, 0}));
  const long long t0 = clock.ms;
  editor->PlayScore();
  Settle();
  Advance(500);
  ASSERT_EQ(midi.messages.size(), 3u);
  EXPECT_EQ(midi.messages[1], (MidiMessage{0, 0x91, 53, 112}));
  EXPECT_EQ(midi.messages[2].atMs - t0, 500);
  // Unchanged values make no command; Undo takes back all of them at once.
  ApplyPropertiesForm(*editor, FormOf(editor->Document().Properties()));
  EXPECT_EQ(editor->Document().UndoStack().count(), undoBefore + 1);
  editor->Document().Undo();
  EXPECT_EQ(editor->Document().Properties(), before);
  EXPECT_EQ(midi.messages.back(), (MidiMessage{0, 0xC1, 0, 0}));
  // A tempo with decimals is kept to the hundredth.
  form = FormOf(editor->Document().Properties());
  form.tempo = 84.504;
  ApplyPropertiesForm(*editor, form);
  EXPECT_EQ(editor->Document().Properties().tempo, 84.5);
  EXPECT_EQ(FormOf(editor->Document().Properties()).tempo, 84.5);
}

// The tempo chosen in the properties is marked over the first staff at once,
// and an undo takes the mark away again.
TEST_F(Playback, TheTempoMarkFollowsThePropertiesOnThePage) {
  editor->PressKey(1);
  auto inked = [this] {
    int n = 0;
    const auto& layer = editor->Page().Layer(3);
    for (int y = 35 - 24; y < 35 - 12; ++y)
      for (int x = 2; x < 40; ++x) n += layer.Point(x, y) == 0;
    return n;
  };
  EXPECT_EQ(inked(), 0);
  PropertiesForm form = FormOf(editor->Document().Properties());
  form.tempo = 120;
  ApplyPropertiesForm(*editor, form);
  EXPECT_GT(inked(), 20);
  EXPECT_TRUE(PagesAgree());
  editor->Document().Undo();
  EXPECT_EQ(inked(), 0);
}

TEST_F(Playback, ClosingDuringANoteSendsItsNoteOff) {
  editor->PressKey(20);
  Quiet();
  editor->PlayScore();
  Advance(100);
  EXPECT_THROW(editor->CloseEditor(), ProgramEnded);
  ASSERT_EQ(midi.messages.size(), 2u);
  EXPECT_EQ(midi.messages[1], (MidiMessage{0, 0x81, 72, 0}));
  EXPECT_TRUE(midi.closed);
}

}  // namespace
}  // namespace pentara::testing

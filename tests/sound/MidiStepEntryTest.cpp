// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "sound/MidiStepEntry.h"

namespace pentara {
namespace {

// Checks how incoming MIDI messages turn into requests to light, unlight and enter keys, with the
// time set by hand. RunScript() feeds a script to a new MidiStepEntry, messages through Receive()
// and bare times through Poll(), and joins the requests into one text to compare with the expected
// one. The remaining tests call KeyForNote(), Deadline() and Reset() directly, for what the
// scripts do not show.
Clock::time_point At(long long ms) { return Clock::time_point{} + std::chrono::milliseconds(ms); }

// One step of a script: a message arriving at `ms` (its bytes), or, with no bytes,
// a Poll with the clock at `ms`.
struct Step {
  long long ms;
  std::vector<int> bytes;
};

// The channel counts from 0 and is added to the status byte, so channel 9 gives 0x99.
Step On(long long ms, int note, int velocity = 100, int channel = 0) { return {ms, {0x90 + channel, note, velocity}}; }
Step Off(long long ms, int note) { return {ms, {0x80, note, 0}}; }
Step Poll(long long ms) { return {ms, {}}; }

// Gives the words used in the expected texts, flags last and in a fixed order: an entered key 27
// with both flags set reads "enter 27 moved announce".
QString Text(const MidiEntryRequest& r) {
  QString text;
  switch (r.kind) {
    case MidiEntryRequest::Kind::EnterNote:
      text = "enter";
      break;
    case MidiEntryRequest::Kind::LightKey:
      text = "light";
      break;
    case MidiEntryRequest::Kind::UnlightKey:
      text = "unlight";
      break;
  }
  text += " " + QString::number(r.key);
  if (r.movedIntoRange) text += " moved";
  if (r.announceMove) text += " announce";
  return text;
}

// Runs the script with a fake clock and gives every request in order.
QString RunScript(const std::vector<Step>& steps) {
  long long nowMs = 0;
  // The clock reads nowMs by reference, so the variable is declared before the entry and outlives
  // it.
  MidiStepEntry entry([&nowMs] { return At(nowMs); });
  QStringList out;
  for (const Step& step : steps) {
    // Set before either call, so that the clock and the arrival time of a message agree.
    nowMs = step.ms;
    std::vector<MidiEntryRequest> requests;
    if (step.bytes.empty()) {
      requests = entry.Poll();
    } else {
      MidiInMessage m;
      // Messages shorter than three bytes are real input too: 0xF8 has one and 0xC0 two. The size
      // tells how many count; the data bytes not given keep their initial values.
      m.size = static_cast<uint8_t>(step.bytes.size());
      m.status = static_cast<uint8_t>(step.bytes[0]);
      if (step.bytes.size() > 1) m.data1 = static_cast<uint8_t>(step.bytes[1]);
      if (step.bytes.size() > 2) m.data2 = static_cast<uint8_t>(step.bytes[2]);
      m.arrived = At(step.ms);
      requests = entry.Receive(m);
    }
    for (const MidiEntryRequest& r : requests) out << Text(r);
  }
  return out.join(", ");
}

// The expected text is the complete list of requests, so one too many fails a case just as a
// missing one does.
struct Case {
  const char* name;
  std::vector<Step> steps;
  const char* expected;
};

// Keys: F3 (MIDI 53) is key 1, C4 (60) key 8, E4 (64) key 12, G4 (67) key 15, E6 (88) key 36.
const Case kCases[] = {
    {"a note lights at once and is entered once its 30 ms have passed",
     {On(0, 60), Poll(30), Poll(31)},
     "light 8, enter 8"},
    {"velocity 0 is a Note Off: it unlights and enters nothing of its own",
     {On(0, 60), On(10, 60, 0), Poll(40)},
     "light 8, unlight 8, enter 8"},
    {"Note Ons within 30 ms are one chord, which enters its top note",
     {On(0, 64), On(12, 67), On(30, 60), Poll(31)},
     "light 12, light 15, light 8, enter 15"},
    {"a Note On 31 ms after the first begins the next chord and enters the last",
     {On(0, 60), On(31, 64), Poll(62)},
     "light 8, enter 8, light 12, enter 12"},
    {"the window runs from the chord's first note, not from its latest",
     {On(0, 60), On(25, 62), On(50, 64), Poll(100)},
     "light 8, light 10, enter 10, light 12, enter 12"},
    {"the top note is the highest played, moved into range after",
     {On(0, 88), On(5, 91), Poll(40)},
     "light 36, light 27 moved, enter 27 moved announce"},
    {"only the first moved note announces it",
     {On(0, 40), Poll(31), On(100, 100), Poll(131), On(200, 60), Poll(231)},
     "light 12 moved, enter 12 moved announce, light 36 moved, enter 36 moved, light 8, enter 8"},
    {"a key that two held notes light goes out when both are released",
     {On(0, 36), On(3, 48), Off(10, 36), Off(20, 48), Poll(40)},
     "light 8 moved, unlight 8 moved, enter 8 moved announce"},
    {"a Note Off does not end the chord early",
     {On(0, 60), Off(5, 60), On(20, 64), Poll(31)},
     "light 8, unlight 8, light 12, enter 12"},
    {"any channel plays", {On(0, 60, 80, 9), Poll(31)}, "light 8, enter 8"},
    {"sustain, pitch bend, program change and a Note Off with no Note On are no entry",
     {{0, {0xB0, 64, 127}}, {1, {0xE0, 0, 64}}, {2, {0xC0, 5}}, Off(3, 60), {4, {0xF8}}, Poll(100)},
     ""},
};

// Each case gets its own MidiStepEntry, so neither a pending chord nor the announcement made only
// once carries over to the next.
TEST(MidiStepEntryTest, ScriptedMessages) {
  for (const Case& c : kCases) EXPECT_EQ(RunScript(c.steps), c.expected) << c.name;
}

TEST(MidiStepEntryTest, KeysOfNotesInAndOutOfRange) {
  // A note outside 53 to 88 moves by whole octaves to the nearest one inside, and the key is that
  // note less 52: 52 goes up to 64, key 12; 89 down to 77, key 25; 0 up five octaves to 60, key 8;
  // 127 down four to 79, key 27.
  struct {
    int note, key;
    bool moved;
  } const cases[] = {{53, 1, false}, {88, 36, false}, {52, 12, true}, {89, 25, true},
                     {0, 8, true},   {127, 27, true}, {64, 12, false}};
  for (const auto& c : cases) {
    // Starts as the opposite of the expected value, so a call that leaves it unwritten fails.
    bool moved = !c.moved;
    EXPECT_EQ(MidiStepEntry::KeyForNote(c.note, &moved), c.key) << c.note;
    EXPECT_EQ(moved, c.moved) << c.note;
  }
}

TEST(MidiStepEntryTest, DeadlineAndResetOfAPendingChord) {
  long long nowMs = 0;
  MidiStepEntry entry([&nowMs] { return At(nowMs); });
  EXPECT_FALSE(entry.Deadline());
  MidiInMessage on{0x90, 60, 100, 3, At(5)};
  (void)entry.Receive(on);
  ASSERT_TRUE(entry.Deadline());
  // The chord's 30 ms run from the arrival of its note at 5 ms, not from the clock, which still
  // reads 0.
  EXPECT_EQ(*entry.Deadline(), At(35));

  // A reset drops the chord and unlights its key; nothing is entered after it,
  // and the Note Off that follows finds no note held.
  const auto reset = entry.Reset();
  ASSERT_EQ(reset.size(), 1u);
  EXPECT_EQ(Text(reset[0]), "unlight 8");
  EXPECT_FALSE(entry.Deadline());
  // Well past the old deadline of 35 ms, so a chord that had survived the reset would be entered
  // by this Poll().
  nowMs = 100;
  EXPECT_TRUE(entry.Poll().empty());
  EXPECT_TRUE(entry.Receive(MidiInMessage{0x80, 60, 0, 3, At(101)}).empty());
}

}  // namespace
}  // namespace pentara

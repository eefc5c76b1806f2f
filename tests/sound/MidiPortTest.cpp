// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sound/MidiOpenHelp.h"
#include "sound/MidiPort.h"
#include "support/FakePlatform.h"

namespace pentara {
namespace {

using testing::FakePlatform;

// Checks the exact bytes a MidiPort sends, their order, and what the user is told when the port
// cannot open. Open() builds a port whose opener either hands over a RecordingOutput or fails with
// a given code, and opens it at once. The tests then call the port as its callers would and
// compare Sent(), the close count and the notices of the fake platform with what is expected. The
// record is shared by the fixture and the output, so it can still be read after the port has
// closed.
struct Message {
  // As int, the bytes print as numbers; a uint8_t would go to a stream as a character.
  int status, data1, data2;
  bool operator==(const Message&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Message's namespace. It
// prints in hex to match the tables below, and goes back to decimal so that later numbers on the
// same stream are not changed.
void PrintTo(const Message& m, std::ostream* os) {
  *os << std::hex << m.status << ' ' << m.data1 << ' ' << m.data2 << std::dec;
}

struct Record {
  std::vector<Message> messages;
  // A count and not a flag, so that a second close of the output would show.
  int closes = 0;
};

// Records every message; the record outlives the port.
class RecordingOutput : public MidiOutput {
 public:
  explicit RecordingOutput(std::shared_ptr<Record> record) : record_(std::move(record)) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override {
    record_->messages.push_back({status, data1, data2});
  }
  void Close() override { ++record_->closes; }

 private:
  std::shared_ptr<Record> record_;
};

class MidiPortTest : public ::testing::Test {
 protected:
  // A port whose open gives the recording output with this result code.
  void Open(int code = kMidiOk, const QString& reason = {}) {
    // The code and the reason are copied, but record_ is read through `this` when the opener runs:
    // a test that wants a new record must set it before calling Open().
    port_ = std::make_unique<MidiPort>(platform_, [this, code, reason]() -> MidiOpenResult {
      if (code != kMidiOk) return Fail(reason, code);
      return std::unique_ptr<MidiOutput>(std::make_unique<RecordingOutput>(record_));
    });
    port_->OpenMidiPort();
  }
  const std::vector<Message>& Sent() const { return record_->messages; }

  FakePlatform platform_;
  std::shared_ptr<Record> record_ = std::make_shared<Record>();
  std::unique_ptr<MidiPort> port_;
};

TEST_F(MidiPortTest, NoteOnAndOffOfAKey) {
  struct Case {
    int key;
    std::vector<Message> sent;
  };
  // Key k sounds MIDI note 52 + k: key 1 gives 53 (0x35), key 20 gives 72 (0x48), key 36 gives 88
  // (0x58). Both ends of the keyboard are covered.
  const std::vector<Case> cases = {
      {1, {{0x91, 0x35, 0x7F}, {0x81, 0x35, 0x00}}},
      {36, {{0x91, 0x58, 0x7F}, {0x81, 0x58, 0x00}}},
      {20, {{0x91, 0x48, 0x7F}, {0x81, 0x48, 0x00}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.key);
    platform_ = FakePlatform{};
    // The port of the previous case lives until Open() replaces it, and its output keeps the old
    // record, so nothing it sends or closes on the way out is counted here.
    record_ = std::make_shared<Record>();
    Open();
    ASSERT_TRUE(port_->IsOpen());
    port_->NoteOn(c.key);
    port_->NoteOff(c.key);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_TRUE(platform_.notices.isEmpty());
    EXPECT_EQ(port_->MidiResult(), 0);
  }
}

// The port has to count the Note Ons of a key, not just mark it as sounding: two Note Ons less one
// Note Off leave one pending, which only the close can send.
TEST_F(MidiPortTest, SameKeyTwicePairsEveryNoteOn) {
  Open();
  port_->NoteOn(7);
  port_->NoteOn(7);
  port_->NoteOff(7);
  port_->CloseMidiPort();  // the second one still sounds: its Note Off goes first
  const std::vector<Message> expected = {
      {0x91, 0x3B, 0x7F}, {0x91, 0x3B, 0x7F}, {0x81, 0x3B, 0x00}, {0x81, 0x3B, 0x00}};
  EXPECT_EQ(Sent(), expected);
}

TEST_F(MidiPortTest, CloseSendsPendingNoteOffsFirstAndALaterNoteOffIsNotSentAgain) {
  Open();
  port_->NoteOn(1);
  port_->NoteOn(30);
  // Zero here shows that the one close counted below comes from CloseMidiPort().
  EXPECT_EQ(record_->closes, 0);
  port_->CloseMidiPort();
  EXPECT_EQ(record_->closes, 1);
  const std::vector<Message> expected = {
      {0x91, 0x35, 0x7F}, {0x91, 0x52, 0x7F}, {0x81, 0x35, 0x00}, {0x81, 0x52, 0x00}};
  EXPECT_EQ(Sent(), expected);
  EXPECT_FALSE(port_->IsOpen());
  // The player's own Note Off of a silenced note, and a second close, send nothing.
  port_->NoteOff(1);
  port_->CloseMidiPort();
  port_->NoteOn(2);
  // The contents were compared above, so an unchanged size is enough to show that none of the
  // three calls got through, the Note On after the close included.
  EXPECT_EQ(Sent().size(), expected.size());
  EXPECT_EQ(record_->closes, 1);
}

TEST_F(MidiPortTest, FailedOpenNotifiesOnceThenStaysSilent) {
  ::testing::internal::CaptureStderr();
  Open(kMidiNoSuchPort, "no ALSA output port 999");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(platform_.notices, QStringList{"Couldn't open midi out, rc = 4"});
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(err.rfind("pentara: ", 0), 0u) << err;
  EXPECT_NE(err.find("no ALSA output port 999"), std::string::npos) << err;
  // The first line end must also be the last character, which rules out a second line.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
  EXPECT_EQ(port_->MidiResult(), 4);
  EXPECT_FALSE(port_->IsOpen());

  port_->NoteOn(1);
  port_->NoteOff(1);
  port_->CloseMidiPort();
  // The failure was already shown by the open, so asking for it again must not add a notice.
  port_->ShowPendingFailure();
  EXPECT_TRUE(Sent().empty());  // the output the failed open left is never used
  EXPECT_EQ(platform_.notices.size(), 1);
}

TEST_F(MidiPortTest, FailedOpenExplainsWhyAndWhatToDoBelowTheCode) {
  struct Case {
    int code;
    const char* reason;
    const char* hint;
  };
  const Case cases[] = {
      {kMidiNoSoundfont, "soundfont /x/gm.sf2 does not exist", "--soundfont FILE"},
      {kMidiSynthFailed, "no audio driver could start (pulseaudio, alsa)",
       "no sound server is running: start PulseAudio or PipeWire, or choose an ALSA port with --midi-out"},
      {kMidiNoSequencer, "cannot open /dev/snd/seq", "modprobe snd-seq"},
      {kMidiNoSuchPort, "no ALSA output port 999", "--list-midi-ports"},
      {kMidiPortOpenFailed, "cannot open ALSA port 1 \"Synth\": busy", "refused the connection"},
      {kMidiLogFailed, "cannot create the MIDI log /ro/m.log: Permission denied", "--midi-out log:FILE"},
  };
  QStringList hints;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    platform_ = FakePlatform{};
    ::testing::internal::CaptureStderr();
    Open(c.code, QString::fromUtf8(c.reason));
    ::testing::internal::GetCapturedStderr();
    // Fatal, because the next check indexes the list.
    ASSERT_EQ(platform_.notices.size(), 1);
    EXPECT_EQ(platform_.notices[0], "Couldn't open midi out, rc = " + QString::number(c.code));
    const QString detail = platform_.noticeDetails.value(0);
    EXPECT_TRUE(detail.contains(QString::fromUtf8(c.reason))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QString::fromUtf8(c.hint))) << detail.toStdString();
    hints << MidiOpenHint(c.code);
  }
  // Two codes sharing a hint would leave fewer than six.
  hints.removeDuplicates();
  EXPECT_EQ(hints.size(), 6) << "one hint per code";
  // An output that gives no reason still gets the box's explanation.
  platform_ = FakePlatform{};
  ::testing::internal::CaptureStderr();
  Open(kMidiSynthFailed, QString());
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(platform_.noticeDetails.value(0).contains("no reason given"));
  EXPECT_TRUE(platform_.noticeDetails.value(0).contains("PipeWire"));
}

TEST_F(MidiPortTest, OutOfRangeCallsAreIgnored) {
  Open();
  // 0 and 37 lie just outside keys 1 to 36. With 52 added, -52 would give note 0, which is valid
  // MIDI, and 76 would give 128, which no longer fits a data byte; the check must therefore be on
  // the key, not on the note.
  for (const int key : {0, 37, -52, 76}) {
    port_->NoteOn(key);
    port_->NoteOff(key);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MidiPortTest, TheKeyboardsThruIsMovedToTheLiveChannelAndNeverLeftSounding) {
  Open();
  const auto played = [this](uint8_t status, uint8_t data1, uint8_t data2) {
    port_->Thru(MidiInMessage{status, data1, data2, 3, Clock::now()});
  };
  played(0x93, 60, 40);   // channel 4, velocity 40
  played(0xB0, 64, 127);  // the pedal
  played(0x90, 64, 0);    // a Note On of velocity 0 is a Note Off of a note not sounding
  played(0x90, 67, 90);
  port_->Thru(MidiInMessage{0xC0, 5, 0, 2, Clock::now()});  // a program change is not passed on
  // The upper half of the status is kept and the channel replaced: 0x93 becomes 0x91, 0xB0 becomes
  // 0xB1. Data bytes pass unchanged, as the keyboard sends MIDI notes and not keys. Of five
  // messages three are sent.
  EXPECT_EQ(Sent(), (std::vector<Message>{{0x91, 60, 40}, {0xB1, 64, 127}, {0x91, 67, 90}}));
  // The input changed with two notes held: both stop, once each.
  port_->SilenceThru();
  port_->SilenceThru();
  // Skips the three messages checked above. Comparing the whole remainder also shows that the
  // second SilenceThru() sent nothing.
  EXPECT_EQ(std::vector<Message>(Sent().begin() + 3, Sent().end()),
            (std::vector<Message>{{0x81, 60, 0}, {0x81, 67, 0}}));
  // The program ends with a note held: it stops with the others.
  played(0x90, 72, 100);
  port_->CloseMidiPort();
  EXPECT_EQ(Sent().back(), (Message{0x81, 72, 0}));
}

}  // namespace
}  // namespace pentara

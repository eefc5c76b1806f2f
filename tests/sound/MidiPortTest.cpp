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

struct Message {
  int status, data1, data2;
  long long atMs;  // fake clock when it was sent
  bool operator==(const Message&) const = default;
};

void PrintTo(const Message& m, std::ostream* os) {
  *os << std::hex << m.status << ' ' << m.data1 << ' ' << m.data2 << std::dec << " @" << m.atMs;
}

struct Record {
  std::vector<Message> messages;
  int closes = 0;
};

// Records every message with the fake clock's time; the record outlives the port.
class RecordingOutput : public MidiOutput {
 public:
  RecordingOutput(std::shared_ptr<Record> record, const FakePlatform& platform)
      : record_(std::move(record)), platform_(platform) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override {
    record_->messages.push_back({status, data1, data2, platform_.nowMs});
  }
  void Close() override { ++record_->closes; }

 private:
  std::shared_ptr<Record> record_;
  const FakePlatform& platform_;
};

class MidiPortTest : public ::testing::Test {
 protected:
  // A port whose open gives the recording output with this result code.
  void Open(int code = kMidiOk, const QString& reason = {}) {
    port_ = std::make_unique<MidiPort>(platform_, [this, code, reason]() -> MidiOpenResult {
      if (code != kMidiOk) return Fail(reason, code);
      return std::unique_ptr<MidiOutput>(std::make_unique<RecordingOutput>(record_, platform_));
    });
    port_->OpenMidiPort();
  }
  const std::vector<Message>& Sent() const { return record_->messages; }

  FakePlatform platform_;
  std::shared_ptr<Record> record_ = std::make_shared<Record>();
  std::unique_ptr<MidiPort> port_;
};

TEST_F(MidiPortTest, NoteSendsOnYieldsWaitsThenOff) {
  struct Case {
    int key, duration;
    std::vector<Message> sent;
    int waitMs;
  };
  const std::vector<Case> cases = {
      {1, 0, {{0x91, 0x35, 0x7F, 0}, {0x81, 0x35, 0x00, 80}}, 80},
      {36, 4, {{0x91, 0x58, 0x7F, 0}, {0x81, 0x58, 0x00, 1280}}, 1280},
      {20, 2, {{0x91, 0x48, 0x7F, 0}, {0x81, 0x48, 0x00, 320}}, 320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.key << " duration " << c.duration);
    platform_ = FakePlatform{};
    record_ = std::make_shared<Record>();
    Open();
    ASSERT_TRUE(port_->IsOpen());
    // The yield comes after the Note On and before the wait.
    platform_.yieldActions.push_back([&] {
      EXPECT_EQ(Sent().size(), 1u);
      EXPECT_TRUE(platform_.waits.empty());
    });
    port_->PlayNote(c.key, c.duration);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(platform_.waits, std::vector<int>{c.waitMs});
    EXPECT_EQ(platform_.yieldCount, 1);
    EXPECT_TRUE(platform_.notices.isEmpty());
    EXPECT_EQ(port_->MidiResult(), 0);
  }
}

TEST_F(MidiPortTest, RestWaitsWithoutSendingOrYielding) {
  Open();
  for (int d = 0; d <= 4; ++d) port_->WaitRest(d);
  EXPECT_EQ(platform_.waits, (std::vector<int>{80, 160, 320, 640, 1280}));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(platform_.yieldCount, 0);
}

TEST_F(MidiPortTest, NestedNoteDuringYieldGetsItsOwnNoteOff) {
  Open();
  // A second note (key 5, sixteenth) sounds inside the first note's yield. Each
  // note ends at its own start plus its value: the outer one still lasts 640 ms.
  platform_.yieldActions.push_back([&] { port_->PlayNote(5, 0); });
  port_->PlayNote(1, 3);
  const std::vector<Message> expected = {
      {0x91, 0x35, 0x7F, 0}, {0x91, 0x39, 0x7F, 0}, {0x81, 0x39, 0x00, 80}, {0x81, 0x35, 0x00, 640}};
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(platform_.waits, (std::vector<int>{80, 560}));
}

TEST_F(MidiPortTest, NestedSameKeyStillPairsEveryNoteOn) {
  Open();
  platform_.yieldActions.push_back([&] { port_->PlayNote(7, 1); });
  port_->PlayNote(7, 1);
  port_->CloseMidiPort();  // nothing left sounding
  const std::vector<Message> expected = {
      {0x91, 0x3B, 0x7F, 0}, {0x91, 0x3B, 0x7F, 0}, {0x81, 0x3B, 0x00, 160}, {0x81, 0x3B, 0x00, 160}};
  EXPECT_EQ(Sent(), expected);
}

TEST_F(MidiPortTest, CloseDuringYieldSendsPendingNoteOffsFirst) {
  Open();
  // Key 1 sounds; during its yield key 30 is clicked, and during that one's yield
  // the window is closed.
  platform_.yieldActions.push_back([&] { port_->PlayNote(30, 0); });
  platform_.yieldActions.push_back([&] {
    EXPECT_EQ(record_->closes, 0);
    port_->CloseMidiPort();
    EXPECT_EQ(record_->closes, 1);
  });
  port_->PlayNote(1, 2);
  const std::vector<Message> expected = {
      {0x91, 0x35, 0x7F, 0}, {0x91, 0x52, 0x7F, 0}, {0x81, 0x35, 0x00, 0}, {0x81, 0x52, 0x00, 0}};
  EXPECT_EQ(Sent(), expected);
  EXPECT_FALSE(port_->IsOpen());
  // The handlers still finish their waits, each to its own deadline; a second
  // close does nothing.
  EXPECT_EQ(platform_.waits, (std::vector<int>{80, 240}));
  port_->CloseMidiPort();
  port_->PlayNote(2, 0);
  EXPECT_EQ(Sent().size(), expected.size());
  EXPECT_EQ(record_->closes, 1);
}

TEST_F(MidiPortTest, FailedOpenNotifiesOnceThenSilentWithSameTiming) {
  ::testing::internal::CaptureStderr();
  Open(kMidiNoSuchPort, "no ALSA output port 999");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(platform_.notices, QStringList{"Couldn't open midi out, rc = 4"});
  EXPECT_EQ(err.rfind("pentara: ", 0), 0u) << err;
  EXPECT_NE(err.find("no ALSA output port 999"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
  EXPECT_EQ(port_->MidiResult(), 4);
  EXPECT_FALSE(port_->IsOpen());

  platform_.yieldActions.push_back([&] { port_->PlayNote(10, 0); });
  port_->PlayNote(1, 4);
  port_->WaitRest(1);
  port_->CloseMidiPort();
  EXPECT_TRUE(Sent().empty());  // the output the failed open left is never used
  EXPECT_EQ(platform_.waits, (std::vector<int>{80, 1200, 160}));
  EXPECT_EQ(platform_.yieldCount, 2);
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
    ASSERT_EQ(platform_.notices.size(), 1);
    EXPECT_EQ(platform_.notices[0], "Couldn't open midi out, rc = " + QString::number(c.code));
    const QString detail = platform_.noticeDetails.value(0);
    EXPECT_TRUE(detail.contains(QString::fromUtf8(c.reason))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QString::fromUtf8(c.hint))) << detail.toStdString();
    hints << MidiOpenHint(c.code);
  }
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
  struct Case {
    int key, duration;
  };
  for (const Case c : {Case{0, 0}, Case{37, 0}, Case{-52, 0}, Case{76, 4}, Case{1, -1}, Case{1, 5}})
    port_->PlayNote(c.key, c.duration);
  port_->WaitRest(-1);
  port_->WaitRest(5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(platform_.waits.empty());
  EXPECT_EQ(platform_.yieldCount, 0);
}

}  // namespace
}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "sound/MidiInOpenHelp.h"
#include "sound/MidiInput.h"
#include "sound/MidiKeyboardEntry.h"
#include "support/FakePlatform.h"
#include "support/JackServer.h"

namespace pentara {
namespace {

using testing::FakePlatform;

// Records what the input handed over, and on which thread.
struct Receiver {
  explicit Receiver(MidiInput& input) {
    QObject::connect(&input, &MidiInput::messageReceived, [this](const MidiInMessage& m) {
      messages.push_back(m);
      threads.push_back(QThread::currentThread());
    });
  }
  bool WaitFor(size_t count) {
    return QTest::qWaitFor([&] { return messages.size() >= count; }, 5000);
  }
  std::vector<MidiInMessage> messages;
  std::vector<QThread*> threads;
};

TEST(MidiInputTest, MessagesFromAnotherThreadArriveOnTheInputsThreadInOrder) {
  MidiInput input;
  Receiver receiver(input);
  std::thread device([&input] {
    for (int i = 0; i < 100; ++i) input.Deliver(MidiInMessage{0x90, static_cast<uint8_t>(i), 100, 3, Clock::now()});
  });
  device.join();
  // Nothing is emitted on the device's thread, nor before the loop runs.
  EXPECT_TRUE(receiver.messages.empty());
  ASSERT_TRUE(receiver.WaitFor(100));
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(receiver.messages[static_cast<size_t>(i)].data1, i);
    EXPECT_EQ(receiver.threads[static_cast<size_t>(i)], QThread::currentThread());
  }
}

TEST(MidiInputTest, AnInputDeletedWithMessagesUnhandledEmitsNothing) {
  int received = 0;
  {
    MidiInput input;
    QObject::connect(&input, &MidiInput::messageReceived, [&received] { ++received; });
    input.Deliver(MidiInMessage{0x90, 60, 100, 3, Clock::now()});
  }
  QTest::qWait(20);
  EXPECT_EQ(received, 0);
}

TEST(MidiInputTest, KeyboardEntryEntersAChordsTopNoteAfterItsWindow) {
  MidiKeyboardEntry entry;
  QSignalSpy entered(&entry, &MidiKeyboardEntry::enterNote);
  QSignalSpy lit(&entry, &MidiKeyboardEntry::keyLit);
  QSignalSpy status(&entry, &MidiKeyboardEntry::statusMessage);
  const auto now = Clock::now();
  entry.Receive(MidiInMessage{0x90, 95, 100, 3, now});  // B6, moved to B5 (key 31)
  entry.Receive(MidiInMessage{0x90, 60, 100, 3, now});
  EXPECT_EQ(lit.count(), 2);
  EXPECT_EQ(entered.count(), 0);
  ASSERT_TRUE(entered.wait(1000));
  EXPECT_EQ(entered.at(0).at(0).toInt(), 31);
  ASSERT_EQ(status.count(), 1);
  EXPECT_EQ(status.at(0).at(0).toString(), MidiStepEntry::MovedIntoRangeText());
  QTest::qWait(50);
  EXPECT_EQ(entered.count(), 1);
}

TEST(MidiInputTest, AFailedConnectionIsANoticeWithReasonAndRemedy) {
  FakePlatform platform;
  ReportMidiInOpen(platform,
                   Fail("no JACK port named \"keys\"; there are no JACK ports that send MIDI", kMidiInNoSuchJackPort));
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_EQ(platform.notices[0], "Couldn't open midi in, rc = 8");
  EXPECT_TRUE(platform.noticeDetails[0].startsWith("Reason: no JACK port named \"keys\"; there are no JACK ports"));
  EXPECT_TRUE(platform.noticeDetails[0].contains("What to do: that JACK port does not exist"));
  ReportMidiInOpen(platform, Status());
  EXPECT_EQ(platform.notices.size(), 1);
}

bool HasSequencer() { return ::access("/dev/snd/seq", R_OK | W_OK) == 0; }

TEST(MidiInputAlsaTest, WithoutASequencerTheChosenPortFailsAndTheInputGoesOn) {
  if (HasSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  MidiInput input;
  const Status opened = input.Open(MidiInputChoice{MidiInputChoice::Kind::AlsaIndex, 0, {}});
  EXPECT_EQ(opened.code(), kMidiInNoSequencer);
  EXPECT_TRUE(opened.reason().contains("/dev/snd/seq")) << opened.reason().toStdString();
  EXPECT_FALSE(input.HasAlsaPort());
  EXPECT_TRUE(input.ConnectedPort().isEmpty());
  EXPECT_FALSE(ListMidiInPorts().alsaMissing.isEmpty());
}

// A sender of the test's own on the ALSA sequencer or on JACK.
std::unique_ptr<RtMidiOut> Sender(RtMidi::Api api) { return std::make_unique<RtMidiOut>(api, "pentara-test"); }

// Connects the sender to the port whose name begins with `target`.
bool ConnectTo(RtMidiOut& out, const std::string& target) {
  for (unsigned i = 0; i < out.getPortCount(); ++i) {
    if (out.getPortName(i).rfind(target, 0) == 0) {
      out.openPort(i, "keys");
      return true;
    }
  }
  return false;
}

void SendNoteOn(RtMidiOut& out, unsigned char note) {
  const unsigned char bytes[3] = {0x90, note, 100};
  out.sendMessage(bytes, 3);
}

TEST(MidiInputAlsaTest, OwnPortAndChosenConnectionReceive) {
  if (!HasSequencer()) GTEST_SKIP() << "no ALSA sequencer here (/dev/snd/seq is missing)";
  MidiInput input;
  Receiver receiver(input);
  auto keys = Sender(RtMidi::LINUX_ALSA);
  keys->openVirtualPort("keys");
  ASSERT_TRUE(input.Open(MidiInputChoice{MidiInputChoice::Kind::AlsaName, 0, "pentara-test:keys"}));
  ASSERT_TRUE(input.HasAlsaPort());
  EXPECT_TRUE(input.ConnectedPort().startsWith("pentara-test:keys"));
  for (const QString& name : ListMidiInPorts().alsa) EXPECT_FALSE(name.startsWith("Pentara:")) << name.toStdString();
  SendNoteOn(*keys, 60);
  ASSERT_TRUE(receiver.WaitFor(1));

  // Another program connects to "Pentara:ingresso" itself.
  auto other = Sender(RtMidi::LINUX_ALSA);
  ASSERT_TRUE(ConnectTo(*other, "Pentara:ingresso"));
  SendNoteOn(*other, 64);
  ASSERT_TRUE(receiver.WaitFor(2));
  EXPECT_EQ(receiver.messages[1].data1, 64);
}

class MidiInputJackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = testing::JackServer::Start(&why_); }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    if (!server_) GTEST_SKIP() << why_.toStdString();
  }
  static std::unique_ptr<testing::JackServer> server_;
  static QString why_;
};
std::unique_ptr<testing::JackServer> MidiInputJackTest::server_;
QString MidiInputJackTest::why_;

TEST_F(MidiInputJackTest, AProgramConnectedToTheOwnPortIsHeardOnTheWindowThread) {
  MidiInput input;
  Receiver receiver(input);
  // The thru runs on JACK's thread, at once.
  std::mutex mutex;
  std::vector<std::pair<uint8_t, std::thread::id>> thru;
  input.SetThru([&](const MidiInMessage& m) {
    std::lock_guard lock(mutex);
    thru.emplace_back(m.status, std::this_thread::get_id());
  });
  ASSERT_TRUE(input.Open(MidiInputChoice{}));
  ASSERT_TRUE(input.HasJackPort()) << input.JackMissing().toStdString();
  auto keys = Sender(RtMidi::UNIX_JACK);
  ASSERT_TRUE(ConnectTo(*keys, "Pentara:ingresso"));
  SendNoteOn(*keys, 60);
  const unsigned char off[3] = {0x80, 60, 0};
  keys->sendMessage(off, 3);
  ASSERT_TRUE(receiver.WaitFor(2));
  EXPECT_EQ(receiver.messages[0].status, 0x90);
  EXPECT_EQ(receiver.messages[0].data1, 60);
  EXPECT_EQ(receiver.messages[0].data2, 100);
  EXPECT_EQ(receiver.messages[0].size, 3);
  EXPECT_TRUE(receiver.messages[1].IsNoteOff());
  EXPECT_EQ(receiver.threads[0], QThread::currentThread());
  std::lock_guard lock(mutex);
  ASSERT_EQ(thru.size(), 2u);
  EXPECT_EQ(thru[0].first, 0x90);
  EXPECT_NE(thru[0].second, std::this_thread::get_id());
}

TEST_F(MidiInputJackTest, TheChosenPortIsConnectedAndAMissingOneLeavesTheOwnPort) {
  auto keys = Sender(RtMidi::UNIX_JACK);
  keys->openVirtualPort("keys");
  EXPECT_TRUE(ListMidiInPorts().jack.contains("pentara-test:keys"));

  MidiInput input;
  Receiver receiver(input);
  const Status missing = input.Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "no-such-keys"});
  EXPECT_EQ(missing.code(), kMidiInNoSuchJackPort);
  EXPECT_TRUE(missing.reason().contains("\"pentara-test:keys\"")) << missing.reason().toStdString();
  EXPECT_TRUE(input.HasJackPort());

  ASSERT_TRUE(input.Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "test:KEYS"}));
  EXPECT_EQ(input.ConnectedPort(), "pentara-test:keys");
  SendNoteOn(*keys, 72);
  ASSERT_TRUE(receiver.WaitFor(1));
  EXPECT_EQ(receiver.messages[0].data1, 72);
}

TEST_F(MidiInputJackTest, NotesPlayedByAnotherProgramAreEnteredAsTheirTopNotes) {
  MidiInput input;
  MidiKeyboardEntry entry;
  QObject::connect(&input, &MidiInput::messageReceived, &entry, &MidiKeyboardEntry::Receive);
  QSignalSpy entered(&entry, &MidiKeyboardEntry::enterNote);
  QSignalSpy status(&entry, &MidiKeyboardEntry::statusMessage);
  ASSERT_TRUE(input.Open(MidiInputChoice{}));

  // A note, a chord (its Note Ons in one message burst), the sustain pedal, a note
  // above E6.
  QProcess keys;
  keys.setProcessChannelMode(QProcess::ForwardedChannels);
  keys.start(PENTARA_JACK_KEYS, {"--hold", "20", "--gap", "60", "60", "64+67/30", "cc64=127", "100"});
  ASSERT_TRUE(keys.waitForFinished(15000));
  ASSERT_EQ(keys.exitCode(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return entered.count() >= 3; }, 5000));
  QTest::qWait(50);
  QList<int> keysEntered;
  for (const auto& args : entered) keysEntered << args.at(0).toInt();
  EXPECT_EQ(keysEntered, (QList<int>{8, 15, 36}));
  EXPECT_EQ(status.count(), 1);
}

TEST(MidiInputNoJackTest, WithoutAServerTheChosenJackPortFailsAndTheInputGoesOn) {
  setenv("JACK_DEFAULT_SERVER", QStringLiteral("pentara-none-%1").arg(::getpid()).toLocal8Bit().constData(), 1);
  MidiInput input;
  const Status opened = input.Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "keys"});
  EXPECT_EQ(opened.code(), kMidiInNoJackServer);
  EXPECT_TRUE(opened.reason().startsWith("no JACK server")) << opened.reason().toStdString();
  EXPECT_FALSE(input.HasJackPort());
  EXPECT_FALSE(ListMidiInPorts().jackMissing.isEmpty());
}

}  // namespace
}  // namespace pentara

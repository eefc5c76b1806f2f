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
#include "support/MidiInputProbe.h"

namespace pentara {
namespace {

using testing::ConnectTo;
using testing::FakePlatform;
using testing::PlayUntilHeard;
using testing::Receiver;
using testing::Sender;
using testing::SendNoteOn;

TEST(MidiInputTest, MessagesFromAnotherThreadArriveOnTheInputsThreadInOrder) {
  MidiInput input;
  Receiver receiver(input);
  std::thread device([&input] {
    for (int i = 0; i < 100; ++i) input.Deliver(MidiInMessage{0x90, static_cast<uint8_t>(i), 100, 3, Clock::now()});
  });
  // After the join all 100 messages have been delivered, so an empty receiver shows that they are
  // waiting for the event loop and not merely late.
  device.join();
  // Nothing is emitted on the device's thread, nor before the loop runs.
  EXPECT_TRUE(receiver.messages.empty());
  ASSERT_TRUE(receiver.WaitFor(100));
  // The note numbers 0 to 99 double as sequence numbers: message i must carry data1 equal to i.
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(receiver.messages[static_cast<size_t>(i)].data1, i);
    EXPECT_EQ(receiver.threads[static_cast<size_t>(i)], QThread::currentThread());
  }
}

// The inner block destroys the input while its message is still queued. Running the loop
// afterwards would let a leftover call fire, and the counter would then no longer be 0.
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

// Both notes carry the same time, so they form one chord. Note 95 is folded down an octave to 83,
// which is key 83 - 52 = 31; note 60 is key 8. Only the higher key is entered, once the window has
// passed.
TEST(MidiInputTest, KeyboardEntryEntersAChordsTopNoteAfterItsWindow) {
  MidiKeyboardEntry entry;
  QSignalSpy entered(&entry, &MidiKeyboardEntry::enterNote);
  QSignalSpy lit(&entry, &MidiKeyboardEntry::keyLit);
  QSignalSpy status(&entry, &MidiKeyboardEntry::statusMessage);
  const auto now = Clock::now();
  entry.Receive(MidiInMessage{0x90, 95, 100, 3, now});  // B6, moved to B5 (key 31)
  entry.Receive(MidiInMessage{0x90, 60, 100, 3, now});
  // Keys light up as each note arrives, while the entry has to wait, because a higher note could
  // still join the chord.
  EXPECT_EQ(lit.count(), 2);
  EXPECT_EQ(entered.count(), 0);
  ASSERT_TRUE(entered.wait(1000));
  EXPECT_EQ(entered.at(0).at(0).toInt(), 31);
  ASSERT_EQ(status.count(), 1);
  EXPECT_EQ(status.at(0).at(0).toString(), MidiStepEntry::MovedIntoRangeText());
  // Time for a wrong second entry, such as key 8 on its own, to appear.
  QTest::qWait(50);
  EXPECT_EQ(entered.count(), 1);
}

// The short notice carries the failure's code as "rc = 8". The details join the reason from the
// status ("Motivo") to a remedy that fits the code ("Cosa fare"). A successful status adds no
// notice, so the count stays at 1.
TEST(MidiInputTest, AFailedConnectionIsANoticeWithReasonAndRemedy) {
  FakePlatform platform;
  ReportMidiInOpen(platform, Fail("nessuna porta JACK di nome \"keys\"; non ci sono porte JACK che inviano MIDI",
                                  kMidiInNoSuchJackPort));
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_EQ(platform.notices[0], "Couldn't open midi in, rc = 8");
  EXPECT_TRUE(platform.noticeDetails[0].startsWith("Motivo: nessuna porta JACK di nome \"keys\"; non ci sono"));
  EXPECT_TRUE(platform.noticeDetails[0].contains("Cosa fare: quella porta JACK non esiste"));
  ReportMidiInOpen(platform, Status());
  EXPECT_EQ(platform.notices.size(), 1);
}

// Both read and write access are asked for, so a device file this user may not open counts as no
// sequencer. The two ALSA tests skip on opposite answers, so one of them runs on any machine.
bool HasSequencer() { return ::access("/dev/snd/seq", R_OK | W_OK) == 0; }

TEST(MidiInputAlsaTest, WithoutASequencerTheChosenPortFailsAndTheInputGoesOn) {
  if (HasSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
  MidiInput input;
  // Index 0 would be the first port of any sequencer, so the failure comes from the missing
  // sequencer and not from a bad index. The code tells the two apart.
  const Status opened = input.Open(MidiInputChoice{MidiInputChoice::Kind::AlsaIndex, 0, {}});
  EXPECT_EQ(opened.code(), kMidiInNoSequencer);
  EXPECT_TRUE(opened.reason().contains("/dev/snd/seq")) << opened.reason().toStdString();
  EXPECT_FALSE(input.HasAlsaPort());
  EXPECT_TRUE(input.ConnectedPort().isEmpty());
  // The listing reports the missing sequencer as a reason too, and not just as an empty list of
  // ports.
  EXPECT_FALSE(ListMidiInPorts().alsaMissing.isEmpty());
}

TEST(MidiInputAlsaTest, OwnPortAndChosenConnectionReceive) {
  if (!HasSequencer()) GTEST_SKIP() << "no ALSA sequencer here (/dev/snd/seq is missing)";
  MidiInput input;
  Receiver receiver(input);
  auto keys = Sender(RtMidi::LINUX_ALSA);
  // The keyboard's port has to exist before the input opens, because the choice is looked up by
  // name among the ports present at that time.
  keys->openVirtualPort("keys");
  ASSERT_TRUE(input.Open(MidiInputChoice{MidiInputChoice::Kind::AlsaName, 0, "pentara-test:keys"}));
  ASSERT_TRUE(input.HasAlsaPort());
  // Only the start is compared, since ALSA port names end in client and port numbers that differ
  // from run to run.
  EXPECT_TRUE(input.ConnectedPort().startsWith("pentara-test:keys"));
  // The input's own port must not be offered as a source, or it could be connected to itself.
  for (const QString& name : ListMidiInPorts().alsa) EXPECT_FALSE(name.startsWith("Pentara:")) << name.toStdString();
  ASSERT_TRUE(PlayUntilHeard(*keys, receiver));
  SendNoteOn(*keys, 60);
  ASSERT_TRUE(receiver.WaitFor(1));

  // Another program connects to "Pentara:ingresso" itself.
  auto other = Sender(RtMidi::LINUX_ALSA);
  // The own port stays open beside the chosen connection, so both senders are heard at once. The
  // receiver keeps counting, which makes this note message 1 after the 60.
  ASSERT_TRUE(ConnectTo(*other, "Pentara:ingresso"));
  SendNoteOn(*other, 64);
  ASSERT_TRUE(receiver.WaitFor(2));
  EXPECT_EQ(receiver.messages[1].data1, 64);
}

TEST(MidiInputNoJackTest, WithoutAServerTheChosenJackPortFailsAndTheInputGoesOn) {
  // The JACK library takes its default server name from this variable, so it must be set before
  // the input opens. The process id makes a name that no running server should have, and the test
  // then works on a machine with JACK running. The value stays set for the rest of the process.
  setenv("JACK_DEFAULT_SERVER", QStringLiteral("pentara-none-%1").arg(::getpid()).toLocal8Bit().constData(), 1);
  MidiInput input;
  const Status opened = input.Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "keys"});
  EXPECT_EQ(opened.code(), kMidiInNoJackServer);
  EXPECT_TRUE(opened.reason().startsWith("nessun server JACK")) << opened.reason().toStdString();
  EXPECT_FALSE(input.HasJackPort());
  // Listing the ports explains the absent server as well, separately from the state of ALSA.
  EXPECT_FALSE(ListMidiInPorts().jackMissing.isEmpty());
}

}  // namespace
}  // namespace pentara

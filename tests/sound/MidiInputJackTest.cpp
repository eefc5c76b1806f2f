// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI input on a JACK server of the test's own (jackd -d dummy). The tests
// of this file take turns with every other test that starts a JACK server.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "sound/MidiInput.h"
#include "sound/MidiKeyboardEntry.h"
#include "support/JackMidiSender.h"
#include "support/JackServer.h"
#include "support/MidiInputProbe.h"

namespace pentara {
namespace {

using testing::JackMidiSender;
using testing::PlayUntilHeard;
using testing::Receiver;
using testing::SendNoteOn;

// The test's keyboard: the JACK client "pentara-test" with one output port.
std::unique_ptr<JackMidiSender> Keys(const char* port) {
  std::string why;
  auto keys = JackMidiSender::Open("pentara-test", port, &why);
  // An ASSERT needs a function that returns void, so this one only records the failure and may
  // return null. Callers check the pointer before they use it.
  EXPECT_TRUE(keys) << why;
  return keys;
}

// One server is shared by all tests of the suite, since it is started before the first and
// released after the last. What the start found out is kept in static members, from which each
// test decides whether to skip, fail or run.
class MidiInputJackTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = testing::JackServer::Start(&why_, &installed_); }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    // The order matters: without an installed JACK there is no server either, and the check below
    // would turn a skip into a failure. An installed JACK that does not start is a real failure,
    // and the test body is then not run.
    if (!installed_) GTEST_SKIP() << why_.toStdString();
    ASSERT_TRUE(server_) << why_.toStdString();
  }
  static std::unique_ptr<testing::JackServer> server_;
  static QString why_;
  static bool installed_;
};
std::unique_ptr<testing::JackServer> MidiInputJackTest::server_;
QString MidiInputJackTest::why_;
bool MidiInputJackTest::installed_ = false;

TEST_F(MidiInputJackTest, AProgramConnectedToTheOwnPortIsHeardOnTheWindowThread) {
  MidiInput input;
  Receiver receiver(input);
  // The thru runs on JACK's thread, at once.
  std::mutex mutex;
  // Each call is kept with the thread it ran on. The list is written on JACK's thread and read on
  // the test's, so both sides take the mutex.
  std::vector<std::pair<uint8_t, std::thread::id>> thru;
  input.SetThru([&](const MidiInMessage& m) {
    // Probe notes are left out so that one arriving late cannot upset the count of two checked
    // below.
    if (m.data1 == testing::kProbeKey) return;
    std::lock_guard lock(mutex);
    thru.emplace_back(m.status, std::this_thread::get_id());
  });
  // The default choice names no port. Opening then succeeds without connecting to anything, and
  // the input is reached through its own port.
  ASSERT_TRUE(input.Open(MidiInputChoice{}));
  ASSERT_TRUE(input.HasJackPort()) << input.JackMissing().toStdString();
  auto keys = Keys("keys");
  ASSERT_TRUE(keys);
  ASSERT_TRUE(keys->ConnectTo("Pentara:ingresso"));
  ASSERT_TRUE(PlayUntilHeard(*keys, receiver));
  {
    // The lock ends with this block. Held any longer, it would block the thru on JACK's thread
    // while the test waits for the notes.
    std::lock_guard lock(mutex);
    thru.clear();
  }
  SendNoteOn(*keys, 60);
  const unsigned char off[3] = {0x80, 60, 0};
  keys->sendMessage(off, 3);
  ASSERT_TRUE(receiver.WaitFor(2));
  EXPECT_EQ(receiver.messages[0].status, 0x90);
  EXPECT_EQ(receiver.messages[0].data1, 60);
  EXPECT_EQ(receiver.messages[0].data2, 100);
  EXPECT_EQ(receiver.messages[0].size, 3);
  EXPECT_TRUE(receiver.messages[1].IsNoteOff());
  // The same note takes two paths: the signal arrives on the test's thread, which runs the event
  // loop, while the thru ran on another thread.
  EXPECT_EQ(receiver.threads[0], QThread::currentThread());
  std::lock_guard lock(mutex);
  ASSERT_EQ(thru.size(), 2u);
  EXPECT_EQ(thru[0].first, 0x90);
  EXPECT_NE(thru[0].second, std::this_thread::get_id());
}

TEST_F(MidiInputJackTest, TheChosenPortIsConnectedAndAMissingOneLeavesTheOwnPort) {
  auto keys = Keys("keys");
  ASSERT_TRUE(keys);
  EXPECT_TRUE(ListMidiInPorts().jack.contains("pentara-test:keys"));

  MidiInput input;
  Receiver receiver(input);
  // A failed connection is reported in the status, but the own port stays open. The reason also
  // names the ports that do exist, here "pentara-test:keys".
  const Status missing = input.Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "no-such-keys"});
  EXPECT_EQ(missing.code(), kMidiInNoSuchJackPort);
  EXPECT_TRUE(missing.reason().contains("\"pentara-test:keys\"")) << missing.reason().toStdString();
  EXPECT_TRUE(input.HasJackPort());

  // Opening again on the same input replaces the failed choice. "test:KEYS" is only a part of
  // "pentara-test:keys" and differs in case, yet it matches.
  ASSERT_TRUE(input.Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "test:KEYS"}));
  EXPECT_EQ(input.ConnectedPort(), "pentara-test:keys");
  ASSERT_TRUE(PlayUntilHeard(*keys, receiver));
  SendNoteOn(*keys, 72);
  ASSERT_TRUE(receiver.WaitFor(1));
  EXPECT_EQ(receiver.messages[0].data1, 72);
}

// The expected keys are the MIDI note less 52: 60 gives 8, and the chord 64+67 gives 15 from its
// top note 67. Note 100 is above 88 (E6), so it moves down an octave to 88 and gives 36, with the
// one status message. The pedal message enters no note.
TEST_F(MidiInputJackTest, NotesPlayedByAnotherProgramAreEnteredAsTheirTopNotes) {
  MidiInput input;
  MidiKeyboardEntry entry;
  QObject::connect(&input, &MidiInput::messageReceived, &entry, &MidiKeyboardEntry::Receive);
  QSignalSpy entered(&entry, &MidiKeyboardEntry::enterNote);
  QSignalSpy status(&entry, &MidiKeyboardEntry::statusMessage);
  ASSERT_TRUE(input.Open(MidiInputChoice{}));
  ASSERT_TRUE(input.HasJackPort()) << input.JackMissing().toStdString();

  // A note, a chord (its Note Ons in one message burst), the sustain pedal, a note
  // above E6.
  QProcess keys;
  keys.setProcessChannelMode(QProcess::ForwardedChannels);
  keys.start(PENTARA_JACK_KEYS, {"--hold", "20", "--gap", "60", "60", "64+67/30", "cc64=127", "100"});
  // This wait does not run the test's event loop, so received messages queue up and reach the
  // entry only in the wait below. Notes played apart must still come out as separate entries.
  ASSERT_TRUE(keys.waitForFinished(15000));
  ASSERT_EQ(keys.exitCode(), 0);
  (void)QTest::qWaitFor([&] { return entered.count() >= 3; }, 5000);
  // The extra time lets a surplus fourth entry show up before the list is compared.
  QTest::qWait(50);
  QList<int> keysEntered;
  for (const auto& args : entered) keysEntered << args.at(0).toInt();
  EXPECT_EQ(keysEntered, (QList<int>{8, 15, 36}));
  EXPECT_EQ(status.count(), 1);
}

TEST_F(MidiInputJackTest, APortThatGoesAwayIsNoLongerListedAndIsFoundWhenItComesBack) {
  const MidiInputChoice choice{MidiInputChoice::Kind::JackName, 0, "test:gone"};
  auto keys = Keys("gone");
  ASSERT_TRUE(keys);
  MidiInput input;
  ASSERT_TRUE(input.Open(choice));
  EXPECT_TRUE(input.ConnectedPortListed());
  // Dropping the sender closes its JACK client while the input stays open. The server needs a
  // moment to pass that on, so the checks poll with a limit instead of looking once.
  keys.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !input.ConnectedPortListed(); }, 5000));
  EXPECT_FALSE(input.HasPortFor(choice));
  keys = Keys("gone");
  ASSERT_TRUE(keys);
  // The input finds the returned port for the same choice without being opened again. A choice of
  // "none" has no port to find, hence the false below.
  EXPECT_TRUE(QTest::qWaitFor([&] { return input.HasPortFor(choice); }, 5000));
  EXPECT_FALSE(input.HasPortFor(MidiInputChoice{}));
}

}  // namespace
}  // namespace pentara

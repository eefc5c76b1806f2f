// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI input latency: how long a message takes from the input to the window's
// thread, where the step entry and the document see it.
//  - hand-over: a device thread stamps a message and hands it over (what RtMidi's
//    callback does); the window's thread sleeps in its event loop until the queued
//    call wakes it.
//  - JACK: a sender of the benchmark's own sends a Note On through a JACK server
//    with the dummy driver (no sound hardware) to "Pentara:ingresso"; measured from
//    the send to the log output fed by the thru (on JACK's thread, through the
//    live port as the editor feeds it), from the arrival at the input to that log, to the window's
//    thread, and from RtMidi's callback to the window's thread.
#include <signal.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "sound/LogMidiOutput.h"
#include "sound/MidiInput.h"
#include "sound/MidiPort.h"
#include "support/JackMidiSender.h"

namespace {

using pentara::Clock;
using namespace std::chrono_literals;

// A platform for the port's notices; the benchmark opens no dialog.
class QuietPlatform : public pentara::Platform {
 public:
  bool AskYesNo(const QString&, const QString&, bool) override { return false; }
  pentara::SaveChoice AskSaveChanges(const QString&, const QString&) override { return pentara::SaveChoice::kCancel; }
  QString ClipboardText() override { return {}; }
  void SetClipboardText(const QString&) override {}
  void ShowNotice(const QString& text) override { std::printf("notice: %s\n", qPrintable(text)); }
  std::optional<QString> ChooseOpenFile(const pentara::FileDialogRequest&) override { return {}; }
  std::optional<QString> ChooseSaveFile(const pentara::FileDialogRequest&) override { return {}; }
  pentara::Status PrintImages(const std::vector<QImage>&) override { return {}; }
  pentara::Result<QImage> LoadPicture(const QString&) override { return pentara::Fail("no pictures"); }
  void SetBusyCursor(bool) override {}
  void EndProgram(int) override {}
};

void Report(const char* what, std::vector<double> us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  auto at = [&](double q) {
    return us[std::min(us.size() - 1, static_cast<size_t>(q * static_cast<double>(us.size())))];
  };
  std::printf("%-48s n=%4zu  p50 %8.1f us  p99 %8.1f us  max %8.1f us\n", what, us.size(), at(0.5), at(0.99),
              us.back());
}

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Runs the event loop until the input hands a message over, or for a second;
// gives the moment it arrived in the window's thread and the message.
bool WaitForMessage(pentara::MidiInput& input, Clock::time_point* handled, pentara::MidiInMessage* message) {
  QEventLoop loop;
  bool got = false;
  const auto connection =
      QObject::connect(&input, &pentara::MidiInput::messageReceived, &loop, [&](const pentara::MidiInMessage& m) {
        *handled = Clock::now();
        *message = m;
        got = true;
        loop.quit();
      });
  QTimer::singleShot(1000, &loop, &QEventLoop::quit);
  loop.exec();
  QObject::disconnect(connection);
  return got;
}

void MeasureHandOver(int count) {
  pentara::MidiInput input;
  std::binary_semaphore go(0);
  std::atomic<bool> done = false;
  std::thread device([&] {
    while (true) {
      go.acquire();
      if (done) return;
      std::this_thread::sleep_for(300us);  // the window's thread is asleep in its loop by now
      input.Deliver(pentara::MidiInMessage{0x90, 60, 100, 3, Clock::now()});
    }
  });
  std::vector<double> latencies;
  for (int i = 0; i < count; ++i) {
    go.release();
    Clock::time_point handled;
    pentara::MidiInMessage message;
    if (WaitForMessage(input, &handled, &message)) latencies.push_back(Us(handled - message.arrived));
  }
  done = true;
  go.release();
  device.join();
  Report("hand-over: device thread -> window thread", latencies);
}

// A JACK server of the benchmark's own; false with the reason when there is none.
bool StartJack(pentara::bench::ChildProcess* server, std::string* error) {
  const std::string name = "pentara-bench-" + std::to_string(::getpid());
  setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
  setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
  // 64 frames at 48 kHz: a period of 1.3 ms, the size a low-latency setup uses.
  auto child = pentara::bench::ChildProcess::Spawn({"jackd", "-n", name, "-d", "dummy", "-r", "48000", "-p", "64"},
                                                   false, false, "/dev/null", error);
  if (!child) return false;
  *server = *child;
  for (int i = 0; i < 500; ++i) {
    if (pentara::ListMidiInPorts().jackMissing.isEmpty()) return true;
    std::this_thread::sleep_for(10ms);
  }
  *error = "jackd did not come up";
  server->Stop();
  return false;
}

void MeasureJack(int count) {
  pentara::bench::ChildProcess server;
  std::string error;
  if (!StartJack(&server, &error)) {
    std::printf("JACK: skipped: %s\n", error.c_str());
    return;
  }
  {
    pentara::MidiInput input;
    // The thru sends each message through the live port to a log output on
    // JACK's thread, as the editor's live output gets it, and stamps the moment
    // the log has it.
    QTemporaryDir dir;
    auto log = pentara::LogMidiOutput::Open(dir.filePath("midi.log"));
    if (!log) {
      std::printf("JACK: skipped: %s\n", qPrintable(log.reason()));
      server.Stop();
      return;
    }
    std::unique_ptr<pentara::MidiOutput> output = log.take();
    QuietPlatform platform;
    pentara::MidiPort port(platform, [&output] { return pentara::MidiOpenResult(std::move(output)); });
    port.OpenMidiPort();
    std::atomic<Clock::rep> thruAt{0}, arrivedAt{0};
    input.SetThru([&](const pentara::MidiInMessage& m) {
      port.Thru(m);
      arrivedAt.store(m.arrived.time_since_epoch().count(), std::memory_order_relaxed);
      thruAt.store(Clock::now().time_since_epoch().count(), std::memory_order_release);
    });
    if (!input.Open(pentara::MidiInputChoice{}) || !input.HasJackPort()) {
      std::printf("JACK: skipped: %s\n", qPrintable(input.JackMissing()));
    } else {
      // The tests' JACK keyboard: RtMidi's JACK output may crash as it is destroyed.
      std::string why;
      const auto sender = pentara::testing::JackMidiSender::Open("pentara-bench", "keys", &why);
      if (!sender || !sender->ConnectTo("Pentara:ingresso")) {
        std::printf("JACK: skipped: %s\n", sender ? "no port Pentara:ingresso" : why.c_str());
        input.Close();
        server.Stop();
        return;
      }
      pentara::testing::JackMidiSender& keys = *sender;
      // A JACK connection carries messages from a later cycle on: play until heard.
      for (int tries = 0; tries < 100; ++tries) {
        const unsigned char on[3] = {0x90, 61, 100};
        keys.sendMessage(on, 3);
        QEventLoop drain;
        QTimer::singleShot(20, &drain, &QEventLoop::quit);
        bool heard = false;
        const auto c = QObject::connect(&input, &pentara::MidiInput::messageReceived, &drain,
                                        [&heard](const pentara::MidiInMessage&) { heard = true; });
        drain.exec();
        QObject::disconnect(c);
        if (heard) break;
      }
      std::vector<double> total, handOver, thru, inputToLog;
      for (int i = 0; i < count; ++i) {
        // Sent at a random point of the period, as a player's key press would be.
        std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 1300));
        const unsigned char on[3] = {0x90, static_cast<unsigned char>(48 + i % 36), 100};
        const auto sent = Clock::now();
        keys.sendMessage(on, 3);
        Clock::time_point handled;
        pentara::MidiInMessage message;
        if (!WaitForMessage(input, &handled, &message)) continue;
        total.push_back(Us(handled - sent));
        const Clock::time_point logged(Clock::duration(thruAt.load(std::memory_order_acquire)));
        thru.push_back(Us(logged - sent));
        inputToLog.push_back(
            Us(logged - Clock::time_point(Clock::duration(arrivedAt.load(std::memory_order_relaxed)))));
        handOver.push_back(Us(handled - message.arrived));
        const unsigned char off[3] = {0x80, on[1], 0};
        keys.sendMessage(off, 3);
        WaitForMessage(input, &handled, &message);
      }
      Report("JACK (1.3 ms period): send -> log output (thru)", thru);
      Report("JACK: arrival at the input -> log output (thru)", inputToLog);
      Report("JACK (1.3 ms period): send -> window thread", total);
      Report("JACK: RtMidi callback -> window thread", handOver);
    }
    input.Close();  // no thru runs once the port goes
  }
  server.Stop();
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
  QCoreApplication app(argc, argv);
  MeasureHandOver(count);
  MeasureJack(count);
  return 0;
}

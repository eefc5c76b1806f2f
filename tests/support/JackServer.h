// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JACK server of a test's own, without sound hardware: `jackd -d dummy` under a
// name no other process uses, with this process's JACK clients pointed at it. It
// ends with the test process, even one that crashes.
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "sound/MidiInput.h"

namespace pentara::testing {

class JackServer {
 public:
  // The started server, or null with why it could not be had; `installed` says
  // whether jackd is there at all (a test skips without it, and fails when it
  // is there and does not start).
  static std::unique_ptr<JackServer> Start(QString* why, bool* installed) {
    const QString jackd = QStandardPaths::findExecutable(QStringLiteral("jackd"));
    *installed = !jackd.isEmpty();
    if (jackd.isEmpty()) {
      *why = QStringLiteral("jackd is not installed (package jackd2)");
      return nullptr;
    }
    auto server = std::unique_ptr<JackServer>(new JackServer);
    server->name_ = QStringLiteral("pentara-test-%1").arg(::getpid());
    setenv("JACK_DEFAULT_SERVER", server->name_.toLocal8Bit().constData(), 1);
    setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
    server->process_.setProcessChannelMode(QProcess::MergedChannels);
    server->process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -S: each cycle waits for every client, so that on a busy machine a late
    // client's messages are delayed rather than lost with the cycle.
    server->process_.start(jackd, {"-r", "-S", "-n", server->name_, "-d", "dummy", "-r", "48000", "-p", "128"});
    if (!server->process_.waitForStarted(5000)) {
      *why = "cannot start jackd: " + server->process_.errorString();
      return nullptr;
    }
    // Ready once a client can reach it, while it still runs.
    const auto running = [&] { return server->process_.state() == QProcess::Running; };
    if (!QTest::qWaitFor([&] { return !running() || ListMidiInPorts().jackMissing.isEmpty(); }, 10000) || !running()) {
      *why = "jackd did not come up: " + QString::fromLocal8Bit(server->process_.readAll()).simplified();
      return nullptr;
    }
    return server;
  }

  ~JackServer() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(1000);
  }

  const QString& Name() const { return name_; }

 private:
  JackServer() = default;
  QString name_;
  QProcess process_;
};

}  // namespace pentara::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SynthFallback.h"

#include <QCoreApplication>
#include <cstdio>
#include <mutex>
#include <utility>

#include "sound/AlsaMidiOutput.h"
#include "sound/SwitchableMidiOutput.h"

namespace pentara {

// What the opener, the outputs it made and the synthesizer's thread share; every
// field is guarded by mutex.
struct SynthFallbackState {
  std::mutex mutex;
  SynthFallback::Opener open;
  MidiOutputChoice synth;
  MidiFallbackChoice fallback;
  // The output of the port's latest open; null once the port closed it.
  std::shared_ptr<SwitchableMidiOutput> output;
  bool failed = false;  // the synthesizer of that open cannot start
  QString reason;       // why not
  QString notice;       // what the watcher hears: the reason and where playback goes
  std::function<void(const QString&)> watcher;
};

namespace {

void PrintLine(const QString& text) {
  std::fprintf(stderr, "pentara: %s\n", text.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
}

// Opens the fallback and sends the output's messages there, or nowhere when there
// is none or it does not open; returns what the watcher is to hear. Under the
// state's lock.
QString Route(SynthFallbackState& s) {
  if (!s.fallback) {
    s.output->SwitchTo(nullptr);
    return s.reason;
  }
  const QString choice = MidiFallbackText(s.fallback);
  MidiOpenResult opened = s.open(*s.fallback);
  if (!opened) {
    s.output->SwitchTo(nullptr);
    PrintLine(QStringLiteral("couldn't open MIDI output %1 (rc = %2): %3")
                  .arg(choice, QString::number(opened.code()), opened.reason()));
    return QCoreApplication::translate("SynthFallback", "%1; l'uscita MIDI «%2» non si apre: %3")
        .arg(s.reason, choice, opened.reason());
  }
  std::unique_ptr<MidiOutput> target = opened.take();
  QString name = choice;
  if (const auto* alsa = dynamic_cast<const AlsaMidiOutput*>(target.get())) name = alsa->PortName();
  s.output->SwitchTo(std::move(target));
  PrintLine(QStringLiteral("playback goes to MIDI output %1").arg(name));
  return QCoreApplication::translate("SynthFallback", "%1; la riproduzione va a «%2»").arg(s.reason, name);
}

// The synthesizer of `output`'s open cannot start: falls back, then tells the
// watcher. From the synthesizer's thread or from the opener.
void SynthFailed(const std::weak_ptr<SynthFallbackState>& weakState,
                 const std::weak_ptr<SwitchableMidiOutput>& weakOutput, const QString& reason) {
  const std::shared_ptr<SynthFallbackState> state = weakState.lock();
  const std::shared_ptr<SwitchableMidiOutput> output = weakOutput.lock();
  if (!state || !output) return;
  std::function<void(const QString&)> watcher;
  QString notice;
  {
    const std::lock_guard lock(state->mutex);
    if (state->output != output || state->failed) return;
    state->failed = true;
    state->reason = reason;
    state->notice = Route(*state);
    notice = state->notice;
    watcher = state->watcher;
  }
  if (watcher) watcher(notice);
}

// The port's output: the switchable one, tied to the state for as long as the
// port has it open.
class FallbackPortOutput : public MidiOutput {
 public:
  FallbackPortOutput(std::shared_ptr<SynthFallbackState> state, std::shared_ptr<SwitchableMidiOutput> output)
      : state_(std::move(state)), output_(std::move(output)) {
    output_->onFailure = [this](const QString& reason) {
      if (onFailure) onFailure(reason);
    };
  }
  ~FallbackPortOutput() override { FallbackPortOutput::Close(); }

  void Send(uint8_t status, uint8_t data1, uint8_t data2) override { output_->Send(status, data1, data2); }

  void Close() override {
    {
      const std::lock_guard lock(state_->mutex);
      if (state_->output == output_) {
        state_->output = nullptr;
        state_->watcher = nullptr;
      }
    }
    output_->Close();
  }

  void WatchStart(std::function<void(const QString& reason)> onFailed) override {
    QString notice;
    {
      const std::lock_guard lock(state_->mutex);
      if (state_->output != output_) return;  // closed
      if (!state_->failed) {
        state_->watcher = std::move(onFailed);
        return;
      }
      notice = state_->notice;
      state_->watcher = onFailed;  // a later choice of the fallback is told too
    }
    if (onFailed) onFailed(notice);
  }

 private:
  std::shared_ptr<SynthFallbackState> state_;
  std::shared_ptr<SwitchableMidiOutput> output_;
};

}  // namespace

SynthFallback::SynthFallback(MidiOutputChoice synth, MidiFallbackChoice fallback, Opener open)
    : state_(std::make_shared<SynthFallbackState>()) {
  state_->open = std::move(open);
  state_->synth = std::move(synth);
  state_->fallback = std::move(fallback);
}

SynthFallback::~SynthFallback() = default;

MidiPort::Opener SynthFallback::PortOpener() const {
  return [state = state_]() -> MidiOpenResult {
    Opener open;
    MidiOutputChoice synth;
    {
      const std::lock_guard lock(state->mutex);
      open = state->open;
      synth = state->synth;
    }
    MidiOpenResult opened = open(synth);
    auto output = std::make_shared<SwitchableMidiOutput>();
    {
      const std::lock_guard lock(state->mutex);
      state->output = output;
      state->failed = false;
      state->reason.clear();
      state->notice.clear();
      state->watcher = nullptr;
    }
    const std::weak_ptr<SynthFallbackState> weakState = state;
    const std::weak_ptr<SwitchableMidiOutput> weakOutput = output;
    if (opened) {
      std::unique_ptr<MidiOutput> synthOutput = opened.take();
      MidiOutput* started = synthOutput.get();
      output->SwitchTo(std::move(synthOutput));
      // Kept by the output until it closes; a failure after that is not heard.
      started->WatchStart(
          [weakState, weakOutput](const QString& reason) { SynthFailed(weakState, weakOutput, reason); });
    } else {
      const QString reason =
          opened.reason().isEmpty() ? QCoreApplication::translate("MidiOpenHelp", "no reason given") : opened.reason();
      PrintLine(QStringLiteral("couldn't open MIDI output (rc = %1): %2").arg(QString::number(opened.code()), reason));
      SynthFailed(weakState, weakOutput, reason);
    }
    return std::unique_ptr<MidiOutput>(std::make_unique<FallbackPortOutput>(state, output));
  };
}

void SynthFallback::SetFallback(MidiFallbackChoice fallback) {
  std::function<void(const QString&)> watcher;
  QString notice;
  {
    const std::lock_guard lock(state_->mutex);
    state_->fallback = std::move(fallback);
    if (!state_->failed || !state_->output) return;
    state_->notice = Route(*state_);
    notice = state_->notice;
    watcher = state_->watcher;
  }
  if (watcher) watcher(notice);
}

MidiFallbackChoice SynthFallback::Fallback() const {
  const std::lock_guard lock(state_->mutex);
  return state_->fallback;
}

}  // namespace pentara

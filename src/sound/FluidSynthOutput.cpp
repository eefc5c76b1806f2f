// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/FluidSynthOutput.h"

#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

#include "sound/AlsaMidiOutput.h"
#include "sound/SoundfontChoice.h"

namespace pentara {

namespace {

// A single melody voice at full velocity stays well clear of clipping.
constexpr double kSynthGain = 0.5;

// While it lives, FluidSynth's console messages are collected instead of printed,
// so that a failed open reports them in its one reason. Afterwards only errors are
// printed, prefixed with the program's name.
class FluidLogCapture {
 public:
  FluidLogCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, &Collect, this);
    for (int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  }
  ~FluidLogCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, &PrintError, nullptr);
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  }
  FluidLogCapture(const FluidLogCapture&) = delete;
  FluidLogCapture& operator=(const FluidLogCapture&) = delete;

  // The messages since the last call, on one line.
  QString Take() {
    QString text = messages_.join("; ");
    messages_.clear();
    return text;
  }

 private:
  static void Collect(int, const char* message, void* data) {
    QString text = QString::fromLocal8Bit(message).simplified();
    if (!text.isEmpty()) static_cast<FluidLogCapture*>(data)->messages_ << text;
  }
  static void PrintError(int, const char* message, void*) {
    std::fprintf(stderr, "pentara: fluidsynth: %s\n", message);
  }
  QStringList messages_;
};

bool HasOption(fluid_settings_t* settings, const char* setting, const char* option) {
  struct Search {
    const char* wanted;
    bool found;
  } search{option, false};
  fluid_settings_foreach_option(settings, setting, &search, [](void* data, const char*, const char* value) {
    auto* s = static_cast<Search*>(data);
    if (qstrcmp(value, s->wanted) == 0) s->found = true;
  });
  return search.found;
}

// A RIFF file of form "sfbk" (SoundFont 2 or 3) or "DLS ". Checked here rather than
// with fluid_is_soundfont, whose DLS probe leaks on files of any other kind.
bool HasSoundfontSignature(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && (head.mid(8) == "sfbk" || head.mid(8) == "DLS ");
}

QString WithDetail(const QString& text, const QString& detail) {
  return detail.isEmpty() ? text : text + ": " + detail;
}

using Clock = std::chrono::steady_clock;

// A message sent before the synthesizer was ready, with the moment it was sent.
struct QueuedMessage {
  Clock::time_point at;
  uint8_t status, data1, data2;
};

// Messages kept while loading; a key held down on a stuck load must not grow it
// without bound.
constexpr size_t kMaxQueued = 4096;

bool IsNoteOn(uint8_t status, uint8_t data2) { return (status & 0xF0) == 0x90 && data2 != 0; }

void PrintLateFailure(int code, const QString& reason) {
  std::fprintf(stderr, "pentara: couldn't open MIDI output (rc = %d): %s\n", code,
               reason.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace

Result<QString> FluidSynthEngine::CheckSoundfont(const QString& soundfont) {
  // FluidR3 when it is installed, else the build's soundfont; --soundfont beats both.
  const QString file = ChooseSoundfont(soundfont);
  const auto fail = [](const QString& why) { return Fail(why, kMidiNoSoundfont); };
  const QFileInfo info(file);
  if (!info.exists()) return fail("soundfont " + file + " does not exist");
  if (!info.isFile() || !info.isReadable()) return fail("soundfont " + file + " cannot be read");
  if (!HasSoundfontSignature(file)) return fail(file + " is not a SoundFont file");
  return file;
}

Result<std::unique_ptr<FluidSynthEngine>> FluidSynthEngine::Create(const QString& soundfont) {
  const auto fail = [](int code, const QString& why) { return Fail(why, code); };
  const Result<QString> checked = CheckSoundfont(soundfont);
  if (!checked) return checked.failure();
  const QString& path = checked.value();
  const QByteArray localPath = QFile::encodeName(path);

  FluidLogCapture log;
  std::unique_ptr<FluidSynthEngine> engine(new FluidSynthEngine);
  engine->soundfont_ = path;
  engine->settings_.reset(new_fluid_settings());
  fluid_settings_t* settings = engine->settings_.get();
  if (!settings) return fail(kMidiSynthFailed, WithDetail("cannot create the synthesizer settings", log.Take()));
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(settings, "audio.periods", kPeriods);
  // A sound server buffers no more than the period asked for.
  fluid_settings_setint(settings, "audio.pulseaudio.adjust-latency", 1);
  engine->synth_.reset(new_fluid_synth(settings));
  if (!engine->synth_) return fail(kMidiSynthFailed, WithDetail("cannot create the synthesizer", log.Take()));
  if (fluid_synth_sfload(engine->Synth(), localPath.constData(), 1) == FLUID_FAILED)
    return fail(kMidiNoSoundfont, WithDetail("cannot load soundfont " + path, log.Take()));
  return engine;
}

void FluidSynthEngine::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  fluid_synth_t* synth = Synth();
  const int channel = status & 0x0F;
  const int d1 = data1 & 0x7F;
  const int d2 = data2 & 0x7F;
  switch (status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, d1);
      break;
    case 0x90:
      if (d2 == 0)
        fluid_synth_noteoff(synth, channel, d1);
      else
        fluid_synth_noteon(synth, channel, d1, d2);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth, channel, d1, d2);
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, d1, d2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, d1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, channel, d1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth, channel, (d2 << 7) | d1);
      break;
    default:
      break;  // not a channel message
  }
}

std::vector<int16_t> FluidSynthEngine::Render(int frames) {
  std::vector<int16_t> samples(frames > 0 ? static_cast<size_t>(frames) * 2 : 0);
  if (!samples.empty()) fluid_synth_write_s16(Synth(), frames, samples.data(), 0, 2, samples.data(), 1, 2);
  return samples;
}

int FluidSynthEngine::ActiveVoices() const { return fluid_synth_get_active_voice_count(Synth()); }

// What the output and its thread share; every field is guarded by mutex. The
// thread alone creates and deletes the audio driver.
struct FluidSynthOutput::Shared {
  enum class Phase { Loading, Ready, Failed };

  mutable std::mutex mutex;
  std::condition_variable wake;     // the thread waits on it
  std::condition_variable started;  // WaitUntilStarted waits on it
  Phase phase = Phase::Loading;
  bool starting = true;  // the first start (load, driver, queued messages) is under way
  bool closed = false;
  Started result;
  std::unique_ptr<FluidSynthEngine> engine;  // set once loaded
  std::deque<QueuedMessage> queue;           // messages sent while loading
  bool audioOpen = false;
  bool audioWanted = false;  // a Note On came while the driver was closed
  Clock::time_point lastActivity = Clock::now();
  std::function<void(const QString&)> onStartFailed;  // see WatchStart
};

MidiOpenResult FluidSynthOutput::Open(const QString& soundfont) {
  Options options;
  options.soundfont = soundfont;
  return Open(options);
}

MidiOpenResult FluidSynthOutput::Open(const Options& options) {
  const Result<QString> checked = FluidSynthEngine::CheckSoundfont(options.soundfont);
  if (!checked) return checked.failure();
  try {
    return std::unique_ptr<MidiOutput>(new FluidSynthOutput(std::make_shared<Shared>(), options));
  } catch (const std::system_error& e) {
    return Fail("cannot start the synthesizer's thread: " + QString::fromLocal8Bit(e.what()), kMidiSynthFailed);
  }
}

FluidSynthOutput::FluidSynthOutput(std::shared_ptr<Shared> shared, Options options)
    : shared_(std::move(shared)), worker_(&FluidSynthOutput::Run, shared_, std::move(options)) {}

FluidSynthOutput::~FluidSynthOutput() { Close(); }

void FluidSynthOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  Shared& s = *shared_;
  const auto now = Clock::now();
  std::lock_guard lock(s.mutex);
  if (s.closed || s.phase == Shared::Phase::Failed) return;
  if (s.phase == Shared::Phase::Loading || !s.queue.empty()) {
    if (s.queue.size() < kMaxQueued) s.queue.push_back({now, status, data1, data2});
    return;
  }
  s.engine->Send(status, data1, data2);
  // A Note Off starts a release tail, so it counts as sound too.
  s.lastActivity = now;
  if (IsNoteOn(status, data2) && !s.audioOpen && !s.audioWanted) {
    s.audioWanted = true;
    s.wake.notify_one();
  }
}

void FluidSynthOutput::Close() {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
  }
  shared_->wake.notify_all();
  shared_->started.notify_all();
  // The thread may be loading the soundfont or waiting for the sound server; it
  // finishes on its own and releases what it holds, so closing never waits.
  if (worker_.joinable()) worker_.detach();
}

void FluidSynthOutput::WatchStart(std::function<void(const QString& reason)> onFailed) {
  std::lock_guard lock(shared_->mutex);
  if (shared_->closed) return;
  if (shared_->phase == Shared::Phase::Failed) {
    if (onFailed) onFailed(shared_->result.reason);
    return;
  }
  shared_->onStartFailed = std::move(onFailed);
}

FluidSynthOutput::Started FluidSynthOutput::WaitUntilStarted() {
  std::unique_lock lock(shared_->mutex);
  shared_->started.wait(lock, [&] { return !shared_->starting || shared_->closed; });
  return shared_->result;
}

bool FluidSynthOutput::AudioRunning() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->audioOpen;
}

namespace {

// An audio driver that started, and the name it was started by.
struct StartedAudio {
  FluidAudioDriverPtr driver;
  QString name;
};

// Starts the first driver of the list that opens on this machine.
Result<StartedAudio> StartAudio(FluidSynthEngine& engine, const QStringList& drivers) {
  QuietAlsaLibMessages();
  FluidLogCapture log;
  QStringList tried;
  for (const QString& name : drivers) {
    const QByteArray latin = name.toLatin1();
    if (!HasOption(engine.Settings(), "audio.driver", latin.constData())) continue;
    fluid_settings_setstr(engine.Settings(), "audio.driver", latin.constData());
    log.Take();
    FluidAudioDriverPtr driver(new_fluid_audio_driver(engine.Settings(), engine.Synth()));
    if (driver) return StartedAudio{std::move(driver), name};
    tried << WithDetail(name, log.Take());
  }
  return Fail(tried.isEmpty() ? QStringLiteral("this FluidSynth has no usable audio driver")
                              : "no audio output could be started (" + tried.join("; ") + ")",
              kMidiSynthFailed);
}

}  // namespace

// The thread holds its own reference to the state it shares with the output.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void FluidSynthOutput::Run(std::shared_ptr<Shared> shared, Options options) {
  Shared& s = *shared;
  auto fail = [&](int code, const QString& reason) {
    bool closed = false;
    {
      std::lock_guard lock(s.mutex);
      closed = s.closed;  // then nobody is listening any more
    }
    // Said before the failure can be seen: whoever waits for the start finds the
    // reason already on standard error.
    if (!closed) PrintLateFailure(code, reason);
    {
      std::lock_guard lock(s.mutex);
      s.phase = Shared::Phase::Failed;
      s.starting = false;
      s.queue.clear();
      s.result.code = code;
      s.result.reason = reason;
      // Under the lock, so that no report can begin once Close has returned.
      if (!s.closed && s.onStartFailed) s.onStartFailed(reason);
      s.onStartFailed = nullptr;
    }
    s.started.notify_all();
  };

  Started result;
  Result<std::unique_ptr<FluidSynthEngine>> created = FluidSynthEngine::Create(options.soundfont);
  if (!created) return fail(created.code(), created.reason());
  std::unique_ptr<FluidSynthEngine> engine = created.take();
  if (options.configure) options.configure(engine->Settings());
  Result<StartedAudio> audio = StartAudio(*engine, options.drivers);
  if (!audio) return fail(audio.code(), audio.reason());
  result.driver = audio.value().name;
  FluidAudioDriverPtr driver = std::move(audio.value().driver);

  std::unique_lock lock(s.mutex);
  s.engine = std::move(engine);
  s.audioOpen = true;
  s.phase = Shared::Phase::Ready;
  s.result = result;
  // Messages sent while loading play now, spaced as they were sent. Send keeps
  // queueing behind them until the queue is empty, so the order holds.
  if (!s.queue.empty()) {
    const auto shift = Clock::now() - s.queue.front().at;
    while (!s.closed && !s.queue.empty()) {
      const QueuedMessage m = s.queue.front();
      if (s.wake.wait_until(lock, m.at + shift, [&] { return s.closed; })) break;
      s.queue.pop_front();
      s.engine->Send(m.status, m.data1, m.data2);
      s.lastActivity = Clock::now();
    }
  }
  s.starting = false;
  s.started.notify_all();

  // Closes the driver after a silence and opens it again on the next Note On.
  bool reopenFailed = false;
  while (!s.closed) {
    if (!driver) {
      s.wake.wait(lock, [&] { return s.closed || s.audioWanted; });
      if (s.closed) break;
      lock.unlock();
      Result<StartedAudio> reopened = StartAudio(*s.engine, QStringList{result.driver});
      if (reopened) driver = std::move(reopened.value().driver);
      lock.lock();
      s.audioWanted = false;
      s.audioOpen = driver != nullptr;
      // The sound server went away: said once, then the notes stay silent
      // until it is back.
      if (!driver && !reopenFailed) PrintLateFailure(reopened.code(), reopened.reason());
      reopenFailed = !driver;
      continue;
    }
    const auto quietFrom = s.lastActivity + options.idleTimeout;
    const auto woken = [&] { return s.closed || s.lastActivity + options.idleTimeout > quietFrom; };
    if (s.wake.wait_until(lock, quietFrom, woken)) continue;
    // A long note or a release tail still sounds: look again a little later.
    if (s.engine->ActiveVoices() > 0) {
      s.lastActivity = Clock::now() - options.idleTimeout + std::chrono::milliseconds(250);
      continue;
    }
    s.audioOpen = false;
    lock.unlock();
    driver.reset();
    lock.lock();
  }
  lock.unlock();
  // Stops the audio thread before the synthesizer it renders from goes with the
  // shared state.
  driver.reset();
}

}  // namespace pentara

#include "sound/FluidSynthOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "sound/AlsaMidiOutput.h"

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
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN})
      fluid_set_log_function(level, &Collect, this);
    for (int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
  }
  ~FluidLogCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, &PrintError, nullptr);
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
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
  struct Search { const char* wanted; bool found; } search{option, false};
  fluid_settings_foreach_option(
      settings, setting, &search, [](void* data, const char*, const char* value) {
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
  return head.size() == 12 && head.startsWith("RIFF") &&
         (head.mid(8) == "sfbk" || head.mid(8) == "DLS ");
}

QString WithDetail(const QString& text, const QString& detail) {
  return detail.isEmpty() ? text : text + ": " + detail;
}

}  // namespace

std::unique_ptr<FluidSynthEngine> FluidSynthEngine::Create(const QString& soundfont, int* code,
                                                           QString* reason) {
  auto fail = [&](int c, const QString& why) {
    if (code) *code = c;
    if (reason) *reason = why;
    return std::unique_ptr<FluidSynthEngine>();
  };
  const QString path = soundfont.isEmpty() ? QStringLiteral(PENTARA_SOUNDFONT) : soundfont;
  const QFileInfo info(path);
  if (!info.exists()) return fail(kMidiNoSoundfont, "soundfont " + path + " does not exist");
  if (!info.isFile() || !info.isReadable())
    return fail(kMidiNoSoundfont, "soundfont " + path + " cannot be read");
  if (!HasSoundfontSignature(path))
    return fail(kMidiNoSoundfont, path + " is not a SoundFont file");
  const QByteArray localPath = QFile::encodeName(path);

  FluidLogCapture log;
  std::unique_ptr<FluidSynthEngine> engine(new FluidSynthEngine);
  engine->soundfont_ = path;
  engine->settings_ = new_fluid_settings();
  if (!engine->settings_)
    return fail(kMidiSynthFailed, WithDetail("cannot create the synthesizer settings", log.Take()));
  fluid_settings_setnum(engine->settings_, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(engine->settings_, "synth.gain", kSynthGain);
  fluid_settings_setint(engine->settings_, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(engine->settings_, "audio.periods", kPeriods);
  engine->synth_ = new_fluid_synth(engine->settings_);
  if (!engine->synth_)
    return fail(kMidiSynthFailed, WithDetail("cannot create the synthesizer", log.Take()));
  if (fluid_synth_sfload(engine->synth_, localPath.constData(), 1) == FLUID_FAILED)
    return fail(kMidiNoSoundfont, WithDetail("cannot load soundfont " + path, log.Take()));
  if (code) *code = kMidiOk;
  if (reason) reason->clear();
  return engine;
}

FluidSynthEngine::~FluidSynthEngine() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

void FluidSynthEngine::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  const int channel = status & 0x0F;
  const int d1 = data1 & 0x7F;
  const int d2 = data2 & 0x7F;
  switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth_, channel, d1); break;
    case 0x90:
      if (d2 == 0) fluid_synth_noteoff(synth_, channel, d1);
      else fluid_synth_noteon(synth_, channel, d1, d2);
      break;
    case 0xA0: fluid_synth_key_pressure(synth_, channel, d1, d2); break;
    case 0xB0: fluid_synth_cc(synth_, channel, d1, d2); break;
    case 0xC0: fluid_synth_program_change(synth_, channel, d1); break;
    case 0xD0: fluid_synth_channel_pressure(synth_, channel, d1); break;
    case 0xE0: fluid_synth_pitch_bend(synth_, channel, (d2 << 7) | d1); break;
    default: break;  // not a channel message
  }
}

std::vector<int16_t> FluidSynthEngine::Render(int frames) {
  std::vector<int16_t> samples(frames > 0 ? static_cast<size_t>(frames) * 2 : 0);
  if (!samples.empty())
    fluid_synth_write_s16(synth_, frames, samples.data(), 0, 2, samples.data(), 1, 2);
  return samples;
}

MidiOpenResult FluidSynthOutput::Open(const QString& soundfont) {
  int code = kMidiOk;
  QString reason;
  auto engine = FluidSynthEngine::Create(soundfont, &code, &reason);
  if (!engine) return Fail(reason, code);

  QuietAlsaLibMessages();
  FluidLogCapture log;
  QStringList tried;
  for (const char* name : {"pulseaudio", "pipewire", "alsa", "oss"}) {
    if (!HasOption(engine->Settings(), "audio.driver", name)) continue;
    fluid_settings_setstr(engine->Settings(), "audio.driver", name);
    log.Take();
    fluid_audio_driver_t* driver = new_fluid_audio_driver(engine->Settings(), engine->Synth());
    if (driver) {
      return std::unique_ptr<MidiOutput>(
          new FluidSynthOutput(std::move(engine), driver, QString::fromLatin1(name)));
    }
    tried << WithDetail(QString::fromLatin1(name), log.Take());
  }
  return Fail(tried.isEmpty() ? QStringLiteral("this FluidSynth has no usable audio driver")
                              : "no audio output could be started (" + tried.join("; ") + ")",
              kMidiSynthFailed);
}

FluidSynthOutput::FluidSynthOutput(std::unique_ptr<FluidSynthEngine> engine,
                                   fluid_audio_driver_t* driver, QString driverName)
    : engine_(std::move(engine)), driver_(driver), driverName_(std::move(driverName)) {}

FluidSynthOutput::~FluidSynthOutput() { Close(); }

void FluidSynthOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  if (engine_) engine_->Send(status, data1, data2);
}

void FluidSynthOutput::Close() {
  // The driver's thread renders from the synthesizer, so it stops first.
  if (driver_) delete_fluid_audio_driver(driver_);
  driver_ = nullptr;
  engine_.reset();
}

}  // namespace pentara

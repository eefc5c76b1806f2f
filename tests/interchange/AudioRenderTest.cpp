// SPDX-License-Identifier: GPL-3.0-or-later
// The audio files are read back with libsndfile's own reader: its length, rate
// and channels, and the sound measured in windows of the score's time.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "interchange/AudioRender.h"
#include "interchange/ScoreBuilder.h"

namespace pentara {
namespace {

struct Decoded {
  int rate = 0;
  int channels = 0;
  std::vector<float> mono;  // the channels' mean
  bool ok = false;
  double Ms() const { return 1000.0 * static_cast<double>(mono.size()) / rate; }
};

Decoded ReadAudio(const QString& path) {
  Decoded d;
  SF_INFO info{};
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
  if (!file) return d;
  std::vector<float> interleaved(static_cast<size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_float(file, interleaved.data(), info.frames);
  sf_close(file);
  d.rate = info.samplerate;
  d.channels = info.channels;
  d.mono.resize(static_cast<size_t>(read));
  for (sf_count_t i = 0; i < read; ++i) {
    float sum = 0;
    for (int c = 0; c < info.channels; ++c) sum += interleaved[static_cast<size_t>(i * info.channels + c)];
    d.mono[static_cast<size_t>(i)] = sum / static_cast<float>(info.channels);
  }
  d.ok = read == info.frames;
  return d;
}

std::vector<float> Window(const Decoded& d, double fromMs, double toMs) {
  const auto at = [&](double ms) {
    return std::clamp<size_t>(static_cast<size_t>(ms * d.rate / 1000.0), 0, d.mono.size());
  };
  return {d.mono.begin() + static_cast<std::ptrdiff_t>(at(fromMs)),
          d.mono.begin() + static_cast<std::ptrdiff_t>(at(toMs))};
}

float PeakOf(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// The fundamental of a steady tone, from the autocorrelation's first strong peak
// between 80 Hz and 2 kHz, refined between samples by a parabola.
double PitchHz(const std::vector<float>& s, int rate) {
  const int minLag = rate / 2000, maxLag = rate / 80;
  const size_t n = s.size() - static_cast<size_t>(maxLag) - 1;
  std::vector<double> r(static_cast<size_t>(maxLag) + 2, 0.0);
  for (int lag = 0; lag <= maxLag + 1; ++lag) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += double{s[i]} * s[i + static_cast<size_t>(lag)];
    r[static_cast<size_t>(lag)] = sum;
  }
  const double best = *std::max_element(r.begin() + minLag, r.end() - 1);
  for (int lag = minLag; lag <= maxLag; ++lag) {
    const double a = r[static_cast<size_t>(lag - 1)], b = r[static_cast<size_t>(lag)],
                 c = r[static_cast<size_t>(lag + 1)];
    if (b >= a && b >= c && b > 0.9 * best) {
      const double shift = (a - c) / (2 * (a - 2 * b + c));
      return rate / (lag + shift);
    }
  }
  return 0;
}

double Cents(double hz, int midiNote) { return 1200 * std::log2(hz / (440.0 * std::pow(2.0, (midiNote - 69) / 12.0))); }

AudioRenderOptions Options() {
  AudioRenderOptions o;
  o.soundfont = PENTARA_SOUNDFONT;
  return o;
}

// A short melody at 150 BPM (400 ms per quarter): three quarters on C4, A4 and
// F5, a whole rest, a half on C#5, and a quarter rest at the end.
class AudioRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    test_scores::Fill(store, {{8, 2}, {17, 2}, {25, 2}, {0, 4}, {21, 3}, {0, 2}});
    store.Properties.tempo = 150;
    items = PlanPlayback(EventSequence(store), store.Properties).Unrolled();
  }
  ScoreEventStore store;
  QTemporaryDir dir;
  std::vector<PlaybackItem> items;
  static constexpr double kScoreMs = 3 * 400 + 1600 + 800 + 400;
};

TEST_F(AudioRenderTest, WavLastsTheScoreAndItsTailSoundsWhereNotesAreAndIsSilentInRests) {
  const QString path = dir.filePath("melody.wav");
  ASSERT_TRUE(ExportScoreAudio(path, store, PENTARA_SOUNDFONT));
  const Decoded wav = ReadAudio(path);
  ASSERT_TRUE(wav.ok);
  EXPECT_EQ(wav.rate, 48000);
  EXPECT_EQ(wav.channels, 2);
  // The closing quarter rest outlasts the half's release, so nothing follows it.
  EXPECT_NEAR(wav.Ms(), kScoreMs, 50);

  const struct {
    double from, to;
    int note;
  } notes[] = {{0, 400, 60}, {400, 800, 69}, {800, 1200, 77}, {2800, 3600, 73}};
  for (const auto& n : notes) {
    SCOPED_TRACE(n.note);
    const std::vector<float> sound = Window(wav, n.from + 60, n.to - 20);
    EXPECT_GT(PeakOf(sound), 0.1f);
    EXPECT_LT(std::fabs(Cents(PitchHz(sound, wav.rate), n.note)), 20.0);
  }
  // The whole rest silent once the release of the F5 has died away, and the
  // closing rest silent after the half's release.
  EXPECT_LT(PeakOf(Window(wav, 2000, 2795)), 0.001f);
  EXPECT_LT(PeakOf(Window(wav, kScoreMs - 100, kScoreMs)), 0.001f);
}

TEST_F(AudioRenderTest, ATailFollowsAScoreThatEndsOnANote) {
  items.pop_back();  // the closing rest
  const QString path = dir.filePath("tail.wav");
  ASSERT_TRUE(ExportAudioFile(path, items, Options()));
  const Decoded wav = ReadAudio(path);
  ASSERT_TRUE(wav.ok);
  const double scoreMs = kScoreMs - 400;
  EXPECT_GT(wav.Ms(), scoreMs + 50);
  EXPECT_LT(wav.Ms(), scoreMs + kAudioMaxTailMs);
  // The tail is cut where it has died away: its last 20 ms still sound a little.
  EXPECT_GT(PeakOf(Window(wav, wav.Ms() - 20, wav.Ms())), 0.0005f);
}

TEST_F(AudioRenderTest, FlacAndOggHoldTheSameSound) {
  const QString wavPath = dir.filePath("m.wav");
  ASSERT_TRUE(ExportAudioFile(wavPath, items, Options()));
  const Decoded wav = ReadAudio(wavPath);
  for (const char* name : {"m.flac", "m.OGG"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    const Status written = ExportAudioFile(path, items, Options());
    ASSERT_TRUE(written) << written.reason().toStdString();
    const Decoded d = ReadAudio(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 48000);
    EXPECT_EQ(d.channels, 2);
    EXPECT_NEAR(d.Ms(), wav.Ms(), 25);
    EXPECT_LT(std::fabs(Cents(PitchHz(Window(d, 460, 780), d.rate), 69)), 20.0);
    EXPECT_LT(PeakOf(Window(d, 2000, 2795)), 0.002f);
  }
  // FLAC is lossless: the very samples of the WAV.
  const Decoded flac = ReadAudio(dir.filePath("m.flac"));
  EXPECT_EQ(flac.mono, wav.mono);
}

TEST_F(AudioRenderTest, TheInstrumentAndTheCountInAreHeard) {
  ASSERT_TRUE(ExportScoreAudio(dir.filePath("piano.wav"), store, PENTARA_SOUNDFONT));
  store.Properties.program = 40;  // violin
  ASSERT_TRUE(ExportScoreAudio(dir.filePath("violin.wav"), store, PENTARA_SOUNDFONT));
  const Decoded piano = ReadAudio(dir.filePath("piano.wav"));
  const Decoded violin = ReadAudio(dir.filePath("violin.wav"));
  ASSERT_TRUE(piano.ok && violin.ok);
  EXPECT_NE(piano.mono, violin.mono);
  EXPECT_LT(std::fabs(Cents(PitchHz(Window(violin, 460, 780), violin.rate), 69)), 20.0);

  PracticeOptions countIn;
  countIn.countInBars = 1;
  const QString path = dir.filePath("clicks.wav");
  ASSERT_TRUE(ExportAudioFile(
      path, PlanPlayback(EventSequence(ScoreEventStore()), ScoreProperties{}, countIn).Unrolled(), Options()));
  const Decoded clicks = ReadAudio(path);
  ASSERT_TRUE(clicks.ok);
  for (int beat = 0; beat < 4; ++beat) EXPECT_GT(PeakOf(Window(clicks, 320 * beat, 320 * beat + 60)), 0.02f) << beat;
}

// With the accompaniment, the chord symbols sound as block chords, held through
// the whole rest that follows them; without it, the rest is silent.
TEST_F(AudioRenderTest, TheAccompanimentSoundsTheChordSymbols) {
  EventExtras withChord;
  withChord.chord = std::string("C");
  store[1].Extras = withChord;
  const QString plain = dir.filePath("plain.wav"), accompanied = dir.filePath("chords.wav");
  ASSERT_TRUE(ExportScoreAudio(plain, store, PENTARA_SOUNDFONT));
  ASSERT_TRUE(ExportScoreAudio(accompanied, store, PENTARA_SOUNDFONT, {}, /*accompaniment=*/true));
  const Decoded without = ReadAudio(plain), with = ReadAudio(accompanied);
  ASSERT_TRUE(without.ok && with.ok);
  // The whole rest, 1200..2800 ms, well after the F5's release.
  EXPECT_LT(PeakOf(Window(without, 1900, 2700)), 0.002f);
  EXPECT_GT(PeakOf(Window(with, 1900, 2700)), 0.01f);
}

TEST_F(AudioRenderTest, FailuresSayWhyAndLeaveNoFile) {
  const struct {
    QString path;
    QString soundfont;
    const char* reason;
  } cases[] = {
      {dir.filePath("melody.mp3"), PENTARA_SOUNDFONT, "\".mp3\""},
      {dir.filePath("melody"), PENTARA_SOUNDFONT, "without an extension"},
      {dir.filePath("missing/melody.wav"), PENTARA_SOUNDFONT, "No such file or directory"},
      {dir.filePath("melody.wav"), dir.filePath("none.sf2"), "none.sf2"},
  };
  for (const auto& c : cases) {
    AudioRenderOptions options = Options();
    options.soundfont = c.soundfont;
    const Status written = ExportAudioFile(c.path, items, options);
    ASSERT_FALSE(written) << c.reason;
    EXPECT_TRUE(written.reason().contains(c.reason)) << written.reason().toStdString();
    EXPECT_FALSE(QFile::exists(c.path));
  }

  AudioRenderOptions stopping = Options();
  double seen = 0;
  stopping.progress = [&](double share) {
    seen = share;
    return share < 0.5;
  };
  const Status stopped = ExportAudioFile(dir.filePath("stopped.wav"), items, stopping);
  EXPECT_EQ(stopped.code(), kAudioRenderCancelled);
  EXPECT_GE(seen, 0.5);
  EXPECT_LT(seen, 1.0);
  EXPECT_FALSE(QFile::exists(dir.filePath("stopped.wav")));
}

}  // namespace
}  // namespace pentara

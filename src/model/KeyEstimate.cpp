// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/KeyEstimate.h"

#include <algorithm>
#include <cmath>

#include "model/NoteValue.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

// Krumhansl and Kessler's probe-tone profiles, tonic first.
constexpr std::array<double, 12> kMajorProfile = {6.35, 2.23, 3.48, 2.33, 4.38, 4.09,
                                                  2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
constexpr std::array<double, 12> kMinorProfile = {6.33, 2.68, 3.52, 5.38, 2.60, 3.53,
                                                  2.54, 4.75, 3.98, 2.69, 3.34, 3.17};

double Correlation(const std::array<double, 12>& weights, const std::array<double, 12>& profile, int tonic) {
  double meanW = 0, meanP = 0;
  for (int i = 0; i < 12; ++i) {
    meanW += weights[static_cast<size_t>(i)];
    meanP += profile[static_cast<size_t>(i)];
  }
  meanW /= 12;
  meanP /= 12;
  double num = 0, dw = 0, dp = 0;
  for (int i = 0; i < 12; ++i) {
    const double w = weights[static_cast<size_t>((i + tonic) % 12)] - meanW;
    const double p = profile[static_cast<size_t>(i)] - meanP;
    num += w * p;
    dw += w * w;
    dp += p * p;
  }
  return dw > 0 && dp > 0 ? num / std::sqrt(dw * dp) : 0;
}

// Fifths of the major key on `tonic`, spelled with at most five flats or six sharps
// (F# major rather than G flat, D flat rather than C sharp).
int MajorFifths(int tonic) {
  const int fifths = (tonic * 7) % 12;  // C 0, G 1, D 2 ... F 11
  return fifths > 6 ? fifths - 12 : fifths;
}

}  // namespace

KeyEstimate EstimateKey(const std::array<double, 12>& weights) {
  KeyEstimate best;
  best.correlation = -2;
  bool any = false;
  for (const double w : weights) any = any || w > 0;
  if (!any) return KeyEstimate{};
  // The best correlation of each key signature, by fifths + 6.
  std::array<double, 12> bySignature{};
  bySignature.fill(-2);
  for (int tonic = 0; tonic < 12; ++tonic) {
    for (const bool minor : {false, true}) {
      const double r = Correlation(weights, minor ? kMinorProfile : kMajorProfile, tonic);
      const int fifths = MajorFifths(minor ? (tonic + 3) % 12 : tonic);
      double& signature = bySignature[static_cast<size_t>(fifths + 5)];
      signature = std::max(signature, r);
      if (r > best.correlation + 1e-12) {
        best.correlation = r;
        best.tonic = tonic;
        best.minor = minor;
        best.fifths = fifths;
      }
    }
  }
  double runnerUp = -2;
  for (int fifths = -5; fifths <= 6; ++fifths)
    if (fifths != best.fifths) runnerUp = std::max(runnerUp, bySignature[static_cast<size_t>(fifths + 5)]);
  best.lead = best.correlation - runnerUp;
  return best;
}

std::optional<KeyEstimate> EstimateMelodyKey(const std::vector<ScoreFields>& events) {
  // Below eight notes a handful of pitches fits several keys about equally; a
  // correlation under 0.5 is no key profile at all (a chromatic or whole-tone
  // line); and a lead under 0.02 over another key signature is a tie (a
  // pentatonic tune fits C and G alike). In each case the estimate is not
  // trusted and the melody keeps C, as a file without a key always did.
  constexpr int kMinNotes = 8;
  constexpr double kMinCorrelation = 0.5;
  constexpr double kMinLead = 0.02;
  std::array<double, 12> weights{};
  int notes = 0;
  bool tiedOn = false;
  for (const ScoreFields& f : events) {
    const bool note = f[0] != 0;
    if (note) {
      weights[static_cast<size_t>(MidiOfKey(f[0]) % 12)] += BarTimeLength(f[1], f.extras).ToDouble();
      if (!tiedOn) ++notes;
    }
    tiedOn = note && f.extras.tieToNext;
  }
  if (notes < kMinNotes) return std::nullopt;
  const KeyEstimate key = EstimateKey(weights);
  if (key.correlation < kMinCorrelation || key.lead < kMinLead) return std::nullopt;
  return key;
}

}  // namespace pentara

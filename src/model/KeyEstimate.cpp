// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/KeyEstimate.h"

#include <cmath>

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

// Fifths of the major key on `tonic`, spelled with at most six flats or five sharps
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
  for (int tonic = 0; tonic < 12; ++tonic) {
    for (const bool minor : {false, true}) {
      const double r = Correlation(weights, minor ? kMinorProfile : kMajorProfile, tonic);
      if (r > best.correlation + 1e-12) {
        best.correlation = r;
        best.tonic = tonic;
        best.minor = minor;
        best.fifths = MajorFifths(minor ? (tonic + 3) % 12 : tonic);
      }
    }
  }
  return best;
}

}  // namespace pentara

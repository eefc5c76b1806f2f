// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exact rational number, kept in lowest terms with a positive denominator.
// Note and rest lengths are fractions of a whole note: a dotted quarter is 3/8,
// an eighth of a triplet 1/12. Ticks and milliseconds are derived from them at
// the edges (MIDI file, player), so nothing is rounded while lengths add up.
#include <compare>
#include <cstdint>
#include <numeric>

namespace pentara {

class Fraction {
 public:
  constexpr Fraction() = default;
  constexpr Fraction(int64_t num, int64_t den = 1) : num_(num), den_(den) {
    Normalize();
  }  // NOLINT: implicit on purpose

  constexpr int64_t num() const { return num_; }
  constexpr int64_t den() const { return den_; }
  constexpr bool IsZero() const { return num_ == 0; }

  friend constexpr Fraction operator+(Fraction a, Fraction b) {
    return Fraction(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
  }
  friend constexpr Fraction operator-(Fraction a, Fraction b) {
    return Fraction(a.num_ * b.den_ - b.num_ * a.den_, a.den_ * b.den_);
  }
  friend constexpr Fraction operator*(Fraction a, Fraction b) { return Fraction(a.num_ * b.num_, a.den_ * b.den_); }
  friend constexpr Fraction operator/(Fraction a, Fraction b) { return Fraction(a.num_ * b.den_, a.den_ * b.num_); }
  constexpr Fraction& operator+=(Fraction b) { return *this = *this + b; }
  constexpr Fraction& operator-=(Fraction b) { return *this = *this - b; }

  friend constexpr bool operator==(Fraction a, Fraction b) { return a.num_ == b.num_ && a.den_ == b.den_; }
  friend constexpr std::strong_ordering operator<=>(Fraction a, Fraction b) {
    return a.num_ * b.den_ <=> b.num_ * a.den_;
  }

  // The value times `unit`, rounded to the nearest integer (halves away from zero).
  constexpr int64_t Scaled(int64_t unit) const {
    const int64_t n = num_ * unit;
    return n >= 0 ? (2 * n + den_) / (2 * den_) : -((-2 * n + den_) / (2 * den_));
  }
  constexpr double ToDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }

 private:
  constexpr void Normalize() {
    if (den_ == 0) {  // never produced by the lengths the editor uses; kept finite
      num_ = 0;
      den_ = 1;
      return;
    }
    if (den_ < 0) {
      num_ = -num_;
      den_ = -den_;
    }
    const int64_t g = std::gcd(num_ < 0 ? -num_ : num_, den_);
    if (g > 1) {
      num_ /= g;
      den_ /= g;
    }
  }

  int64_t num_ = 0;
  int64_t den_ = 1;
};

}  // namespace pentara

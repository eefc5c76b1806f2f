// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RtMidi prints each error and warning on std::cerr; the message also comes back
// in its exception, or is wanted in the caller's own words. While this lives,
// std::cerr goes into a string the caller may read.
#include <iostream>
#include <sstream>
#include <string>

namespace pentara {

class SilencedCerr {
 public:
  SilencedCerr() : saved_(std::cerr.rdbuf(sink_.rdbuf())) {}
  ~SilencedCerr() { std::cerr.rdbuf(saved_); }
  SilencedCerr(const SilencedCerr&) = delete;
  SilencedCerr& operator=(const SilencedCerr&) = delete;

  // What was printed on std::cerr so far.
  std::string Text() const { return sink_.str(); }

 private:
  std::ostringstream sink_;
  std::streambuf* saved_;
};

}  // namespace pentara

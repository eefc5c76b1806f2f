// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome of an operation that can fail: a value, or the reason it could not
// be had. The reason is the system's or the format's own wording ("No space left
// on device", "line 3 has too few fields"); the caller puts it into a message for
// its reader (Italian in the window, English on standard error).
#include <QString>
#include <cassert>
#include <optional>
#include <utility>

namespace pentara {

struct Failure {
  QString reason;
  int code = 0;  // an operation's own classification of the failure; 0 when it has none
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}              // NOLINT: implicit on purpose
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // The value of a result that holds one: asking a failure for its value is a
  // fault of the caller, caught here in debug builds.
  T& value() {
    assert(value_.has_value() && "value() of a failed Result");
    return *value_;
  }
  const T& value() const {
    assert(value_.has_value() && "value() of a failed Result");
    return *value_;
  }
  T take() {
    assert(value_.has_value() && "take() of a failed Result");
    return std::move(*value_);
  }

  const QString& reason() const { return failure_.reason; }
  int code() const { return failure_.code; }
  const Failure& failure() const { return failure_; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

// Success with no value, or a failure.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : ok_(false), failure_(std::move(failure)) {}  // NOLINT

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const QString& reason() const { return failure_.reason; }
  int code() const { return failure_.code; }
  const Failure& failure() const { return failure_; }

 private:
  bool ok_ = true;
  Failure failure_;
};

using Status = Result<void>;

inline Failure Fail(QString reason, int code = 0) { return Failure{std::move(reason), code}; }

}  // namespace pentara

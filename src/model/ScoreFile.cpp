// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ScoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>

#include "model/MusicTables.h"
#include "model/ScoreLineExtensions.h"

namespace pentara {

namespace {

constexpr char kSeparator = '*';
constexpr int kFieldCount = 6;
// Longest six-number line: six "-32768", five "*", CR LF.
constexpr int kMaxLineLength = 6 * 6 + 5 + 2;
// Glyph indexes the editor writes: NoteGlyphFiles 0..9 (index 10 is the empty
// entry), RestGlyphFiles 0..4 (index 5 is the empty entry).
constexpr int kLastNoteGlyph = static_cast<int>(NoteGlyphFiles.size()) - 2;
constexpr int kLastRestGlyph = static_cast<int>(RestGlyphFiles.size()) - 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True for the values the editor itself writes. Everything that indexes a table
// later (drawing, sounding, export) relies on this.
bool InEditorRange(const ScoreFields& f) {
  const int key = f[0], duration = f[1], sharp = f[2], glyph = f[5];
  if (!IsValidEventKey(key)) return false;
  if (!IsValidDuration(duration)) return false;
  if (sharp != 0 && sharp != 1) return false;
  if (key == 0) return sharp == 0 && glyph >= 0 && glyph <= kLastRestGlyph;
  return glyph >= 0 && glyph <= kLastNoteGlyph;
}

}  // namespace

ScoreFields NoteFields(int key, int duration) {
  const auto k = static_cast<size_t>(key);
  return {static_cast<int16_t>(key),
          static_cast<int16_t>(duration),
          BlackKeyFlags[k],
          KeyOffset[k],
          SharpOffset[k],
          static_cast<int16_t>(NoteGlyphIndex(key, duration))};
}

ScoreFields RestFields(int duration) {
  return {0, static_cast<int16_t>(duration), 0, RestOffset[static_cast<size_t>(duration)],
          0, static_cast<int16_t>(duration)};
}

QByteArray WriteScoreText(const ScoreEventStore& store) {
  const int count = store.EventCount();
  QByteArray out;
  out.reserve(static_cast<qsizetype>(count) * kMaxLineLength);
  char line[kMaxLineLength];
  for (int i = 1; i <= count; ++i) {
    const ScoreEvent& e = store[i];
    const int16_t fields[kFieldCount] = {e.EventKey,    e.EventDuration,    e.EventSharp,
                                         e.EventOffset, e.EventSharpOffset, e.EventGlyph};
    char* p = line;
    for (int f = 0; f < kFieldCount; ++f) {
      if (f > 0) *p++ = kSeparator;
      p = std::to_chars(p, line + sizeof line, fields[f]).ptr;
    }
    out.append(line, p - line);
    if (!e.Extras.IsDefault()) {
      out.append(kSeparator);
      out.append(ExtrasText(e.Extras));
    }
    out.append("\r\n", 2);
  }
  const std::string properties = PropertiesLine(store.Properties);
  if (!properties.empty()) {
    out.append(properties.data(), static_cast<qsizetype>(properties.size()));
    out.append("\r\n", 2);
  }
  return out;
}

bool ParseScoreNumber(std::string_view field, int16_t* value) {
  const size_t n = field.size();
  size_t i = 0;
  while (i < n && field[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  // Magnitude of the integer part; once it passes this bound no fraction or
  // rounding can bring it back into 16 bits, so further digits are only skipped.
  constexpr int32_t kBound = 100000;
  int32_t magnitude = 0;
  bool tooLarge = false;
  while (i < n && IsDigit(field[i])) {
    if (!tooLarge) {
      magnitude = magnitude * 10 + (field[i] - '0');
      if (magnitude > kBound) tooLarge = true;
    }
    ++i;
  }
  if (i < n && field[i] == '.') {
    ++i;
    if (i < n && IsDigit(field[i])) {
      const int first = field[i] - '0';
      bool moreAfterHalf = false;
      for (++i; i < n && IsDigit(field[i]); ++i) moreAfterHalf |= field[i] != '0';
      // Round to nearest, a half exactly to the even neighbour.
      if (first > 5 || (first == 5 && (moreAfterHalf || (magnitude & 1) != 0))) ++magnitude;
    }
  }
  if (tooLarge) return false;
  const int32_t v = negative ? -magnitude : magnitude;
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return false;
  *value = static_cast<int16_t>(v);
  return true;
}

bool ScoreReadResult::EndedEarly() const {
  if (stop == ScoreReadStop::EndOfFile) return false;
  // Blank lines at the end (extra CR LFs) lose nothing.
  return !(stop == ScoreReadStop::TooFewFields && stopAtTrailingBlankLines);
}

ScoreReadResult ReadScoreText(std::string_view text) {
  ScoreReadResult result;
  const char* const base = text.data();
  const size_t size = text.size();
  size_t pos = 0;
  int lineNumber = 0;
  auto stopAt = [&](ScoreReadStop why, bool lineEmpty) {
    result.stop = why;
    result.stopLine = lineNumber;
    result.stopAtTrailingBlankLines = lineEmpty && text.substr(pos).find_first_not_of("\r\n") == std::string_view::npos;
  };
  // The shortest line that holds an event is "*****" and its CR LF.
  result.events.reserve(std::min<size_t>(size / 7 + 1, ScoreEventStore::kCapacity));

  // A UTF-8 byte order mark (written by some text editors) is not part of the
  // first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;

  // Lines end at CR LF. A lone LF or a lone CR is taken as a line end too (files
  // that went through other tools). The text after the final line end is a line
  // only when it is not empty.
  while (pos < size) {
    ++lineNumber;
    size_t lineEnd = pos;
    while (lineEnd < size && base[lineEnd] != '\n' && base[lineEnd] != '\r') ++lineEnd;
    size_t next = lineEnd;
    if (next < size) {
      next += (base[next] == '\r' && next + 1 < size && base[next + 1] == '\n') ? 2 : 1;
    }
    const std::string_view line(base + pos, lineEnd - pos);
    pos = next;

    // The properties line closes the events: whatever follows it is not read.
    if (result.propertiesLine > 0) {
      stopAt(ScoreReadStop::TooFewFields, line.empty());
      break;
    }
    if (IsPropertiesLine(line)) {
      result.properties = ParsePropertiesLine(line);
      result.propertiesLine = lineNumber;
      continue;
    }

    // The first five "*" split the line; field 6 ends at a further "*".
    std::string_view fields[kFieldCount];
    size_t start = 0;
    int found = 0;
    for (; found < kFieldCount - 1; ++found) {
      const size_t star = line.find(kSeparator, start);
      if (star == std::string_view::npos) break;
      fields[found] = line.substr(start, star - start);
      start = star + 1;
    }
    if (found < kFieldCount - 1) {
      stopAt(ScoreReadStop::TooFewFields, line.empty());
      break;
    }
    const std::string_view rest = line.substr(start);
    const size_t extrasStar = rest.find(kSeparator);
    fields[kFieldCount - 1] = rest.substr(0, extrasStar);

    // Nothing of a failing line is kept.
    ScoreFields values{};
    if (extrasStar != std::string_view::npos) values.extras = ParseExtrasText(rest.substr(extrasStar + 1));
    bool fits = true;
    for (int f = 0; f < kFieldCount && fits; ++f) fits = ParseScoreNumber(fields[f], &values[f]);
    if (!fits) {
      stopAt(ScoreReadStop::NumberTooLarge, false);
      break;
    }
    if (!InEditorRange(values)) {
      stopAt(ScoreReadStop::ValueOutOfRange, false);
      break;
    }
    if (result.events.size() >= static_cast<size_t>(ScoreEventStore::kCapacity)) {
      stopAt(ScoreReadStop::TooManyEvents, false);
      break;
    }
    result.events.push_back(values);
  }
  return result;
}

bool IsNotScoreText(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") return true;
  return bytes.find('\0') != std::string_view::npos;
}

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

}  // namespace

Result<QByteArray> ReadInputFile(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (native.isEmpty()) return Fail(SystemReason(ENOENT), kScoreCannotOpen);
  // Non-blocking, so that opening a FIFO does not wait for a writer; the kind of
  // file is then taken from the open file itself, not from its name.
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(SystemReason(errno), kScoreCannotOpen);
  const FdCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Fail(SystemReason(errno), kScoreCannotRead);
  if (!S_ISREG(info.st_mode)) {
    const char* kind = S_ISDIR(info.st_mode)    ? QT_TRANSLATE_NOOP("ScoreFile", "a folder")
                       : S_ISFIFO(info.st_mode) ? QT_TRANSLATE_NOOP("ScoreFile", "a FIFO")
                       : S_ISSOCK(info.st_mode) ? QT_TRANSLATE_NOOP("ScoreFile", "a socket")
                                                : QT_TRANSLATE_NOOP("ScoreFile", "a device");
    return Fail(QCoreApplication::translate("ScoreFile", "it is %1, not a regular file")
                    .arg(QCoreApplication::translate("ScoreFile", kind)),
                kScoreNotRegularFile);
  }
  if (info.st_size > kMaxScoreFileBytes)
    return Fail(
        QCoreApplication::translate("ScoreFile", "%1 bytes, more than %2").arg(info.st_size).arg(kMaxScoreFileBytes),
        kScoreTooLarge);

  // One byte past the bound tells a file that grew beyond it while being read.
  QByteArray text(static_cast<qsizetype>(kMaxScoreFileBytes + 1), Qt::Uninitialized);
  qsizetype got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, static_cast<size_t>(text.size() - got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(SystemReason(errno), kScoreCannotRead);
    }
    if (n == 0) break;
    got += n;
  }
  if (got > kMaxScoreFileBytes)
    return Fail(QCoreApplication::translate("ScoreFile", "more than %1 bytes").arg(kMaxScoreFileBytes), kScoreTooLarge);
  text.truncate(got);
  return text;
}

Result<ScoreReadResult> ParseScoreFile(const QByteArray& text) {
  const std::string_view bytes(text.constData(), static_cast<size_t>(text.size()));
  if (IsNotScoreText(bytes))
    return Fail(QCoreApplication::translate("ScoreFile", "UTF-16 text or NUL bytes"), kScoreNotText);
  return ReadScoreText(bytes);
}

Result<ScoreReadResult> ReadScoreFile(const QString& path) {
  const Result<QByteArray> bytes = ReadInputFile(path);
  if (!bytes) return bytes.failure();
  return ParseScoreFile(bytes.value());
}

QString ScoreFileNameForSave(const QString& chosen) {
  if (chosen.isEmpty()) return chosen;
  // Only the file name's own ending counts: "tvm" in a folder name, or ".TVM",
  // does not make it a score file name.
  const QString fileName = chosen.mid(chosen.lastIndexOf(QLatin1Char('/')) + 1);
  if (fileName.endsWith(QLatin1String(".tvm"), Qt::CaseSensitive)) return chosen;
  return chosen + QLatin1String(".tvm");
}

}  // namespace pentara

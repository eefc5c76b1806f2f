#include "model/ScoreFile.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr char kSeparator = '*';
constexpr int kFieldCount = 6;
// Longest line the writer can produce: six "-32768", five "*", CR LF.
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

QByteArray WriteScoreText(const ScoreEventStore& store) {
  const int count = store.EventCount();
  QByteArray out;
  if (count <= 0) return out;
  out.resize(static_cast<qsizetype>(count) * kMaxLineLength);
  char* p = out.data();
  char* const end = p + out.size();
  for (int i = 1; i <= count; ++i) {
    const ScoreEvent& e = store[i];
    const int16_t fields[kFieldCount] = {e.EventKey,    e.EventDuration,    e.EventSharp,
                                         e.EventOffset, e.EventSharpOffset, e.EventGlyph};
    for (int f = 0; f < kFieldCount; ++f) {
      if (f > 0) *p++ = kSeparator;
      p = std::to_chars(p, end, fields[f]).ptr;
    }
    *p++ = '\r';
    *p++ = '\n';
  }
  out.truncate(p - out.data());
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
  if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
    return false;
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
    result.stopAtTrailingBlankLines =
        lineEmpty && text.substr(pos).find_first_not_of("\r\n") == std::string_view::npos;
  };
  // The shortest line that holds an event is "*****" and its CR LF.
  result.events.reserve(std::min<size_t>(size / 7 + 1, ScoreEventStore::kCapacity));

  // Lines end at CR LF. A lone LF is taken as a line end too (files that went
  // through other tools); a lone CR stays part of its line. The text after the
  // final line end is a line only when it is not empty.
  while (pos < size) {
    ++lineNumber;
    const char* nl = static_cast<const char*>(std::memchr(base + pos, '\n', size - pos));
    size_t lineEnd = nl ? static_cast<size_t>(nl - base) : size;
    const size_t next = nl ? lineEnd + 1 : size;
    if (nl && lineEnd > pos && base[lineEnd - 1] == '\r') --lineEnd;
    const std::string_view line(base + pos, lineEnd - pos);
    pos = next;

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
    fields[kFieldCount - 1] = rest.substr(0, rest.find(kSeparator));

    // Nothing of a failing line is kept.
    ScoreFields values{};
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

Result<ScoreReadResult> ReadScoreFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(file.errorString(), kScoreCannotOpen);
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) return Fail(file.errorString(), kScoreCannotRead);
  return ReadScoreText(std::string_view(text.constData(), static_cast<size_t>(text.size())));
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

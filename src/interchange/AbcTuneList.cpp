// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AbcTuneList.h"

#include <cctype>
#include <charconv>

namespace pentara {

namespace {

// Turns the bytes of an ABC file into UTF-8 text, cuts that into lines and finds the tunes in one
// pass over them. An X: line opens a tune, its header runs to the first K:, and a blank line or
// another X: closes it. The lines are views into the text, so the string must outlive them; the
// tune entries hold indexes and copied titles and need neither.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The field's value without a trailing comment.
std::string_view FieldValue(std::string_view line) {
  // The line must hold at least two characters, or substr throws; callers check the letter and
  // colon first. "T: Reel % slow" gives "Reel".
  std::string_view v = line.substr(2);
  const size_t percent = v.find('%');
  if (percent != std::string_view::npos) v = v.substr(0, percent);
  const size_t b = v.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return v.substr(b, v.find_last_not_of(" \t") - b + 1);
}

}  // namespace

std::string AbcTextAsUtf8(const QByteArray& bytes) {
  QByteArray b = bytes;
  if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
  // Control characters (NUL, form feed...) become spaces, so columns stay where they were.
  for (char& c : b)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  // One malformed sequence switches the whole text to Latin-1, where every byte is a character: a
  // lone E9 becomes C3 A9.
  const QString utf8 = QString::fromUtf8(b);
  if (!utf8.contains(QChar::ReplacementCharacter)) return b.toStdString();
  return QString::fromLatin1(b).toUtf8().toStdString();
}

std::vector<std::string_view> AbcLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF must count as one end, or the empty line between them would close a tune.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool IsAbcFieldLine(std::string_view line) {
  if (line.size() < 2 || line[1] != ':') return false;
  // Lower-case notes are never fields: "c:|" is music.
  const char c = line[0];
  return std::isupper(static_cast<unsigned char>(c)) || c == '+' ||
         (std::islower(static_cast<unsigned char>(c)) && (c < 'a' || c > 'g'));
}

bool LooksLikeAbc(const QByteArray& bytes) {
  // The first field line decides; a file's free text before its first tune is allowed.
  const QByteArray head = bytes.left(64 * 1024);
  // The cut may split a character and so force Latin-1, but ASCII letters and colons read the same
  // either way.
  const std::string text = AbcTextAsUtf8(head);
  for (const std::string_view line : AbcLines(text)) {
    if (line.empty() || line[0] == '%') continue;
    if (IsAbcFieldLine(line)) return line[0] == 'X';
  }
  return false;
}

bool HasAbcFileExtension(const QString& path) {
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return fileName.endsWith(QLatin1String(".abc"), Qt::CaseInsensitive);
}

std::vector<AbcTuneEntry> ListAbcTunes(const std::vector<std::string_view>& lines) {
  std::vector<AbcTuneEntry> tunes;
  bool inTune = false;
  bool inHeader = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.size() >= 2 && line[0] == 'X' && line[1] == ':') {
      AbcTuneEntry t;
      const std::string_view v = FieldValue(line);
      int n = 0;
      const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
      // "12a" gives 12; an empty, non-numeric or overflowing value gives 0.
      t.number = error == std::errc() ? n : 0;
      (void)end;
      t.firstLine = static_cast<int>(i);
      t.lineCount = 1;
      tunes.push_back(t);
      inTune = true;
      inHeader = true;
      continue;
    }
    if (!inTune) continue;
    if (IsBlank(line)) {
      inTune = false;
      continue;
    }
    // Body lines count too, so firstLine + lineCount is one past the tune's last line.
    ++tunes.back().lineCount;
    if (!inHeader) continue;
    // An empty T: leaves the title open for the next one.
    if (line.size() >= 2 && line[0] == 'T' && line[1] == ':' && tunes.back().title.empty())
      tunes.back().title = std::string(FieldValue(line));
    if (line.size() >= 2 && line[0] == 'K' && line[1] == ':') inHeader = false;
  }
  return tunes;
}

std::vector<AbcTuneEntry> ListAbcTunes(const QByteArray& bytes) {
  const std::string text = AbcTextAsUtf8(bytes);
  return ListAbcTunes(AbcLines(text));
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ABC file as a list of tunes: each begins at an X: line and ends at the
// next empty line (or the next X:, or the end of the file).
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace pentara {

struct AbcTuneEntry {
  int number = 0;     // the X: field's number
  std::string title;  // the first T: of the tune's header, UTF-8; may be empty
  int firstLine = 0;  // 0-based index of the X: line in AbcLines of the file
  int lineCount = 0;  // lines of the tune, the X: line included
};

// The file's text as UTF-8: as it stands when it is UTF-8, else read as
// Latin-1 (older collections); without a byte order mark, control characters
// but tab and line ends made spaces.
std::string AbcTextAsUtf8(const QByteArray& bytes);

// Lines end at CR LF, a lone LF or a lone CR.
std::vector<std::string_view> AbcLines(std::string_view text);

// True for a text whose first field line ("A:" ... "z:" at a line's start,
// comments and empty lines skipped) is an X: field.
bool LooksLikeAbc(const QByteArray& bytes);

// A name ending in ".abc", in any case.
bool HasAbcFileExtension(const QString& path);

// The tunes in file order.
std::vector<AbcTuneEntry> ListAbcTunes(const QByteArray& bytes);
std::vector<AbcTuneEntry> ListAbcTunes(const std::vector<std::string_view>& lines);

// True when the line is a field: a letter (or +) and a colon at its start,
// but for the lower-case notes a-g.
bool IsAbcFieldLine(std::string_view line);

}  // namespace pentara

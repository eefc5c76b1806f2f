// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line arguments as the QStrings the program works with.
#include <QString>

namespace pentara {

// The argument decoded as a file name (QFile::decodeName). A name whose bytes are
// not valid in the locale's encoding (not UTF-8 on most systems) does not survive
// that decoding; when such a name leads to an existing file, the file is reached
// through /proc/self/fd instead, so that it still opens (and a write onto it
// replaces that very file); a name of no file yet keeps its bytes
// (FileNameFromNative), so that a file written under it has exactly that name.
QString ArgumentText(const char* argument);

}  // namespace pentara

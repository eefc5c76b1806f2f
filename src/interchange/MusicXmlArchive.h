// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MusicXML text inside a compressed .mxl file: a zip archive whose
// META-INF/container.xml names the score's file. Entries are stored or
// deflated; they are inflated with zlib, never beyond kMaxMusicXmlBytes.
#include <QByteArray>

#include "model/Result.h"

namespace pentara {

// True for the bytes of a zip archive.
bool IsZipArchive(const QByteArray& bytes);

// The root file that META-INF/container.xml names, or, without one, the first
// .xml or .musicxml entry outside META-INF. The reason of a failure is Italian.
Result<QByteArray> MusicXmlFromArchive(const QByteArray& zip);

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the melody of a MusicXML file (partwise or timewise, uncompressed or
// .mxl) with QXmlStreamReader: the first part, and of it the first voice of the
// first staff. Nothing outside the file is ever read: a document type that
// declares external entities is refused.
#include <QByteArray>

#include "interchange/MusicXmlMelody.h"
#include "model/Result.h"

namespace pentara {

// Largest MusicXML text read, also once uncompressed from an .mxl file: a long
// melody takes well under a megabyte, a large orchestral score some megabytes.
constexpr qsizetype kMaxMusicXmlBytes = 16 * 1024 * 1024;

// The reason of a failure is Italian, for the caller's message.
Result<MusicXmlMelody> ReadMusicXml(const QByteArray& xml);

// A name ending in ".musicxml", ".xml" or ".mxl", in any case.
bool HasMusicXmlFileExtension(const QString& path);
// True when the bytes begin as XML or as a zip archive: a score file never does.
bool LooksLikeMusicXml(const QByteArray& bytes);

}  // namespace pentara

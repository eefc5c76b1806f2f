// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the system holds them (bytes) and as the program works with
// them (QString), both ways without loss. A name in the locale's encoding goes
// through QFile::decodeName and QFile::encodeName. A name whose bytes are not
// valid there (a Latin-1 "caf\xe9.mid" on a UTF-8 system) keeps each byte that
// does not decode as one character of its own (U+DC00 + the byte, a lone
// surrogate that no decoded name contains), so that encoding gives back exactly
// the bytes it came from.
#include <QByteArray>
#include <QString>

namespace pentara {

QString FileNameFromNative(const QByteArray& bytes);
QByteArray NativeFileName(const QString& name);

// True when the name holds a byte kept as above: Qt's own file functions would
// not find it, only the ones that go through NativeFileName.
bool HoldsKeptBytes(const QString& name);

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NativeFileName.h"

#include <QFile>

namespace pentara {

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;  // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

bool IsKeptByte(QChar c) { return c.unicode() >= kKeptByteBase + 0x80 && c.unicode() <= kKeptByteBase + 0xFF; }

// The length of the valid UTF-8 sequence at bytes[i], or 0 when there is none.
int Utf8SequenceAt(const QByteArray& bytes, qsizetype i) {
  const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
  const unsigned char lead = byte(i);
  int length = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || i + length > bytes.size()) return 0;
  for (int k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing above U+10FFFF.
  const unsigned char second = byte(i + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second >= 0xA0) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second >= 0x90) return 0;
  return length;
}

}  // namespace

QString FileNameFromNative(const QByteArray& bytes) {
  QString decoded = QFile::decodeName(bytes);
  if (QFile::encodeName(decoded) == bytes) return decoded;
  // Valid runs decoded as UTF-8, each other byte kept on its own.
  decoded.clear();
  qsizetype i = 0;
  while (i < bytes.size()) {
    const int length = Utf8SequenceAt(bytes, i);
    if (length == 0) {
      decoded += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[i])));
      ++i;
      continue;
    }
    decoded += QString::fromUtf8(bytes.mid(i, length));
    i += length;
  }
  return decoded;
}

QByteArray NativeFileName(const QString& name) {
  if (!HoldsKeptBytes(name)) return QFile::encodeName(name);
  QByteArray bytes;
  qsizetype from = 0;
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !IsKeptByte(name[i])) continue;
    bytes += name.mid(from, i - from).toUtf8();
    if (i < name.size()) bytes += static_cast<char>(name[i].unicode() - kKeptByteBase);
    from = i + 1;
  }
  return bytes;
}

bool HoldsKeptBytes(const QString& name) {
  for (const QChar c : name)
    if (IsKeptByte(c)) return true;
  return false;
}

}  // namespace pentara

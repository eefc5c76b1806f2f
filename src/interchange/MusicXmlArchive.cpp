// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlArchive.h"

#include <zlib.h>

#include <QCoreApplication>
#include <QString>
#include <QXmlStreamReader>
#include <cstring>
#include <optional>
#include <vector>

#include "interchange/MusicXmlReader.h"

namespace pentara {

namespace {

// Finds the score inside a .mxl archive and returns its bytes. ReadDirectory lists the entries
// from the directory at the end of the archive, and Extract follows one of them to its local
// header, then copies or inflates the data behind it. MusicXmlFromArchive runs Extract first on
// the container, if there is one, to learn the score's name, and then on the score itself. Numbers
// in a zip are little-endian, so they are put together byte by byte, whatever the machine's own
// order.
uint32_t Little32(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Little16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// An entry as the central directory describes it. The sizes are taken from there because a local
// header may hold zeros when the archive was written as a stream. localHeader counts from the
// start of the archive.
struct Entry {
  QString name;
  int method = 0;
  uint32_t compressedSize = 0;
  uint32_t size = 0;
  uint32_t localHeader = 0;
};

// The entries of the central directory; none when it cannot be found or read.
std::vector<Entry> ReadDirectory(const QByteArray& zip) {
  const auto* data = reinterpret_cast<const unsigned char*>(zip.constData());
  const qsizetype size = zip.size();
  constexpr qsizetype kEndRecord = 22;
  // The end record is within the last 64 KB (its comment) plus its own size.
  qsizetype end = -1;
  // Searched backwards, so the signature nearest the end is taken. With fewer than 22 bytes the
  // index starts below zero and the loop does not run.
  for (qsizetype i = size - kEndRecord; i >= 0 && i >= size - kEndRecord - 0xFFFF; --i) {
    if (std::memcmp(data + i, "PK\x05\x06", 4) == 0) {
      end = i;
      break;
    }
  }
  std::vector<Entry> entries;
  if (end < 0) return entries;
  const uint16_t count = Little16(data + end + 10);
  qsizetype pos = Little32(data + end + 16);
  for (int i = 0; i < count; ++i) {
    // The 46 bytes are the fixed part of a directory entry; the length is tested before the
    // signature is read. One bad entry discards the whole list.
    if (pos < 0 || size - pos < 46 || std::memcmp(data + pos, "PK\x01\x02", 4) != 0) return {};
    Entry e;
    e.method = Little16(data + pos + 10);
    e.compressedSize = Little32(data + pos + 20);
    e.size = Little32(data + pos + 24);
    const uint16_t nameLength = Little16(data + pos + 28);
    const uint16_t extraLength = Little16(data + pos + 30);
    const uint16_t commentLength = Little16(data + pos + 32);
    e.localHeader = Little32(data + pos + 42);
    if (size - pos - 46 < nameLength) return {};
    e.name = QString::fromUtf8(reinterpret_cast<const char*>(data + pos + 46), nameLength);
    entries.push_back(e);
    // Extra field and comment are only stepped over. A position past the end is caught by the test
    // at the top of the next round.
    pos += 46 + nameLength + extraLength + commentLength;
  }
  return entries;
}

Result<QByteArray> Extract(const QByteArray& zip, const Entry& e) {
  const auto fail = [&e](const QString& why) {
    return Fail(
        QCoreApplication::translate("MusicXmlArchive", "l'archivio MusicXML è danneggiato (%1: %2)").arg(e.name, why));
  };
  const auto* data = reinterpret_cast<const unsigned char*>(zip.constData());
  const qsizetype size = zip.size();
  const qsizetype local = e.localHeader;
  if (size - local < 30 || std::memcmp(data + local, "PK\x03\x04", 4) != 0)
    return fail(QCoreApplication::translate("MusicXmlArchive", "intestazione mancante"));
  // The name and extra lengths are read again from the local header, as its extra field may differ
  // from the directory's. With a name of 9 bytes and no extra field, the data begin 39 bytes after
  // the header.
  const qsizetype start = local + 30 + Little16(data + local + 26) + Little16(data + local + 28);
  if (start > size || size - start < static_cast<qsizetype>(e.compressedSize))
    return fail(QCoreApplication::translate("MusicXmlArchive", "dati troncati"));
  // Tested before a buffer of this size is allocated below.
  if (e.size > static_cast<uint32_t>(kMaxMusicXmlBytes))
    return Fail(QCoreApplication::translate("MusicXmlArchive",
                                            "il file MusicXML nell'archivio è troppo grande (%1 byte, al massimo %2)")
                    .arg(e.size)
                    .arg(kMaxMusicXmlBytes));
  const char* source = zip.constData() + start;
  if (e.method == 0) return QByteArray(source, e.compressedSize);
  if (e.method != 8)
    return fail(QCoreApplication::translate("MusicXmlArchive", "compressione %1 non supportata").arg(e.method));

  // Raw deflate, inflated into at most the size the directory gives.
  QByteArray out(static_cast<qsizetype>(e.size), Qt::Uninitialized);
  z_stream stream{};
  // Negative window bits tell zlib to expect no header or checksum around the data, which is how a
  // zip holds them.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
    return fail(QCoreApplication::translate("MusicXmlArchive", "zlib non disponibile"));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(source));
  stream.avail_in = e.compressedSize;
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = e.size;
  // Input and output are both complete, so one call must reach the end of the stream. Any other
  // status means damaged data or more than e.size bytes.
  const int status = inflate(&stream, Z_FINISH);
  const uLong produced = stream.total_out;
  inflateEnd(&stream);
  // A stream that ends early also reports Z_STREAM_END; without the count, the uninitialized rest
  // of the buffer would be returned as text.
  if (status != Z_STREAM_END || produced != e.size)
    return fail(QCoreApplication::translate("MusicXmlArchive", "dati compressi non validi"));
  return out;
}

// The first rootfile's full-path in META-INF/container.xml.
QString RootFilePath(const QByteArray& container) {
  QXmlStreamReader xml(container);
  while (!xml.atEnd()) {
    // name() leaves out a namespace prefix. Malformed XML ends the loop too, and the empty path
    // then leads to the search by entry name.
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("rootfile"))
      return xml.attributes().value(QLatin1String("full-path")).toString();
  }
  return {};
}

}  // namespace

bool IsZipArchive(const QByteArray& bytes) { return bytes.startsWith("PK\x03\x04"); }

Result<QByteArray> MusicXmlFromArchive(const QByteArray& zip) {
  const std::vector<Entry> entries = ReadDirectory(zip);
  if (entries.empty())
    return Fail(QCoreApplication::translate("MusicXmlArchive", "l'archivio MusicXML (.mxl) è danneggiato o vuoto"));
  // The pointer points into `entries`, which must stay unchanged while it is used. Names must
  // match exactly, including case.
  const auto find = [&entries](const QString& name) -> const Entry* {
    for (const Entry& e : entries)
      if (e.name == name) return &e;
    return nullptr;
  };
  QString root;
  if (const Entry* container = find(QStringLiteral("META-INF/container.xml"))) {
    const Result<QByteArray> text = Extract(zip, *container);
    // A container that cannot be extracted fails the import; only a missing one, or one without a
    // path, leads to the search below.
    if (!text) return text.failure();
    root = RootFilePath(text.value());
  }
  if (root.isEmpty()) {
    for (const Entry& e : entries) {
      if (e.name.startsWith(QLatin1String("META-INF/"))) continue;
      if (e.name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ||
          e.name.endsWith(QLatin1String(".musicxml"), Qt::CaseInsensitive)) {
        root = e.name;
        break;
      }
    }
  }
  // A path from the container that matches no entry ends in the failure below, without a search
  // for another score.
  const Entry* score = root.isEmpty() ? nullptr : find(root);
  if (!score)
    return Fail(QCoreApplication::translate("MusicXmlArchive", "l'archivio .mxl non contiene una partitura MusicXML"));
  return Extract(zip, *score);
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiFileCheck.h"

#include <cstring>

#include "interchange/VariableLength.h"

namespace pentara {

namespace {

constexpr int kHeaderChunkLength = 6;

uint32_t ReadBig32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint16_t ReadBig16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Walks the events of one track chunk and writes the copy of it for the
// library. Returns an empty string when the track holds together, otherwise
// what is wrong with it.
class TrackWalk {
 public:
  TrackWalk(const unsigned char* data, uint32_t length) : p_(data), end_(data + length) {}

  QString Copy(QByteArray& to) {
    QByteArray events;
    int runningStatus = 0;
    int64_t tick = 0;
    int64_t written = 0;  // tick of the last event copied
    while (p_ < end_) {
      uint32_t delta = 0;
      if (!ReadVarLength(&delta)) return QStringLiteral("un tempo delta non valido o troncato");
      tick += delta;
      if (tick > kMaxMidiTick) return QStringLiteral("un tempo delta enorme (evento al tick %1)").arg(tick);
      if (p_ >= end_) return QStringLiteral("un evento troncato");
      const int first = *p_;
      if (first == 0xFF) {  // meta event: type, length, data
        ++p_;
        if (p_ >= end_) return QStringLiteral("un evento meta troncato");
        const int type = *p_++;
        uint32_t length = 0;
        if (!ReadVarLength(&length) || length > static_cast<uint32_t>(end_ - p_))
          return QStringLiteral("un evento meta più lungo della traccia");
        p_ += length;
        runningStatus = 0;
        if (type == 0x2F) {
          if (length != 0) return QStringLiteral("una fine traccia non valida");
          // What follows the end of track is not read.
          AppendVarLength(events, static_cast<uint32_t>(tick - written));
          events.append("\xFF\x2F\x00", 3);
          const uint32_t size = static_cast<uint32_t>(events.size());
          to.append("MTrk", 4);
          for (int shift = 24; shift >= 0; shift -= 8) to.append(static_cast<char>((size >> shift) & 0xFF));
          to.append(events);
          return {};
        }
      } else if (first == 0xF0 || first == 0xF7) {  // system exclusive: length, data
        ++p_;
        uint32_t length = 0;
        if (!ReadVarLength(&length) || length > static_cast<uint32_t>(end_ - p_))
          return QStringLiteral("un messaggio di sistema più lungo della traccia");
        p_ += length;
        runningStatus = 0;
      } else if (first >= 0xF1) {
        return QStringLiteral("un byte di stato non ammesso in un file MIDI (0x%1)")
            .arg(first, 2, 16, QLatin1Char('0'));
      } else {  // channel message, with its status byte or the running one
        if (first & 0x80) {
          runningStatus = first;
          ++p_;
        } else if (runningStatus == 0) {
          return QStringLiteral("un dato senza byte di stato");
        }
        const int kind = runningStatus & 0xF0;
        const int dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (end_ - p_ < dataBytes) return QStringLiteral("un messaggio troncato");
        for (int i = 0; i < dataBytes; ++i)
          if (p_[i] & 0x80) return QStringLiteral("un messaggio con un dato non valido");
        AppendVarLength(events, static_cast<uint32_t>(tick - written));
        written = tick;
        events.append(static_cast<char>(runningStatus));
        events.append(reinterpret_cast<const char*>(p_), dataBytes);
        p_ += dataBytes;
      }
    }
    return QStringLiteral("manca la fine traccia");
  }

 private:
  // At most four bytes, as the format allows.
  bool ReadVarLength(uint32_t* value) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      if (p_ >= end_) return false;
      const unsigned char b = *p_++;
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) {
        *value = v;
        return true;
      }
    }
    return false;
  }

  const unsigned char* p_;
  const unsigned char* const end_;
};

}  // namespace

Result<CheckedMidiFile> CheckMidiFile(const QByteArray& bytes) {
  CheckedMidiFile result;
  const auto fail = [](const QString& reason) { return Fail(reason); };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size > kMaxMidiFileBytes)
    return fail(QStringLiteral("il file è troppo grande per una melodia (%1 byte, al massimo %2)")
                    .arg(size)
                    .arg(kMaxMidiFileBytes));
  if (size < 4 || std::memcmp(data, "MThd", 4) != 0)
    return fail(QStringLiteral("non è un file MIDI (manca l'intestazione \"MThd\")"));
  if (size < 8 + kHeaderChunkLength) return fail(QStringLiteral("il file è troncato nell'intestazione"));
  const uint32_t headerLength = ReadBig32(data + 4);
  if (headerLength != kHeaderChunkLength)
    return fail(QStringLiteral("lunghezza dell'intestazione errata (%1 invece di 6)").arg(headerLength));
  result.format = ReadBig16(data + 8);
  const int declaredTracks = ReadBig16(data + 10);
  const uint16_t division = ReadBig16(data + 12);
  if (result.format == 2) return fail(QStringLiteral("il formato 2 (tracce indipendenti) non è supportato"));
  if (result.format > 2) return fail(QStringLiteral("formato %1 sconosciuto").arg(result.format));
  if (declaredTracks == 0) return fail(QStringLiteral("il file non dichiara nessuna traccia"));
  if (division & 0x8000)
    return fail(QStringLiteral("il tempo in fotogrammi SMPTE non è supportato, solo in tick per semiminima"));
  if (division == 0) return fail(QStringLiteral("la risoluzione (tick per semiminima) è zero"));
  result.ticksPerQuarter = division;

  QByteArray clean(reinterpret_cast<const char*>(data), 8 + kHeaderChunkLength);
  clean.reserve(size);
  qsizetype pos = 8 + kHeaderChunkLength;
  int chunkNumber = 1;
  while (result.trackCount < declaredTracks) {
    ++chunkNumber;
    if (pos >= size)
      return fail(QStringLiteral("il file è troncato: dichiara %1 tracce e ne contiene %2")
                      .arg(declaredTracks)
                      .arg(result.trackCount));
    if (size - pos < 8) return fail(QStringLiteral("il file è troncato nel blocco %1").arg(chunkNumber));
    const uint32_t length = ReadBig32(data + pos + 4);
    if (length > static_cast<uint64_t>(size - pos - 8))
      return fail(QStringLiteral("lunghezza del blocco %1 errata: dichiara %2 byte, ne restano %3 "
                                 "(file troncato o danneggiato)")
                      .arg(chunkNumber)
                      .arg(length)
                      .arg(size - pos - 8));
    if (std::memcmp(data + pos, "MTrk", 4) == 0) {
      const QString problem = TrackWalk(data + pos + 8, length).Copy(clean);
      if (!problem.isEmpty())
        return fail(QStringLiteral("la traccia %1 contiene %2").arg(result.trackCount + 1).arg(problem));
      ++result.trackCount;
    }
    pos += 8 + static_cast<qsizetype>(length);
  }
  clean[10] = static_cast<char>(result.trackCount >> 8);
  clean[11] = static_cast<char>(result.trackCount & 0xFF);
  result.cleanFile = clean;
  return result;
}

}  // namespace pentara

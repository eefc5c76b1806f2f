// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiFileCheck.h"

#include <QCoreApplication>
#include <cstring>

#include "interchange/VariableLength.h"

namespace pentara {

namespace {

constexpr int kHeaderChunkLength = 6;

uint32_t ReadBig32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint16_t ReadBig16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Data bytes that follow a system common or real-time status byte: the length
// of a MIDI message of that status on the wire. Such messages have no place in a
// file; players skip them.
int SystemMessageDataBytes(int status) {
  switch (status) {
    case 0xF1:  // MIDI time code quarter frame
    case 0xF3:  // song select
      return 1;
    case 0xF2:  // song position
      return 2;
    default:  // F4, F5 undefined, F6 tune request, F8..FE real time
      return 0;
  }
}

int ReadBigEndian(const unsigned char* p, uint32_t length) {
  int v = 0;
  for (uint32_t i = 0; i < length; ++i) v = (v << 8) | p[i];
  return v;
}

// Walks the events of one track chunk and writes the copy of it for the
// library. Returns an empty string when the track can be read, otherwise what is
// wrong with it. Data that ends in the middle of an event (a file cut off, a
// track without its end) ends the track after the last whole event, and
// `truncated` says so.
class TrackWalk {
 public:
  TrackWalk(const unsigned char* data, uint32_t length, CheckedMidiFile& file)
      : begin_(data), p_(data), end_(data + length), file_(file) {}

  // Bytes read up to the end of track, or all of them.
  qsizetype Read() const { return p_ - begin_; }

  QString Copy(QByteArray& to, QString* name) {
    QByteArray events;
    int runningStatus = 0;
    int64_t tick = 0;
    int64_t written = 0;    // tick of the last event copied
    int64_t lastWhole = 0;  // tick of the last event read whole
    const auto finish = [&](int64_t endTick) {
      AppendVarLength(events, static_cast<uint32_t>(endTick - written));
      events.append("\xFF\x2F\x00", 3);
      const uint32_t size = static_cast<uint32_t>(events.size());
      to.append("MTrk", 4);
      for (int shift = 24; shift >= 0; shift -= 8) to.append(static_cast<char>((size >> shift) & 0xFF));
      to.append(events);
    };
    const auto cut = [&]() {
      file_.truncated = true;
      finish(lastWhole);
      return QString();
    };
    while (p_ < end_) {
      uint32_t delta = 0;
      if (!ReadVarLength(&delta)) {
        if (p_ >= end_) return cut();
        return QCoreApplication::translate("MidiFileCheck", "un tempo delta non valido");
      }
      tick += delta;
      if (tick > kMaxMidiTick)
        return QCoreApplication::translate("MidiFileCheck", "un tempo delta enorme (evento al tick %1)").arg(tick);
      if (p_ >= end_) return cut();
      const int first = *p_;
      if (first == 0xFF) {  // meta event: type, length, data
        ++p_;
        if (p_ >= end_) return cut();
        const int type = *p_++;
        uint32_t length = 0;
        if (!ReadVarLength(&length) || length > static_cast<uint32_t>(end_ - p_)) return cut();
        ReadMeta(type, p_, length, name);
        if (type == 0x01 || type == 0x05)
          file_.texts.push_back({tick, type, QByteArray(reinterpret_cast<const char*>(p_), length)});
        p_ += length;
        // Running status goes on across meta events: files rely on it, and
        // players read them so.
        if (type == 0x2F) {
          // What follows the end of track is not read.
          finish(tick);
          return {};
        }
      } else if (first == 0xF0 || first == 0xF7) {  // system exclusive: length, data
        ++p_;
        uint32_t length = 0;
        if (!ReadVarLength(&length) || length > static_cast<uint32_t>(end_ - p_)) return cut();
        p_ += length;
      } else if (first >= 0xF1) {
        // A status byte of the wire protocol: skipped with its data bytes.
        ++p_;
        for (int i = SystemMessageDataBytes(first); i > 0 && p_ < end_ && !(*p_ & 0x80); --i) ++p_;
        ++file_.skippedStatusBytes;
      } else {  // channel message, with its status byte or the running one
        const unsigned char* const eventStart = p_;
        int status = runningStatus;
        if (first & 0x80) {
          status = first;
          ++p_;
        } else if (status == 0) {
          return QCoreApplication::translate("MidiFileCheck", "un dato senza byte di stato");
        }
        const int kind = status & 0xF0;
        const int dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (end_ - p_ < dataBytes) {
          p_ = eventStart;
          return cut();
        }
        for (int i = 0; i < dataBytes; ++i)
          if (p_[i] & 0x80) return QCoreApplication::translate("MidiFileCheck", "un messaggio con un dato non valido");
        runningStatus = status;
        AppendVarLength(events, static_cast<uint32_t>(tick - written));
        written = tick;
        events.append(static_cast<char>(status));
        events.append(reinterpret_cast<const char*>(p_), dataBytes);
        p_ += dataBytes;
      }
      lastWhole = tick;
    }
    return cut();  // no end of track: the events up to here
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

  // The first track name, time signature, key signature and tempo of the file.
  void ReadMeta(int type, const unsigned char* data, uint32_t length, QString* name) {
    if (type == 0x03 && name->isEmpty()) {
      *name = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length)).trimmed();
    } else if (type == 0x58 && length >= 2 && file_.timeNumerator == 0 && data[0] > 0 && data[1] < 7) {
      file_.timeNumerator = data[0];
      file_.timeDenominator = 1 << data[1];
    } else if (type == 0x59 && length >= 2 && !file_.hasKey) {
      const int fifths = static_cast<int8_t>(data[0]);  // a signed byte: flats below zero
      if (fifths >= -7 && fifths <= 7) {
        file_.keyFifths = fifths;
        file_.hasKey = true;
      }
    } else if (type == 0x51 && length == 3 && file_.microsecondsPerQuarter == 0) {
      file_.microsecondsPerQuarter = ReadBigEndian(data, 3);
    }
  }

  const unsigned char* const begin_;
  const unsigned char* p_;
  const unsigned char* const end_;
  CheckedMidiFile& file_;
};

}  // namespace

Result<CheckedMidiFile> CheckMidiFile(const QByteArray& bytes) {
  CheckedMidiFile result;
  const auto fail = [](const QString& reason) { return Fail(reason); };
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  if (size > kMaxMidiFileBytes)
    return fail(
        QCoreApplication::translate("MidiFileCheck", "il file è troppo grande per una melodia (%1 byte, al massimo %2)")
            .arg(size)
            .arg(kMaxMidiFileBytes));
  if (size < 4 || std::memcmp(data, "MThd", 4) != 0)
    return fail(QCoreApplication::translate("MidiFileCheck", "non è un file MIDI (manca l'intestazione \"MThd\")"));
  if (size < 8 + kHeaderChunkLength)
    return fail(QCoreApplication::translate("MidiFileCheck", "il file è troncato nell'intestazione"));
  const uint32_t headerLength = ReadBig32(data + 4);
  if (headerLength != kHeaderChunkLength)
    return fail(QCoreApplication::translate("MidiFileCheck", "lunghezza dell'intestazione errata (%1 invece di 6)")
                    .arg(headerLength));
  result.format = ReadBig16(data + 8);
  const int declaredTracks = ReadBig16(data + 10);
  const uint16_t division = ReadBig16(data + 12);
  if (result.format == 2)
    return fail(QCoreApplication::translate("MidiFileCheck", "il formato 2 (tracce indipendenti) non è supportato"));
  if (result.format > 2)
    return fail(QCoreApplication::translate("MidiFileCheck", "formato %1 sconosciuto").arg(result.format));
  if (declaredTracks == 0)
    return fail(QCoreApplication::translate("MidiFileCheck", "il file non dichiara nessuna traccia"));
  if (division & 0x8000)
    return fail(QCoreApplication::translate(
        "MidiFileCheck", "il tempo in fotogrammi SMPTE non è supportato, solo in tick per semiminima"));
  if (division == 0)
    return fail(QCoreApplication::translate("MidiFileCheck", "la risoluzione (tick per semiminima) è zero"));
  result.ticksPerQuarter = division;

  QByteArray clean(reinterpret_cast<const char*>(data), 8 + kHeaderChunkLength);
  clean.reserve(size);
  qsizetype pos = 8 + kHeaderChunkLength;
  while (result.trackCount < declaredTracks) {
    // A file that ends before the tracks it announces gives those it holds.
    if (pos >= size || size - pos < 8) {
      result.truncated = true;
      break;
    }
    uint32_t length = ReadBig32(data + pos + 4);
    const bool isTrack = std::memcmp(data + pos, "MTrk", 4) == 0;
    const bool runsPast = length > static_cast<uint64_t>(size - pos - 8);
    if (runsPast) {
      // A track whose length runs past the end of the file is read as far as
      // it goes; any other chunk that does is where the file was cut off.
      if (!isTrack) {
        result.truncated = true;
        break;
      }
      length = static_cast<uint32_t>(size - pos - 8);
    }
    if (isTrack) {
      QString name;
      TrackWalk walk(data + pos + 8, length, result);
      const QString problem = walk.Copy(clean, &name);
      if (!problem.isEmpty())
        return fail(QCoreApplication::translate("MidiFileCheck", "la traccia %1 contiene %2")
                        .arg(result.trackCount + 1)
                        .arg(problem));
      result.trackNames.push_back(name);
      ++result.trackCount;
      // A length that runs past the end of the file is wrong, not the file:
      // the next track is looked for right after this one's end.
      if (runsPast) length = static_cast<uint32_t>(walk.Read());
    }
    pos += 8 + static_cast<qsizetype>(length);
  }
  if (result.trackCount == 0)
    return fail(QCoreApplication::translate("MidiFileCheck",
                                            "il file è troncato: dichiara %1 tracce e non ne contiene nessuna intera")
                    .arg(declaredTracks));
  clean[10] = static_cast<char>(result.trackCount >> 8);
  clean[11] = static_cast<char>(result.trackCount & 0xFF);
  result.cleanFile = clean;
  return result;
}

}  // namespace pentara

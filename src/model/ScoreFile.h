// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score text file: one line per event, six integers joined by "*", every line
// ending in CR LF; an event's extras after a seventh "*", and the score-wide
// properties on one line after the last event (model/ScoreLineExtensions.h).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFields.h"
#include "model/ScoreProperties.h"

namespace pentara {

// A note of key 1..36 and duration index 0..4, with the sharp, offsets and glyph
// that entering it on the piano gives, and a rest of duration index 0..4 as
// "Inserisci Pausa" stores it: the fields the editor writes for each.
ScoreFields NoteFields(int key, int duration);
ScoreFields RestFields(int duration);

// The events with their extras, then the store's properties line unless they
// are the default ones. A score of six-number events only is written as before.
QByteArray WriteScoreText(const ScoreEventStore& store);

enum class ScoreReadStop {
  EndOfFile,        // every line was read
  TooFewFields,     // a line with fewer than five "*" (an empty line included)
  NumberTooLarge,   // a value that does not fit a 16-bit signed integer
  ValueOutOfRange,  // a value the editor never writes (key, duration, sharp, glyph)
  TooManyEvents,    // a line after the 5000th event
};

struct ScoreReadResult {
  std::vector<ScoreFields> events;
  ScoreProperties properties;  // from the properties line; default when there is none
  int propertiesLine = 0;      // 1-based line of the properties line, 0 when there is none
  ScoreReadStop stop = ScoreReadStop::EndOfFile;
  int stopLine = 0;                       // 1-based line at which reading ended early, 0 at the end of file
  bool stopAtTrailingBlankLines = false;  // only empty lines from the stop line on
  // True when reading ended early at a line that is not the last, empty one.
  bool EndedEarly() const;
};

// Lines end at CR LF, a lone LF or a lone CR; a UTF-8 byte order mark at the
// start is skipped.
ScoreReadResult ReadScoreText(std::string_view text);

// True for bytes that cannot be a score file at all: UTF-16 text (a UTF-16 byte
// order mark) or any NUL byte (UTF-16 or UTF-32 without a mark, binary files).
bool IsNotScoreText(std::string_view bytes);

// The largest score file that is read: far above the largest real score
// (5000 events of at most 43 bytes is about 215 KB).
inline constexpr qint64 kMaxScoreFileBytes = 4 * 1024 * 1024;

// Why a score file could not be read at all (Result::code()); the reason is the
// system's. A file that reads only in part is not a failure: its ScoreReadResult
// says where reading stopped.
enum ScoreFileFailure : int {
  kScoreCannotOpen = 1,
  kScoreCannotRead = 2,
  kScoreNotRegularFile = 3,  // a folder, a FIFO, a device: never read
  kScoreTooLarge = 4,        // larger than kMaxScoreFileBytes
  kScoreNotText = 5,         // UTF-16 text or NUL bytes (IsNotScoreText)
};

// Reads the bytes of a file the program opens (a score, a MIDI file to import):
// only regular files are read (a FIFO is refused without waiting for a writer),
// and never more than kMaxScoreFileBytes, however the file grows meanwhile.
// Failures carry kScoreCannotOpen, kScoreCannotRead, kScoreNotRegularFile or
// kScoreTooLarge.
Result<QByteArray> ReadInputFile(const QString& path);

// Parses the bytes of a score file; kScoreNotText for UTF-16 text or NUL bytes.
Result<ScoreReadResult> ParseScoreFile(const QByteArray& bytes);

// Reads and parses a score file: ReadInputFile, then ParseScoreFile.
Result<ScoreReadResult> ReadScoreFile(const QString& path);

// The number rule: leading spaces, optional sign, digits, optional fraction,
// rounded half to even; no number reads as 0. False when it does not fit 16 bits.
bool ParseScoreNumber(std::string_view field, int16_t* value);

// ".tvm" appended unless the file name itself ends in ".tvm".
QString ScoreFileNameForSave(const QString& chosen);

}  // namespace pentara

#pragma once
// The score text file: one line per event, six integers joined by "*", every line
// ending in CR LF, nothing else in the file.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Result.h"
#include "model/ScoreEventStore.h"

namespace pentara {

using ScoreFields = std::array<int16_t, 6>;  // key, duration, sharp, offset, sharp offset, glyph

QByteArray WriteScoreText(const ScoreEventStore& store);

enum class ScoreReadStop {
  EndOfFile,       // every line was read
  TooFewFields,    // a line with fewer than five "*" (an empty line included)
  NumberTooLarge,  // a value that does not fit a 16-bit signed integer
  ValueOutOfRange, // a value the editor never writes (key, duration, sharp, glyph)
  TooManyEvents,   // a line after the 5000th event
};

struct ScoreReadResult {
  std::vector<ScoreFields> events;
  ScoreReadStop stop = ScoreReadStop::EndOfFile;
  int stopLine = 0;  // 1-based line at which reading ended early, 0 at the end of file
  bool stopAtTrailingBlankLines = false;  // only empty lines from the stop line on
  // True when reading ended early at a line that is not the last, empty one.
  bool EndedEarly() const;
};

ScoreReadResult ReadScoreText(std::string_view text);

// Why a score file could not be read at all (Result::code()); the reason is the
// system's. A file that reads only in part is not a failure: its ScoreReadResult
// says where reading stopped.
enum ScoreFileFailure : int {
  kScoreCannotOpen = 1,
  kScoreCannotRead = 2,
};

// Reads and parses a score file: the one reader of the window and the commands.
Result<ScoreReadResult> ReadScoreFile(const QString& path);

// The number rule: leading spaces, optional sign, digits, optional fraction,
// rounded half to even; no number reads as 0. False when it does not fit 16 bits.
bool ParseScoreNumber(std::string_view field, int16_t* value);

// ".tvm" appended unless the file name itself ends in ".tvm".
QString ScoreFileNameForSave(const QString& chosen);

}  // namespace pentara

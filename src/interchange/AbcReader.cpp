// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AbcReader.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "interchange/AbcFields.h"
#include "interchange/HeldValues.h"
#include "model/BarLayout.h"
#include "model/EventSequence.h"
#include "model/MusicTables.h"
#include "model/NoteValue.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

// Turns one tune of an ABC text into score fields, score properties and counts of what had to
// change on the way. ImportAbc decodes the bytes, lists the tunes and gives the chosen one to a
// TuneReader, which first reads the lines into RawEvents and bar line records, then maps them in
// Finish. Reading has to end before the mapping starts, since ties, slur ends, lyrics and the
// upbeat depend on what comes later. A syntax error stops the import with its line and column;
// what the score cannot hold is adjusted and counted in an AbcImportNotice, which becomes Italian
// or English lines.
constexpr int kLowestMidi = 53;   // F3, key 1
constexpr int kHighestMidi = 88;  // E6, key 36
// Bounds the numerator and the denominator of a written length. Multiplier tests it after each
// digit, so its int64_t products stay far from overflow.
constexpr int64_t kMaxMultiplier = 4096;

// A note, rest or grace note as the tune writes it, before it becomes events.
struct RawEvent {
  // A rest leaves midi and alter at 0.
  bool rest = false;
  // The pitch as written, which may lie outside kLowestMidi..kHighestMidi until Finish moves it by
  // octaves.
  int midi = 0;
  int alter = 0;       // the written alteration, -2..2
  Fraction written;    // whole notes, before a tuplet's ratio
  Fraction ratio = 1;  // a tuplet's ratio (2/3 for a triplet)
  // True just for three notes in the time of two; Finish then keeps the written value and flags
  // it, where other ratios are multiplied into the length.
  bool triplet = false;
  // Still open after the event is stored: a later ")", "-", ":|" or w: line writes into it.
  EventExtras extras;
  int bar = 0;  // bar lines before it
  // Line and column are kept because Finish may refuse an event long after its line was read.
  int line = 0;
  int column = 0;
};

// What the signs before a note give it.
struct PendingMarks {
  std::string chord;
  uint8_t articulations = 0;
  Dynamic dynamic = Dynamic::kNone;
  Hairpin hairpin = Hairpin::kNone;
  bool slurStart = false;
  bool repeatStart = false;
  bool Any() const {
    return !chord.empty() || articulations != 0 || dynamic != Dynamic::kNone || hairpin != Hairpin::kNone ||
           slurStart || repeatStart;
  }
};

// The tuplet being filled. Add hands its ratio to the next `remaining` notes, rests or chords and
// counts down; grace notes bypass Add and so do not use it up.
struct Tuplet {
  int remaining = 0;
  Fraction ratio = 1;
  bool triplet = false;
};

bool IsNoteLetter(char c) { return StepOfLetter(c) >= 0; }

// Semitones above C of the natural notes, indexed by step from C (0) to B (6).
constexpr int kStepSemitones[7] = {0, 2, 4, 5, 7, 9, 11};

// Trims spaces and tabs. The result is a view into the same text, and a blank input gives an empty
// view.
std::string_view TrimView(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The text before a % that is not escaped.
std::string_view WithoutComment(std::string_view s) {
  // A backslash and the character after it are stepped over as a pair, so "50\% % note" ends at
  // the second %. The backslash itself stays in the result.
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      ++i;
      continue;
    }
    if (s[i] == '%') return s.substr(0, i);
  }
  return s;
}

// Reads one tune, once: the parsing state is not reset, so a second Read would add to the events
// of the first. It holds references to the lines and the tune entry, which must outlive it.
class TuneReader {
 public:
  TuneReader(const std::vector<std::string_view>& lines, const AbcTuneEntry& tune) : lines_(lines), tune_(tune) {}

  Result<ImportedAbc> Read() {
    const int end = tune_.firstLine + tune_.lineCount;
    for (int i = tune_.firstLine; i < end; ++i) {
      // Set before the line is read, because Refuse takes the line number from here.
      lineNo_ = i + 1;
      const Status s = ReadLine(lines_[static_cast<size_t>(i)]);
      if (!s) return s.failure();
    }
    // Reached without a key when the tune has no music line, since ReadLine refuses music before
    // K: itself. The column points just past the end of the tune's first line.
    if (!haveKey_)
      return Refuse(lines_[static_cast<size_t>(tune_.firstLine)].size() + 1,
                    QT_TRANSLATE_NOOP("AbcReader", "manca il campo K:"), tune_.firstLine + 1);
    return Finish();
  }

 private:
  // `reason` is marked with QT_TRANSLATE_NOOP in the context "AbcReader".
  Failure Refuse(size_t column, const char* reason, int line = 0) const {
    // A `line` of 0 stands for the line being read. Checks made after reading pass a line of their
    // own, as lineNo_ then rests on the tune's last line.
    return Fail(QCoreApplication::translate("AbcReader", "riga %1, colonna %2: %3")
                    .arg(line ? line : lineNo_)
                    .arg(column)
                    .arg(QCoreApplication::translate("AbcReader", reason)),
                kAbcRefused);
  }

  // ---- lines and fields ----

  Status ReadLine(std::string_view line) {
    // Directives are tested before comments, since "%%" also begins with "%".
    if (line.substr(0, 2) == "%%") return Directive(line.substr(2));
    if (!line.empty() && line[0] == '%') return {};
    // Fields are passed on even inside a skipped voice, because a V: among them may lead back to
    // the first voice. The value begins at column 3, after the letter and the colon.
    if (IsAbcFieldLine(line)) return Field(line[0], line.substr(2), 3);
    if (TrimView(line).empty()) return {};
    // The key is required before the voice is looked at, so music of a voice that would be skipped
    // is refused here too.
    if (!haveKey_) return Refuse(1, QT_TRANSLATE_NOOP("AbcReader", "manca il campo K: prima della musica"));
    if (!InFirstVoice()) return {};
    return MusicLine(line);
  }

  // Reads the MIDI directives "ratio" and "program" of the first voice. Anything else is passed
  // over with success, so an unknown directive does not stop the import.
  Status Directive(std::string_view d) {
    d = TrimView(WithoutComment(d));
    if (d.substr(0, 4) != "MIDI" || !InFirstVoice()) return {};
    d = TrimView(d.substr(4));
    if (d.substr(0, 5) == "ratio") {
      BrokenRatio(TrimView(d.substr(5)));
      return {};
    }
    // %%MIDI program N (of the first voice, before its first note) sets the instrument.
    if (d.substr(0, 7) != "program" || !events_.empty()) return {};
    d = TrimView(d.substr(7));
    int value = 0;
    size_t i = 0;
    while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i])) && value < 1000)
      value = value * 10 + (d[i++] - '0');
    // "program C N" names a channel first.
    const std::string_view rest = TrimView(d.substr(i));
    // With a second number the first was the channel: "program 1 40" reads 1, finds "40" left over
    // and starts again, giving program 40.
    if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest[0]))) {
      value = 0;
      for (size_t j = 0; j < rest.size() && std::isdigit(static_cast<unsigned char>(rest[j])) && value < 1000; ++j)
        value = value * 10 + (rest[j] - '0');
    }
    // `i` is still 0 when no digit followed "program". Then, or above 127, the earlier program
    // stays.
    if (i > 0 && value >= 0 && value <= 127) properties_.program = value;
    return {};
  }

  // %%MIDI ratio N M: from here on, "a>b" plays a and b in the ratio N:M (3:1
  // without it), as abc2midi plays it. >> and >>> keep 7:1 and 15:1. A directive
  // without two positive numbers is ignored, like any other directive.
  void BrokenRatio(std::string_view d) {
    // Both numbers are collected before brokenLonger_ is touched, so a malformed directive leaves
    // the ratio in force unchanged.
    std::array<int64_t, 2> n{};
    for (int64_t& v : n) {
      size_t i = 0;
      while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i])) && v < 1000) v = v * 10 + (d[i++] - '0');
      // A number needs at least one digit and must end at a blank or at the end of the text; "3x
      // 1" is ignored as a whole.
      if (i == 0 || (i < d.size() && !std::isspace(static_cast<unsigned char>(d[i])))) return;
      d = TrimView(d.substr(i));
    }
    if (n[0] <= 0 || n[1] <= 0 || !d.empty()) return;
    // The two shares of a pair add up to 2, which keeps its total length: 2:1 gives 4/3 here and
    // leaves 2/3 for the other note, 3:1 gives 3/2 and 1/2.
    brokenLonger_ = Fraction(2 * n[0], n[0] + n[1]);
  }

  // Serves both field lines and inline fields in brackets; `column` is where a refusal points, the
  // value in the one case and the bracket in the other.
  Status Field(char name, std::string_view rawValue, size_t column) {
    const std::string_view value = TrimView(WithoutComment(rawValue));
    // V: comes before the voice test, otherwise a skipped voice could not be left again.
    if (name == 'V') return VoiceField(value);
    if (!InFirstVoice()) return {};
    switch (name) {
      case 'X':
        return {};
      case 'T':
        // The first T: of the header is the title. The flag, not an empty title, marks it as seen,
        // so a blank first T: still counts.
        if (!haveKey_ && !haveTitle_) {
          properties_.title = DecodeAbcText(value);
          haveTitle_ = true;
        }
        return {};
      case 'C':
        if (!haveKey_ && !haveComposer_) {
          properties_.composer = DecodeAbcText(value);
          haveComposer_ = true;
        }
        return {};
      case 'M': {
        const std::optional<AbcMetre> m = ParseAbcMetre(value);
        if (!m) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "metro non riconosciuto"));
        if (!haveMetre_) {
          haveMetre_ = true;
          metre_ = *m;
          // Without an L: field the unit follows the first metre: 2/4 is 1/2, below 3/4, so the
          // unit becomes 1/16, while 6/8 equals 3/4 and stays at 1/8. A free metre, of zero
          // length, also keeps 1/8.
          if (!haveUnit_ && !m->barLength.IsZero() && m->barLength < Fraction(3, 4)) unit_ = Fraction(1, 16);
        } else if (!(m->metre == metre_.metre)) {
          ++notice_.metreChanges;
        }
        return {};
      }
      case 'L': {
        const std::optional<Fraction> l = ParseAbcUnitLength(value);
        if (!l) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "unità di durata non valida"));
        // Takes effect for the notes that follow. Events store absolute lengths, so those already
        // read keep theirs.
        unit_ = *l;
        haveUnit_ = true;
        return {};
      }
      case 'Q': {
        const std::optional<double> q = ParseAbcTempo(value, unit_);
        // An unreadable tempo is skipped, where a bad metre, unit or key is refused. The unit
        // length in force at this point is passed along with the text.
        if (!q) return {};
        if (!haveTempo_) {
          haveTempo_ = true;
          tempo_ = *q;
        } else if (*q != tempo_) {
          ++notice_.tempoChanges;
        }
        return {};
      }
      case 'K': {
        const std::optional<AbcKey> k = ParseAbcKey(value);
        if (!k) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "tonalità non riconosciuta"));
        if (!haveKey_) {
          haveKey_ = true;
          // The first key gives the score its signature; key_ below goes on changing and decides
          // the alteration of the notes that follow.
          firstKey_ = *k;
          if (!k->standard) ++notice_.keySignatures;
        } else if (k->alters != key_.alters) {
          ++notice_.keyChanges;
        }
        // Must follow the comparison above, which needs the former key.
        key_ = *k;
        return {};
      }
      case 'w':
        if (!haveKey_) return {};
        // Lyrics gets the raw value and removes the comment itself.
        return Lyrics(rawValue);
      default:
        return {};  // other fields (R:, B:, N:, W:, P: ...) hold nothing the score keeps
    }
  }

  // The first voice that gets music is the one kept; the others are skipped.
  Status VoiceField(std::string_view value) {
    // The voice's name ends at the first blank; whatever follows it on the line is ignored.
    const size_t space = value.find_first_of(" \t");
    voice_ = std::string(value.substr(0, space));
    // The set makes a voice count once however often the tune switches to it. Before the first
    // voice is known nothing is counted, so V: declarations in the header raise no notice by
    // themselves.
    if (firstVoiceKnown_ && voice_ != firstVoice_ && !skippedVoices_.count(voice_)) {
      skippedVoices_.insert(voice_);
      ++notice_.otherVoices;
    }
    return {};
  }

  // Until Add has stored a first event no voice is excluded, which lets header fields and
  // directives through whatever voice was named before them.
  bool InFirstVoice() const { return !firstVoiceKnown_ || voice_ == firstVoice_; }

  // ---- the music ----

  Status MusicLine(std::string_view line) {
    // The element readers share this view and pass one index along it.
    line_ = line;
    // The start is noted for the first music line since the last w: line, so a w: under two lines
    // of music sets its syllables from the first of the two.
    if (!lyricLinePending_) {
      lyricStart_ = events_.size();
      lyricLinePending_ = true;
    }
    size_t i = 0;
    while (i < line.size()) {
      // Element has to move `i` forward or fail; an element that did neither would keep this loop
      // running for ever.
      const Status s = Element(i);
      if (!s) return s;
    }
    return {};
  }

  // One branch per kind of element of a tune's body, in the order ABC lists them.
  Status Element(size_t& i) {  // NOLINT(readability-function-size)
    const std::string_view s = line_;
    const char c = s[i];
    const size_t column = i + 1;
    // Looks ahead within the line and gives '\0' past its end, which matches none of the
    // characters tested for.
    const auto next = [&](size_t k) { return i + k < s.size() ? s[i + k] : '\0'; };
    if (c == ' ' || c == '\t' || c == '`' || c == 'y' || c == '$' || c == '\\') {
      ++i;
      // A spacer's width (y20) is for typesetting only.
      if (c == 'y')
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      return {};
    }
    if (c == '%') {
      i = s.size();
      return {};
    }
    if (c == '"') {
      const size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos)
        return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "testo tra virgolette non chiuso"));
      // Text starting with one of ^ _ < > @ is an annotation and is just counted. A chord symbol
      // replaces one already waiting for the same note, and empty quotes leave it as it was.
      const std::string_view text = s.substr(i + 1, close - i - 1);
      i = close + 1;
      if (!text.empty() && std::string_view("^_<>@").find(text[0]) != std::string_view::npos)
        ++notice_.unsupportedMarks;  // an annotation, not a chord symbol
      else if (!text.empty())
        pending_.chord = std::string(text);
      return {};
    }
    if (c == '!' || c == '+') {
      const size_t close = s.find(c, i + 1);
      const std::string_view name =
          close == std::string_view::npos ? std::string_view() : s.substr(i + 1, close - i - 1);
      // The closing sign must stand on the same line with a plain name before it. In "A!B c!" the
      // name would be "B c", whose space rules it out, so the "!" is dropped alone and B and c are
      // read as notes.
      const bool decoration = !name.empty() && std::all_of(name.begin(), name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) ||
               std::string_view("()<>.-_").find(ch) != std::string_view::npos;
      });
      if (!decoration) {  // an old line break "!", or a lone "+"
        ++i;
        return {};
      }
      i = close + 1;
      Decoration(name);
      return {};
    }
    if (c == '.' && next(1) == '|') {  // a dotted bar line is a bar line
      // Just the dot is consumed; the next call reads the bar line itself.
      ++i;
      return {};
    }
    if (c == '.') {
      pending_.articulations |= kStaccato;
      ++i;
      return {};
    }
    // Shorthand letters that have no counterpart in the score. H and L are missing from the list
    // because they have branches of their own below.
    if (c == '~' || c == 'T' || c == 'M' || c == 'O' || c == 'P' || c == 'S' || c == 'u' || c == 'v' ||
        (c >= 'h' && c <= 'w' && c != 'u' && c != 'v') || c == 'I' || c == 'J' || c == 'N' || c == 'R' || c == 'U' ||
        c == 'V' || c == 'W' || c == 'Y') {
      ++notice_.unsupportedMarks;
      ++i;
      return {};
    }
    if (c == 'H') {
      pending_.articulations |= kFermata;
      ++i;
      return {};
    }
    if (c == 'L') {
      pending_.articulations |= kAccent;
      ++i;
      return {};
    }
    if (c == '{') return Grace(i);
    if (c == '(') {
      // A digit right after the bracket makes it a tuplet, as in "(3abc"; otherwise a slur opens
      // and waits for the next event.
      if (std::isdigit(static_cast<unsigned char>(next(1)))) return TupletSpec(i);
      pending_.slurStart = true;
      ++i;
      return {};
    }
    if (c == ')') {
      // A slur ends on an event already stored, so it is written there and not into pending_.
      // Grace notes in between are passed over.
      if (!events_.empty()) LastReal().extras.slurEnd = true;
      ++i;
      return {};
    }
    if (c == '-') {
      // Note and Chord take a "-" that touches them. This branch gets one standing apart, as in
      // "(AB)-", where the slur's end lies between; after a rest it has no effect.
      if (!events_.empty() && !LastReal().rest) LastReal().extras.tieToNext = true;
      ++i;
      return {};
    }
    if (c == '>' || c == '<') {
      int n = 0;
      while (i < s.size() && s[i] == c) {
        ++n;
        ++i;
      }
      if (events_.empty() || n > 3)
        return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "ritmo puntato senza nota prima"));
      // > lengthens the note before by half (or as %%MIDI ratio sets), >> by three
      // quarters, >>> by seven eighths; the next loses as much.
      const Fraction longer = n == 1 ? brokenLonger_ : Fraction(2) - Fraction(1, int64_t{1} << n);
      const Fraction part = Fraction(2) - longer;
      RawEvent& before = LastReal();
      if (before.bar != bar_) {  // across a bar line: the bar is already measured
        ++notice_.unsupportedMarks;
        return {};
      }
      // The note before is rescaled in place and the share of the next waits in brokenNext_ until
      // Add. With a unit of 1/8, "A>B" becomes 3/16 and 1/16, "A<B" the reverse.
      before.written = before.written * (c == '>' ? longer : part);
      brokenNext_ = c == '>' ? part : longer;
      return {};
    }
    if (c == '[') {
      const char n1 = next(1);
      // A bracket opens four different things, told apart by what follows. The letter with a colon
      // is tested first because a chord such as "[CEG]" also begins with a letter.
      if (std::isalpha(static_cast<unsigned char>(n1)) && next(2) == ':') return InlineField(i);
      if (n1 == '|') return BarLine(i);
      if (std::isdigit(static_cast<unsigned char>(n1))) {
        ++i;
        StartEnding(i);
        return {};
      }
      return Chord(i);
    }
    if (c == '|' || c == ':') return BarLine(i);
    if (c == '&') {
      // A voice overlaid on the bar: left out to the next bar line.
      ++notice_.otherVoices;
      while (i < s.size() && s[i] != '|') ++i;
      return {};
    }
    if (c == '^' || c == '_' || c == '=' || IsNoteLetter(c) || c == 'z' || c == 'x' || c == 'Z' || c == 'X')
      return Note(i);
    if (c == ']') {
      ++i;
      return {};
    }
    // Digits and slashes are consumed together with their note, so one met here has none, which
    // gets a clearer message than an unknown character.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '/')
      return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata senza nota"));
    return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "carattere non previsto in ABC"));
  }

  // The last event that is not a grace note, or the last grace note when there is nothing else.
  // `events_` must not be empty, which the callers test first.
  RawEvent& LastReal() {
    for (size_t k = events_.size(); k-- > 0;)
      if (!events_[k].extras.grace) return events_[k];
    return events_.back();
  }

  // Looks the name up without its enclosing signs and puts the result into pending_ for the next
  // event. Element and Chord both use it.
  void Decoration(std::string_view name) {
    struct Sign {
      std::string_view name;
      uint8_t articulation;
      Dynamic dynamic;
      Hairpin hairpin;
    };
    constexpr Sign kSigns[] = {
        {"staccato", kStaccato, Dynamic::kNone, Hairpin::kNone},
        {"accent", kAccent, Dynamic::kNone, Hairpin::kNone},
        {">", kAccent, Dynamic::kNone, Hairpin::kNone},
        {"emphasis", kAccent, Dynamic::kNone, Hairpin::kNone},
        {"tenuto", kTenuto, Dynamic::kNone, Hairpin::kNone},
        {"fermata", kFermata, Dynamic::kNone, Hairpin::kNone},
        {"pp", 0, Dynamic::kPP, Hairpin::kNone},
        {"p", 0, Dynamic::kP, Hairpin::kNone},
        {"mp", 0, Dynamic::kMP, Hairpin::kNone},
        {"mf", 0, Dynamic::kMF, Hairpin::kNone},
        {"f", 0, Dynamic::kF, Hairpin::kNone},
        {"ff", 0, Dynamic::kFF, Hairpin::kNone},
        {"crescendo(", 0, Dynamic::kNone, Hairpin::kCrescendo},
        {"<(", 0, Dynamic::kNone, Hairpin::kCrescendo},
        {"diminuendo(", 0, Dynamic::kNone, Hairpin::kDiminuendo},
        {">(", 0, Dynamic::kNone, Hairpin::kDiminuendo},
        {"crescendo)", 0, Dynamic::kNone, Hairpin::kEnd},
        {"<)", 0, Dynamic::kNone, Hairpin::kEnd},
        {"diminuendo)", 0, Dynamic::kNone, Hairpin::kEnd},
        {">)", 0, Dynamic::kNone, Hairpin::kEnd},
    };
    for (const Sign& sign : kSigns) {
      // The whole name must match, which keeps ">" (an accent) apart from ">(" and ">)" (the ends
      // of a hairpin).
      if (sign.name != name) continue;
      // Articulations add up, so a note can be staccato and accented at once, whereas a second
      // dynamic replaces the first.
      pending_.articulations |= sign.articulation;
      if (sign.dynamic != Dynamic::kNone) pending_.dynamic = sign.dynamic;
      if (sign.hairpin != Hairpin::kNone) {
        // One hairpin mark per note: the end of one and the start of the next keep the start.
        if (pending_.hairpin != Hairpin::kNone) ++notice_.unsupportedMarks;
        // An end followed by a start, "!<)!!>(!", first stores the end and then replaces it; in
        // the other order the start stays. Of two starts the later one wins, and in each of these
        // cases one sign is counted as lost.
        if (pending_.hairpin == Hairpin::kNone || sign.hairpin != Hairpin::kEnd) pending_.hairpin = sign.hairpin;
      }
      return;
    }
    ++notice_.unsupportedMarks;
  }

  Status InlineField(size_t& i) {
    const size_t close = line_.find(']', i);
    if (close == std::string_view::npos)
      return Refuse(i + 1, QT_TRANSLATE_NOOP("AbcReader", "campo tra parentesi quadre non chiuso"));
    const char name = line_[i + 1];
    // The caller has checked that a letter and a colon follow the bracket, so the value begins
    // three characters on.
    const std::string_view value = line_.substr(i + 3, close - i - 3);
    const size_t column = i + 1;
    // Moved past the bracket before the field is read, so that the voice test below can override
    // it.
    i = close + 1;
    if (name == 'w') return {};
    const Status s = Field(name, value, column);
    if (!s) return s;
    if (!InFirstVoice()) i = line_.size();  // the rest of the line is another voice's
    return {};
  }

  Status TupletSpec(size_t& i) {
    const size_t column = i + 1;
    ++i;
    // Reads a number, or gives `fallback` when no digit stands at `i`. It stops once the value
    // reaches 1000, far beyond the ranges accepted below.
    const auto number = [&](int fallback) {
      if (i >= line_.size() || !std::isdigit(static_cast<unsigned char>(line_[i]))) return fallback;
      int v = 0;
      while (i < line_.size() && std::isdigit(static_cast<unsigned char>(line_[i])) && v < 1000)
        v = v * 10 + (line_[i++] - '0');
      return v;
    };
    // The forms are (p, (p:q and (p:q:r: p notes in the time of q, applied to the next r. A q left
    // out is 0 until its default is worked out; r left out equals p.
    const int p = number(0);
    int q = 0;
    int r = p;
    if (i < line_.size() && line_[i] == ':') {
      ++i;
      q = number(0);
      if (i < line_.size() && line_[i] == ':') {
        ++i;
        r = number(p);
      }
    }
    if (p < 2 || p > 9 || q < 0 || q > 9 || r < 1 || r > 99)
      return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "gruppo irregolare non valido"));
    if (q == 0) {
      // Six, nine or twelve beats make a compound metre; three beats do not.
      const bool compound = metre_.metre.beats % 3 == 0 && metre_.metre.beats > 3;
      // The default q is 3 for 2, 4 and 8 notes and 2 for 3 and 6. For 5, 7 and 9 the metre
      // decides: "(5" gets the ratio 3/5 in 6/8 and 2/5 in 4/4.
      q = (p == 2 || p == 4 || p == 8) ? 3 : (p == 3 || p == 6) ? 2 : compound ? 3 : 2;
    }
    // A new group replaces one that was not yet filled.
    tuplet_.remaining = r;
    tuplet_.ratio = Fraction(q, p);
    // The six-note default of 6 in the time of 2 has the ratio 1/3, so it is not a triplet here.
    tuplet_.triplet = p == 3 && q == 2;
    return {};
  }

  // ---- bar lines, repeats and endings ----

  Status BarLine(size_t& i) {
    const size_t start = i;
    std::string token;
    while (i < line_.size()) {
      const char ch = line_[i];
      // The signs that touch are gathered into one token, so ":|:" or "|]" counts as a single bar
      // line. "[" belongs to it just when "|" follows; otherwise it opens a chord, field or
      // ending.
      if (ch == '|' || ch == ':' || ch == ']' || (ch == '[' && i + 1 < line_.size() && line_[i + 1] == '|')) {
        token += ch;
        ++i;
      } else if (ch == '.' && i + 1 < line_.size() && line_[i + 1] == '|') {
        ++i;
      } else {
        break;
      }
    }
    // Without a "|" just colons are accepted: "::" is a repeat both ways, ":]" is refused.
    if (token.find('|') == std::string::npos && token.find_first_not_of(':') != std::string::npos)
      return Refuse(start + 1, QT_TRANSLATE_NOOP("AbcReader", "stanghetta non valida"));
    if (token == ":") {  // a lone colon is no bar line; the reference readers skip it too
      ++notice_.unsupportedMarks;
      return {};
    }
    const size_t firstBar = token.find('|');
    // The first character decides the repeat's end and the last its start: ":|" ends, "|:" starts,
    // ":|:" and "::" do both.
    const bool repeatEnd = token[0] == ':';
    const bool repeatStart = token.back() == ':' && (firstBar != std::string::npos || token.size() >= 2);
    const bool strong = token.find("||") != std::string::npos || token.find("|]") != std::string::npos ||
                        token.find("[|") != std::string::npos;
    // A bar line with a repeat sign, or one written "[|", is a mark the score
    // holds wherever it stands; the others are where the tune's bars fall.
    const bool plain = !repeatEnd && !repeatStart && token.find('[') == std::string::npos;
    // Called before the ending or repeat of the new bar is handled; it appends the record that the
    // next line completes.
    EndBar(plain);
    barLineTimes_.back().startsRepeat = repeatStart && !EndingFollows(i) && token.find('[') == std::string::npos;
    // The end of a repeat belongs to the note before the bar line, its start to the note after, so
    // one is written at once and the other waits in pending_.
    if (repeatEnd && !events_.empty()) LastReal().extras.repeatEnd = true;
    // A plain "|" leaves the ending open, since an ending may last several bars. This has to come
    // before StartEnding: in ":|2" the first ending is closed here and the second opened below.
    if (repeatEnd || repeatStart || strong) ending_ = 0;
    if (repeatStart) pending_.repeatStart = true;
    // |1, :|2, |[1: an ending begins right after the bar line.
    size_t k = i;
    if (k < line_.size() && line_[k] == '[' && k + 1 < line_.size() &&
        std::isdigit(static_cast<unsigned char>(line_[k + 1])))
      ++k;
    // The number has to touch the bar line or its "[". In "| [1" the blank stops this, and Element
    // reads the "[1" on a later call.
    if (k < line_.size() && std::isdigit(static_cast<unsigned char>(line_[k])) && (k == i + 1 || line_[k - 1] != ' ')) {
      i = k;
      StartEnding(i);
    }
    return {};
  }

  // Reads "1", "2" or a list such as "1,3" or "1-2". The first number decides and the rest is
  // consumed and counted as a loss, so "1,3" becomes a first ending with a notice.
  void StartEnding(size_t& i) {
    int first = 0;
    while (i < line_.size() && std::isdigit(static_cast<unsigned char>(line_[i])) && first < 100)
      first = first * 10 + (line_[i++] - '0');
    bool more = false;
    while (i < line_.size() &&
           (line_[i] == ',' || line_[i] == '-' || std::isdigit(static_cast<unsigned char>(line_[i])))) {
      more = true;
      ++i;
    }
    if (first >= 3 || more) ++notice_.endingsBeyondSecond;
    // The score's endings are 1 and 2; a third or later one is read as the second.
    ending_ = first <= 1 ? 1 : 2;
  }

  // True when an ending's number follows the bar line token that ends before `i`.
  bool EndingFollows(size_t i) const {
    while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t' || line_[i] == '[')) ++i;
    // `i` is a copy, so looking ahead consumes nothing.
    return i < line_.size() && std::isdigit(static_cast<unsigned char>(line_[i]));
  }

  void EndBar(bool plain) {
    // A written accidental lasts to the bar line, so the table is emptied here.
    barAccidentals_.fill(kNoAccidental);
    // The time is filled in by Finish, once the lengths the score can hold are known; until then
    // the number of events before the bar line marks its place.
    barLineTimes_.push_back({Fraction(0), plain, events_.size()});
    ++bar_;
  }

  // ---- notes, rests, chords, grace notes ----

  static constexpr int kNoAccidental = 99;

  // The pitch of one letter: `step` counts from C (0) to B (6), and octave 4 begins at middle C,
  // MIDI 60.
  struct Pitch {
    int midi = 0;
    int alter = 0;
    int step = 0;
    int octave = 4;
  };

  // An accidental, if one is written: -2..2, or a quarter tone (as 0 in the bar).
  std::optional<int> Accidental(size_t& i, bool* quarterTone) {
    *quarterTone = false;
    const std::string_view s = line_;
    // No value means that nothing was written and the bar, a tie or the key decides; 0 is a
    // written natural and overrides them.
    if (i >= s.size() || (s[i] != '^' && s[i] != '_' && s[i] != '=')) return std::nullopt;
    if (s[i] == '=') {
      ++i;
      return 0;
    }
    const char sign = s[i];
    int n = 0;
    // At most two signs are taken. A third stays in the text, where Letter refuses it because it
    // is no note.
    while (i < s.size() && s[i] == sign && n < 2) {
      ++n;
      ++i;
    }
    // ^/ _/ ^3/4: a microtone, played by pitch bend elsewhere; kept as the natural.
    size_t k = i;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    // The slash is what makes it a microtone. Digits without one are not consumed, so Letter then
    // refuses them.
    if (k < s.size() && s[k] == '/') {
      ++k;
      while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
      i = k;
      *quarterTone = true;
      return 0;
    }
    return sign == '^' ? n : -n;
  }

  // Multiplier after a note: 2, /2, 3/2, /, //.
  Status Multiplier(size_t& i, Fraction* mult) {
    // Without digits or slashes the multiplier is 1. "3/2" gives 3/2, "/" gives 1/2 and "//" gives
    // 1/4, as each bare slash halves again.
    const std::string_view s = line_;
    const size_t column = i + 1;
    int64_t num = 1;
    int64_t den = 1;
    bool digits = false;
    if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      num = 0;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        num = num * 10 + (s[i++] - '0');
        // Tested inside the loop, so a long row of digits is refused before the number can
        // overflow.
        if (num > kMaxMultiplier) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata non valida"));
      }
      digits = true;
    }
    while (i < s.size() && s[i] == '/') {
      ++i;
      if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        int64_t d = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
          d = d * 10 + (s[i++] - '0');
          if (d > kMaxMultiplier) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata non valida"));
        }
        if (d == 0) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata non valida"));
        den *= d;
      } else {
        den *= 2;
      }
      // Slashes multiply, so their product needs a limit of its own: twelve bare ones reach 4096
      // and a thirteenth is refused.
      if (den > kMaxMultiplier) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata non valida"));
    }
    // A written 0 would give an event without length.
    if (digits && num == 0) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata non valida"));
    *mult = Fraction(num, den);
    return {};
  }

  // A letter with its octave marks (the accidental already read).
  Status Letter(size_t& i, std::optional<int> accidental, bool quarterTone, bool grace, Pitch* p) {
    // Finds the alteration in a fixed order: the accidental written here, one earlier in the bar,
    // the note this one is tied from, then the key.
    const std::string_view s = line_;
    if (i >= s.size() || !IsNoteLetter(s[i]))
      return Refuse(i + 1, QT_TRANSLATE_NOOP("AbcReader", "nota mancante dopo l'alterazione"));
    const char letter = s[i++];
    p->step = StepOfLetter(letter);
    // Upper case starts at octave 4 and lower case at 5; each ' adds an octave and each comma
    // takes one away, so "C," is octave 3 and "c'" octave 6.
    p->octave = std::islower(static_cast<unsigned char>(letter)) ? 5 : 4;
    while (i < s.size() && (s[i] == ',' || s[i] == '\'')) {
      p->octave += s[i] == '\'' ? 1 : -1;
      ++i;
    }
    if (p->octave < -1 || p->octave > 10) return Refuse(i, QT_TRANSLATE_NOOP("AbcReader", "nota fuori da ogni ottava"));
    // One slot for each step of each octave, so an accidental on "f" does not affect "F". Octaves
    // -1..10 fill the 84 slots: "c", octave 5 and step 0, uses slot 42.
    const size_t slot = static_cast<size_t>(std::clamp(p->octave + 1, 0, 11) * 7 + p->step);
    if (quarterTone) ++notice_.quarterTones;
    if (accidental) {
      p->alter = *accidental;
      // An accidental inside a grace group does not carry over to the notes of the bar.
      if (!grace) barAccidentals_[slot] = *accidental;
    } else if (barAccidentals_[slot] != kNoAccidental) {
      p->alter = barAccidentals_[slot];
    } else if (!grace && !events_.empty() && LastReal().extras.tieToNext && !LastReal().rest &&
               LastReal().extras.grace == false && tiedStep_ == p->step && tiedOctave_ == p->octave) {
      // EndBar has emptied the bar's accidentals by now, so in "^F-|F" the second F gets its sharp
      // from here.
      p->alter = LastReal().alter;  // a note tied over the bar line keeps its pitch
    } else {
      p->alter = key_.alters[static_cast<size_t>(p->step)];
    }
    // For "^f", step 3 in octave 5 with alteration 1, this is 12 * 6 + 5 + 1 = 78.
    p->midi = 12 * (p->octave + 1) + kStepSemitones[p->step] + p->alter;
    return {};
  }

  Status Note(size_t& i) {
    const std::string_view s = line_;
    const size_t column = i + 1;
    RawEvent e;
    const char c = s[i];
    if (c == 'Z' || c == 'X') {
      // Rests of whole bars.
      ++i;
      int64_t bars = 1;
      if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        bars = 0;
        // Stops soon after 1000 is passed, so the value cannot overflow before the check below
        // refuses it.
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && bars <= 1000)
          bars = bars * 10 + (s[i++] - '0');
      }
      if (bars == 0 || bars > 1000) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "durata non valida"));
      // Without a metre a bar's rest lasts one whole note.
      const Fraction bar = metre_.barLength.IsZero() ? Fraction(1) : metre_.barLength;
      // One rest a bar, so that the bar lines fall between them.
      e.rest = true;
      e.written = bar;
      for (int64_t b = 1; b < bars; ++b) {
        // Waiting marks, such as a chord symbol, go to the first of these rests, because Add
        // empties pending_ each time.
        if (const Status added = Add(RawEvent(e), column); !added) return added;
      }
      return Add(std::move(e), column);
    }
    if (c == 'z' || c == 'x') {
      e.rest = true;
      ++i;
    } else {
      bool quarterTone = false;
      const std::optional<int> acc = Accidental(i, &quarterTone);
      Pitch p;
      const Status st = Letter(i, acc, quarterTone, false, &p);
      if (!st) return st;
      e.midi = p.midi;
      e.alter = p.alter;
      // Stored after Letter has run, since Letter compares the new note with the values of the one
      // before.
      tiedStep_ = p.step;
      tiedOctave_ = p.octave;
    }
    Fraction mult;
    const Status m = Multiplier(i, &mult);
    if (!m) return m;
    // With a unit of 1/8, "A3/2" lasts 3/16 of a whole note.
    e.written = unit_ * mult;
    if (i < s.size() && s[i] == '-' && !e.rest) {
      e.extras.tieToNext = true;
      ++i;
    }
    return Add(std::move(e), column);
  }

  // Keeps the highest note of the chord, with the length of the first one written times the
  // multiplier after the bracket. The other notes are still read, so their accidentals apply to
  // the rest of the bar.
  Status Chord(size_t& i) {
    const size_t column = i + 1;
    ++i;
    std::optional<Pitch> top;
    Fraction firstLength;
    bool tie = false;
    int notes = 0;
    while (true) {
      if (i >= line_.size()) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "accordo non chiuso"));
      const char c = line_[i];
      if (c == ']') {
        ++i;
        break;
      }
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      if (c == '-') {
        // A tie on one note, inside the brackets, ties the note that is kept, whichever note
        // carried it.
        tie = true;
        ++i;
        continue;
      }
      if (c == '!' || c == '"') {
        const size_t close = line_.find(c, i + 1);
        if (close == std::string_view::npos) return Refuse(i + 1, QT_TRANSLATE_NOOP("AbcReader", "accordo non chiuso"));
        // Marks inside the brackets wait in pending_ like those before them. Text in quotes is
        // skipped here, so it does not replace the chord symbol.
        if (c == '!') Decoration(line_.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
      if (c == '.') {
        pending_.articulations |= kStaccato;
        ++i;
        continue;
      }
      if (c != '^' && c != '_' && c != '=' && !IsNoteLetter(c))
        return Refuse(i + 1, QT_TRANSLATE_NOOP("AbcReader", "accordo non chiuso"));
      bool quarterTone = false;
      const std::optional<int> acc = Accidental(i, &quarterTone);
      Pitch p;
      const Status st = Letter(i, acc, quarterTone, false, &p);
      if (!st) return st;
      Fraction mult;
      const Status m = Multiplier(i, &mult);
      if (!m) return m;
      // "[C2E2G2]3/2" with a unit of 1/8 lasts 1/4 times 3/2, that is 3/8.
      if (notes == 0) firstLength = unit_ * mult;
      if (!top || p.midi > top->midi) top = p;
      ++notes;
    }
    if (notes == 0) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "accordo vuoto"));
    Fraction mult;
    const Status m = Multiplier(i, &mult);
    if (!m) return m;
    if (i < line_.size() && line_[i] == '-') {
      tie = true;
      ++i;
    }
    // Brackets around a single note lose nothing, so they are not counted.
    if (notes > 1) ++notice_.chords;
    RawEvent e;
    // `top` has a value here, because a chord without notes was refused above.
    e.midi = top->midi;
    e.alter = top->alter;
    // Set after the loop, so the letters of this chord were compared with the event before it and
    // not with each other.
    tiedStep_ = top->step;
    tiedOctave_ = top->octave;
    e.written = firstLength * mult;
    e.extras.tieToNext = tie;
    return Add(std::move(e), column);
  }

  // Stores the notes of a group directly, without Add: they take no tuplet or broken rhythm and,
  // but for a slur's start, leave the waiting marks to the main note.
  Status Grace(size_t& i) {
    const size_t column = i + 1;
    const size_t close = line_.find('}', i);
    if (close == std::string_view::npos)
      return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "abbellimento non chiuso"));
    ++i;
    if (i < close && line_[i] == '/') ++i;  // acciaccatura
    while (i < close) {
      const char c = line_[i];
      if (c == ' ' || c == '\t' || c == '/') {
        ++i;
        continue;
      }
      if (c != '^' && c != '_' && c != '=' && !IsNoteLetter(c))
        return Refuse(i + 1, QT_TRANSLATE_NOOP("AbcReader", "carattere non previsto in un abbellimento"));
      bool quarterTone = false;
      const std::optional<int> acc = Accidental(i, &quarterTone);
      Pitch p;
      const Status st = Letter(i, acc, quarterTone, true, &p);
      if (!st) return st;
      Fraction mult;
      const Status m = Multiplier(i, &mult);
      if (!m) return m;
      if (i > close) return Refuse(column, QT_TRANSLATE_NOOP("AbcReader", "abbellimento non chiuso"));
      RawEvent e;
      e.midi = p.midi;
      e.alter = p.alter;
      e.written = unit_ * mult;
      e.extras.grace = true;
      // Provisional: Add gives the group the ending of the note it leads to.
      e.extras.ending = static_cast<int8_t>(ending_);
      // "({g}A)": the slur opened before the group begins at its first note.
      e.extras.slurStart = pending_.slurStart;
      // Cleared so that the slur opens on one note, not on the rest of the group and the main note
      // too.
      pending_.slurStart = false;
      e.bar = bar_;
      e.line = lineNo_;
      e.column = static_cast<int>(column);
      events_.push_back(std::move(e));
    }
    i = close + 1;
    return {};
  }

  // Notes, rests and chords all come through here to collect what the signs before them left
  // waiting: broken rhythm, tuplet, marks and ending.
  Status Add(RawEvent e, size_t column) {
    // The voice of the first event stored here becomes the one kept; from now on InFirstVoice
    // excludes the others.
    if (!firstVoiceKnown_) {
      firstVoiceKnown_ = true;
      firstVoice_ = voice_;
    }
    // Zero stands for no broken rhythm waiting; the share is used once and cleared.
    if (!brokenNext_.IsZero()) {
      e.written = e.written * brokenNext_;
      brokenNext_ = Fraction(0);
    }
    if (tuplet_.remaining > 0) {
      e.ratio = tuplet_.ratio;
      e.triplet = tuplet_.triplet;
      --tuplet_.remaining;
    }
    e.extras.chord = std::move(pending_.chord);
    e.extras.articulations = pending_.articulations;
    e.extras.dynamic = pending_.dynamic;
    e.extras.hairpin = pending_.hairpin;
    e.extras.slurStart = pending_.slurStart;
    e.extras.repeatStart = pending_.repeatStart;
    e.extras.ending = static_cast<int8_t>(ending_);
    // Grace notes belong to the ending of their note.
    for (size_t k = events_.size(); k-- > 0 && events_[k].extras.grace;) events_[k].extras.ending = e.extras.ending;
    // The marks are spent; without this the next event would repeat them.
    pending_ = PendingMarks{};
    e.bar = bar_;
    e.line = lineNo_;
    e.column = static_cast<int>(column);
    events_.push_back(std::move(e));
    // A coarse limit that stops very long input while it is being read. Finish tests the score's
    // own capacity once the number of pieces is known.
    if (events_.size() > static_cast<size_t>(4 * ScoreEventStore::kCapacity))
      return Refuse(column,
                    QT_TRANSLATE_NOOP("AbcReader", "il brano ha più note e pause di quante una partitura ne tenga"));
    return {};
  }

  // ---- lyrics ----

  Status Lyrics(std::string_view value) {
    if (!lyricLinePending_) {
      // A second w: line under the same music is another verse.
      ++notice_.otherVerses;
      return {};
    }
    // Marks the music lines as sung, so a further w: counts as another verse and the next music
    // line notes a new start.
    lyricLinePending_ = false;
    // The notes that take syllables: not rests, not grace notes.
    size_t n = lyricStart_;
    const auto nextNote = [&]() {
      while (n < events_.size() && (events_[n].rest || events_[n].extras.grace)) ++n;
    };
    size_t i = 0;
    value = WithoutComment(value);
    while (i < value.size()) {
      const char c = value[i];
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      if (c == '|') {
        // To the first note of the next bar.
        nextNote();
        if (n < events_.size()) {
          const int bar = events_[n].bar;
          while (n < events_.size() && events_[n].bar == bar) ++n;
        }
        ++i;
        continue;
      }
      if (c == '_') {
        // The extension is marked on the note that carries the syllable, while `n` moves past the
        // held note. lastSung_ starts at SIZE_MAX, so the bounds test also covers a "_" before the
        // first syllable.
        nextNote();
        // Held on over the next note, when there is one.
        if (n < events_.size() && lastSung_ < events_.size()) events_[lastSung_].extras.lyricExtend = true;
        if (n < events_.size()) ++n;
        ++i;
        continue;
      }
      // Passes over one note without a syllable. The hyphen that ends a syllable is consumed
      // further down, so in "ti--me" just the second one gets here and skips a note.
      if (c == '*' || c == '-') {
        nextNote();
        if (n < events_.size()) ++n;
        ++i;
        continue;
      }
      // A syllable: up to a space, a hyphen, an underscore or a bar.
      std::string text;
      while (i < value.size()) {
        const char ch = value[i];
        // A backslash takes the next character as it is, so "\-" puts a hyphen into the syllable
        // instead of ending it. "~" becomes a space and lets two words share a note.
        if (ch == '\\' && i + 1 < value.size()) {
          text += value[i + 1];
          i += 2;
          continue;
        }
        if (ch == ' ' || ch == '\t' || ch == '-' || ch == '_' || ch == '|' || ch == '*') break;
        text += ch == '~' ? ' ' : ch;
        ++i;
      }
      const bool hyphen = i < value.size() && value[i] == '-';
      if (hyphen) ++i;  // the hyphen that joins it to the next syllable
      nextNote();
      if (n >= events_.size()) continue;  // more syllables than notes
      lastSung_ = n;
      RawEvent& note = events_[n++];
      note.extras.lyric = text;
      // The hyphen after this syllable and the one after the last decide its place: "mer-ri-ly"
      // gives begin, middle and end, and a word of one syllable is single.
      note.extras.syllabic =
          hyphen ? (inWord_ ? Syllabic::kMiddle : Syllabic::kBegin) : (inWord_ ? Syllabic::kEnd : Syllabic::kSingle);
      // Kept between calls, so a word can go on in the next w: line.
      inWord_ = hyphen;
    }
    return {};
  }

  // ---- the events ----

  // The whole mapping of what was read onto the score, step by step.
  Result<ImportedAbc> Finish() {  // NOLINT(readability-function-size)
    ImportedAbc out;
    out.tuneNumber = tune_.number;
    if (events_.empty())
      return Refuse(1, QT_TRANSLATE_NOOP("AbcReader", "il brano non contiene note né pause"), tune_.firstLine + 1);
    EndBar(true);  // the end of the tune closes its last bar
    AbcImportNotice& notice = notice_;
    std::vector<ScoreFields>& fields = out.events;
    std::vector<Fraction> heldEnd;  // the score's time at the end of each event as the tune has it
    for (size_t k = 0; k < events_.size(); ++k) {
      RawEvent& e = events_[k];
      int key = 0;
      EventExtras extras = e.extras;
      if (!e.rest) {
        int midi = e.midi;
        if (midi < kLowestMidi || midi > kHighestMidi) {
          while (midi < kLowestMidi) midi += 12;
          while (midi > kHighestMidi) midi -= 12;
          ++notice.movedNotes;
        }
        // Keys begin at 1 for a note; 0 is left to rests, and the code below tells the two apart
        // by it.
        key = midi - MidiBaseNote;
        int alter = e.alter;
        // The score spells single sharps and flats at most. A double one, or an alteration the key
        // cannot have, falls back to the default spelling, and the pitch stays the same.
        if (!CanSpell(key, alter) || alter < -1 || alter > 1) {
          ++notice.respelledNotes;
          alter = UnspelledAlter(key);
        }
        // An alteration is stored just when it differs from the key's default spelling.
        extras.spelled = alter != UnspelledAlter(key);
        extras.alter = static_cast<int8_t>(extras.spelled ? alter : 0);
      }
      // The next event must be a note of the same key for a tie to hold.
      if (extras.tieToNext) {
        // Steps past grace notes, which makes `n` differ from k + 1, so a grace note between the
        // two ends the tie.
        size_t n = k + 1;
        while (n < events_.size() && events_[n].extras.grace) ++n;
        const bool holds = n == k + 1 && n < events_.size() && !events_[n].rest && (events_[n].midi - e.midi) % 12 == 0;
        if (!holds) extras.tieToNext = false;
      }
      std::vector<HeldValue> pieces;
      // A grace note takes a single value. A length that is neither plain nor dotted is cut to the
      // first piece of its split and counted as rounded.
      if (e.extras.grace) {
        HeldPieces split = SplitIntoHeldValues(e.written);
        std::optional<HeldValue> v = PlainOrDottedValue(e.written);
        if (!v) {
          ++notice.roundedLengths;
          v = split.pieces.empty() ? HeldValue{0, 0, 0} : split.pieces.front();
          v->tuplet = 0;
        }
        pieces.push_back(*v);
      } else if (const std::optional<HeldValue> v = PlainOrDottedValue(e.written); v && e.triplet) {
        // The written value is kept and flagged with 3: an eighth in a triplet stays an eighth,
        // and Length() accounts for the rest.
        pieces.push_back({v->duration, v->dots, 3});
      } else {
        // Other tuplets have no flag, so the sounding length is what gets split: an eighth in "(5"
        // in 4/4 is 1/8 * 2/5 = 1/20 of a whole note.
        HeldPieces split = SplitIntoHeldValues(e.written * e.ratio);
        if (split.rounded) ++notice.roundedLengths;
        if (split.pieces.size() > 1) ++notice.splitLengths;
        pieces = std::move(split.pieces);
      }
      Fraction held;
      for (const HeldValue& v : pieces) held += v.Length();
      // An entry is added for grace notes too, with no time of their own, which keeps this
      // vector's indices equal to those of events_.
      heldEnd.push_back((heldEnd.empty() ? Fraction(0) : heldEnd.back()) + (e.extras.grace ? Fraction(0) : held));
      for (size_t p = 0; p < pieces.size(); ++p) {
        const bool first = p == 0;
        const bool last = p + 1 == pieces.size();
        EventExtras x = extras;
        x.dots = pieces[p].dots;
        x.tuplet = pieces[p].tuplet;
        // What belongs to the attack, such as the chord symbol, lyric, accent or start of a slur,
        // stays on the first piece.
        if (!first) {
          x.chord.clear();
          x.lyric.clear();
          x.syllabic = Syllabic::kSingle;
          x.lyricExtend = false;
          x.articulations = 0;
          x.dynamic = Dynamic::kNone;
          x.hairpin = Hairpin::kNone;
          x.slurStart = false;
          x.repeatStart = false;
        }
        // What belongs to the end moves to the last piece, which also keeps the event's own tie.
        // The pieces before it are tied together, unless they are rests, whose key is 0.
        if (!last) {
          x.slurEnd = false;
          x.repeatEnd = false;
          x.tieToNext = key != 0;
        }
        ScoreFields f = key ? NoteFields(key, pieces[p].duration) : RestFields(pieces[p].duration);
        f.extras = std::move(x);
        fields.push_back(std::move(f));
      }
      // Tested after each event, so the refusal can name the one that went over the limit. It
      // passes the event's line, as reading is over.
      if (fields.size() > static_cast<size_t>(ScoreEventStore::kCapacity))
        return Refuse(static_cast<size_t>(e.column),
                      QT_TRANSLATE_NOOP("AbcReader", "il brano ha più note e pause di quante una partitura ne tenga"),
                      e.line);
    }
    // Score-wide properties.
    ScoreProperties& p = out.properties;
    p.title = properties_.title;
    p.composer = properties_.composer;
    p.program = properties_.program;
    // Taken from the first K:, while the notes already carry the alterations of later keys.
    p.keyFifths = firstKey_.fifths;
    // To a quarter of a beat per minute, which the writer's Q: gives back exactly.
    if (haveTempo_) p.tempo = std::clamp(std::round(tempo_ * 4.0) / 4.0, 30.0, 300.0);
    const Metre m = metre_.metre;
    // The score holds 1 to 32 beats of a unit from a whole note to a 32nd; 4/64, for one, is
    // dropped and the score gets no metre.
    const bool held = m.IsNone() || (m.beats >= 1 && m.beats <= 32 &&
                                     (m.beatUnit == 1 || m.beatUnit == 2 || m.beatUnit == 4 || m.beatUnit == 8 ||
                                      m.beatUnit == 16 || m.beatUnit == 32));
    if (!held) ++notice.unheldMetre;
    p.metre = held ? m : Metre{};
    // The bar lines at the times of the events as the score holds them.
    for (BarLineAt& at : barLineTimes_) at.time = at.eventsBefore ? heldEnd[at.eventsBefore - 1] : Fraction(0);
    // An upbeat: a first bar shorter than the metre's, ended by the first plain
    // bar line or by a start-repeat sign ("E|: A2E ABc | ..."), whichever puts
    // the score's bar lines where the tune's plain ones are (the repeat sign
    // when both do); bar lines with other signs, and "[|:", may stand mid-bar.
    const Fraction barLength = p.metre.BarLength();
    // The last record is the tune's end, added above, so more than one is needed for a bar line
    // inside the tune.
    if (!barLength.IsZero() && barLineTimes_.size() > 1) {
      const Fraction tuneEnd = barLineTimes_.back().time;
      Fraction firstPlain;
      Fraction firstRepeat;
      for (size_t b = 0; b + 1 < barLineTimes_.size(); ++b) {
        const BarLineAt& at = barLineTimes_[b];
        // Bar lines at the very start or end say nothing about an upbeat.
        if (at.time.IsZero() || !(at.time < tuneEnd)) continue;
        if (at.plain && firstPlain.IsZero()) firstPlain = at.time;
        // Zero means not found yet. A repeat sign counts just when it comes before the first plain
        // bar line, which is handled on the line above.
        if (at.startsRepeat && firstRepeat.IsZero() && firstPlain.IsZero()) firstRepeat = at.time;
      }
      // An upbeat is shorter than a bar: in 4/4 a first bar line at 1/4 gives a pickup of 1/4, and
      // one at 1 gives none.
      const auto asPickup = [&](Fraction t) { return t < barLength ? t : Fraction(0); };
      const EventSequence sequence(fields);
      // Plain bar lines of the tune where the score's own bars put none (the
      // start and the end of the tune aside; repeat and ending signs are held
      // wherever they stand).
      const auto movedWith = [&](Fraction pickup) {
        // Lays out a copy of the properties, so trying a pickup leaves the result untouched.
        ScoreProperties trial = p;
        trial.pickup = pickup;
        const BarLayout layout = LayOutBars(sequence, trial);
        std::set<std::pair<int64_t, int64_t>> scoreBarLines;
        for (const EventTiming& t : layout.events) {
          if (!t.barLineAfter) continue;
          const Fraction end = t.onset + t.length;
          // Times are matched exactly by numerator and denominator, with no tolerance.
          scoreBarLines.insert({end.num(), end.den()});
        }
        int moved = 0;
        for (size_t b = 0; b + 1 < barLineTimes_.size(); ++b) {
          const BarLineAt& at = barLineTimes_[b];
          if (at.time.IsZero() || at.time == layout.total || !at.plain) continue;
          if (!scoreBarLines.count({at.time.num(), at.time.den()})) ++moved;
        }
        return moved;
      };
      p.pickup = asPickup(firstPlain);
      int moved = movedWith(p.pickup);
      // The second layout is worked out just when the repeat sign would give a different pickup.
      if (!firstRepeat.IsZero() && asPickup(firstRepeat) != p.pickup) {
        const int movedFromRepeat = movedWith(asPickup(firstRepeat));
        // Fewer moved bar lines win, and on equal counts the repeat sign does.
        if (movedFromRepeat <= moved) {
          p.pickup = asPickup(firstRepeat);
          moved = movedFromRepeat;
        }
      }
      notice.movedBarLines = moved;
    }
    out.notice = notice;
    return out;
  }

  const std::vector<std::string_view>& lines_;
  const AbcTuneEntry& tune_;
  int lineNo_ = 0;
  std::string_view line_;

  ScoreProperties properties_;
  bool haveTitle_ = false;
  bool haveComposer_ = false;
  bool haveMetre_ = false;
  bool haveUnit_ = false;
  bool haveTempo_ = false;
  bool haveKey_ = false;
  // Set by the first M: and not changed by later ones; bar rests and tuplet defaults use it.
  AbcMetre metre_;
  // The unit when neither L: nor a short metre sets another.
  Fraction unit_ = Fraction(1, 8);
  double tempo_ = kDefaultQuarterBpm;
  AbcKey key_;
  AbcKey firstKey_;

  // Empty until a V: is read, so a tune without voices has one unnamed voice.
  std::string voice_;
  std::string firstVoice_;
  bool firstVoiceKnown_ = false;
  std::set<std::string> skippedVoices_;

  std::vector<RawEvent> events_;
  PendingMarks pending_;
  Tuplet tuplet_;
  // The share of the next note after ">" or "<"; zero when none is waiting.
  Fraction brokenNext_;
  Fraction brokenLonger_ = Fraction(3, 2);  // the first note's share of a pair written "a>b"
  // 0 outside an ending, else 1 or 2.
  int ending_ = 0;
  int bar_ = 0;
  struct BarLineAt {
    Fraction time;      // set when the events' lengths are known
    bool plain = true;  // no repeat or ending sign with it
    size_t eventsBefore = 0;
    bool startsRepeat = false;  // a start-repeat sign, not written "[|:", and no ending after it
  };
  std::vector<BarLineAt> barLineTimes_;
  std::array<int, 12 * 7> barAccidentals_ = MakeNoAccidentals();
  // Step and octave of the last note or of the kept note of a chord, which RawEvent does not hold.
  // No letter has step -1.
  int tiedStep_ = -1;
  int tiedOctave_ = 0;

  size_t lyricStart_ = 0;
  // True from the first music line until its w: line has been read.
  bool lyricLinePending_ = false;
  bool inWord_ = false;
  size_t lastSung_ = SIZE_MAX;  // the note of the last syllable, which _ holds on

  AbcImportNotice notice_;

  static std::array<int, 12 * 7> MakeNoAccidentals() {
    std::array<int, 12 * 7> a{};
    // The table cannot start out as zeros, since 0 means a written natural and would override the
    // key.
    a.fill(kNoAccidental);
    return a;
  }
};

}  // namespace

int AbcImportNotice::Total() const {
  // A counter added to AbcImportNotice has to be added to this sum and to both lists in
  // NoticeLines.
  return chords + splitLengths + roundedLengths + movedNotes + keyChanges + metreChanges + tempoChanges +
         keySignatures + respelledNotes + quarterTones + unsupportedMarks + otherVoices + otherVerses + movedBarLines +
         unheldMetre + endingsBeyondSecond;
}

namespace {

// One kind of change: its count, and the line for one and for several.
struct NoticeLine {
  int count;
  const char* one;
  const char* several;  // "%1" is the count
};

// Pairs each counter with its texts, English or Italian. The literals are marked for translation
// here and looked up in NoticeTexts.
std::vector<NoticeLine> NoticeLines(const AbcImportNotice& n, bool english) {
  if (english) {
    return {
        {n.chords, QT_TRANSLATE_NOOP("AbcSummary", "1 chord reduced to its top note"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 chords reduced to their top notes")},
        {n.splitLengths, QT_TRANSLATE_NOOP("AbcSummary", "1 length written as tied values"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 lengths written as tied values")},
        {n.roundedLengths, QT_TRANSLATE_NOOP("AbcSummary", "1 length rounded"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 lengths rounded")},
        {n.movedNotes, QT_TRANSLATE_NOOP("AbcSummary", "1 note moved by octaves into F3..E6"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 notes moved by octaves into F3..E6")},
        {n.keyChanges, QT_TRANSLATE_NOOP("AbcSummary", "1 change of key within the tune (the first signature is kept)"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 changes of key within the tune (the first signature is kept)")},
        {n.metreChanges, QT_TRANSLATE_NOOP("AbcSummary", "1 change of metre within the tune (the first is kept)"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 changes of metre within the tune (the first is kept)")},
        {n.tempoChanges, QT_TRANSLATE_NOOP("AbcSummary", "1 change of tempo within the tune (the first is kept)"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 changes of tempo within the tune (the first is kept)")},
        {n.keySignatures, QT_TRANSLATE_NOOP("AbcSummary", "1 key signature that no key has"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 key signatures that no key has")},
        {n.respelledNotes, QT_TRANSLATE_NOOP("AbcSummary", "1 double sharp or flat written with another letter"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 double sharps or flats written with another letter")},
        {n.quarterTones, QT_TRANSLATE_NOOP("AbcSummary", "1 quarter tone played as the nearest semitone"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 quarter tones played as the nearest semitone")},
        {n.unsupportedMarks, QT_TRANSLATE_NOOP("AbcSummary", "1 sign without an equivalent left out"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 signs without an equivalent left out")},
        {n.otherVoices, QT_TRANSLATE_NOOP("AbcSummary", "1 voice after the first left out"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 voices after the first left out")},
        {n.otherVerses, QT_TRANSLATE_NOOP("AbcSummary", "1 verse after the first left out"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 verses after the first left out")},
        {n.movedBarLines, QT_TRANSLATE_NOOP("AbcSummary", "1 bar line moved by the metre"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 bar lines moved by the metre")},
        {n.unheldMetre, QT_TRANSLATE_NOOP("AbcSummary", "1 metre the score cannot hold (no metre)"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 metres the score cannot hold (no metre)")},
        {n.endingsBeyondSecond, QT_TRANSLATE_NOOP("AbcSummary", "1 ending after the second read as a second ending"),
         QT_TRANSLATE_NOOP("AbcSummary", "%1 endings after the second read as second endings")},
    };
  }
  return {
      {n.chords, QT_TRANSLATE_NOOP("AbcNotice", "1 accordo ridotto alla nota più alta"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 accordi ridotti alla nota più alta")},
      {n.splitLengths, QT_TRANSLATE_NOOP("AbcNotice", "1 durata scritta come più valori legati"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 durate scritte come più valori legati")},
      {n.roundedLengths, QT_TRANSLATE_NOOP("AbcNotice", "1 durata arrotondata"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 durate arrotondate")},
      {n.movedNotes, QT_TRANSLATE_NOOP("AbcNotice", "1 nota spostata di ottava dentro Fa3..Mi6"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 note spostate di ottava dentro Fa3..Mi6")},
      {n.keyChanges, QT_TRANSLATE_NOOP("AbcNotice", "1 cambio di tonalità a metà brano (resta l'armatura iniziale)"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 cambi di tonalità a metà brano (resta l'armatura iniziale)")},
      {n.metreChanges, QT_TRANSLATE_NOOP("AbcNotice", "1 cambio di metro a metà brano (resta il primo)"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 cambi di metro a metà brano (resta il primo)")},
      {n.tempoChanges, QT_TRANSLATE_NOOP("AbcNotice", "1 cambio di tempo a metà brano (resta il primo)"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 cambi di tempo a metà brano (resta il primo)")},
      {n.keySignatures, QT_TRANSLATE_NOOP("AbcNotice", "1 armatura che nessuna tonalità ha"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 armature che nessuna tonalità ha")},
      {n.respelledNotes, QT_TRANSLATE_NOOP("AbcNotice", "1 doppio diesis o bemolle scritto con un'altra nota"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 doppi diesis o bemolle scritti con un'altra nota")},
      {n.quarterTones, QT_TRANSLATE_NOOP("AbcNotice", "1 quarto di tono suonato come la nota naturale"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 quarti di tono suonati come la nota naturale")},
      {n.unsupportedMarks, QT_TRANSLATE_NOOP("AbcNotice", "1 segno senza equivalente tralasciato"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 segni senza equivalente tralasciati")},
      {n.otherVoices, QT_TRANSLATE_NOOP("AbcNotice", "1 voce oltre la prima tralasciata"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 voci oltre la prima tralasciate")},
      {n.otherVerses, QT_TRANSLATE_NOOP("AbcNotice", "1 strofa oltre la prima tralasciata"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 strofe oltre la prima tralasciate")},
      {n.movedBarLines, QT_TRANSLATE_NOOP("AbcNotice", "1 stanghetta spostata dal metro"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 stanghette spostate dal metro")},
      {n.unheldMetre, QT_TRANSLATE_NOOP("AbcNotice", "1 metro non rappresentabile (senza metro)"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 metri non rappresentabili (senza metro)")},
      {n.endingsBeyondSecond, QT_TRANSLATE_NOOP("AbcNotice", "1 finale oltre il secondo letto come secondo"),
       QT_TRANSLATE_NOOP("AbcNotice", "%1 finali oltre il secondo letti come secondi")},
  };
}

QStringList NoticeTexts(const AbcImportNotice& n, bool english) {
  // Must be the context under which NoticeLines marked the texts, or the lookup finds no
  // translation.
  const char* context = english ? "AbcSummary" : "AbcNotice";
  QStringList lines;
  for (const NoticeLine& line : NoticeLines(n, english)) {
    // A count of zero gives no line. The text for one has the number written in it, so just the
    // other takes an argument.
    if (line.count == 1) lines << QCoreApplication::translate(context, line.one);
    if (line.count > 1) lines << QCoreApplication::translate(context, line.several).arg(line.count);
  }
  return lines;
}

}  // namespace

// One change a line; the text is empty when nothing had to change.
QString AbcImportNoticeText(const AbcImportNotice& n) { return NoticeTexts(n, false).join(QLatin1Char('\n')); }

QStringList AbcImportSummaryLines(const AbcImportNotice& n) { return NoticeTexts(n, true); }

// `tuneIndex` counts from 0, while the message shows it from 1.
Result<ImportedAbc> ImportAbc(const QByteArray& fileBytes, int tuneIndex) {
  // Owns the characters that the views in `lines` refer to, so it has to last until the reader is
  // done.
  const std::string text = AbcTextAsUtf8(fileBytes);
  const std::vector<std::string_view> lines = AbcLines(text);
  const std::vector<AbcTuneEntry> tunes = ListAbcTunes(lines);
  if (tunes.empty())
    return Fail(QCoreApplication::translate("AbcReader", "il file non contiene brani ABC (nessun campo X:)"),
                kAbcRefused);
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (tuneIndex < 0 || static_cast<size_t>(tuneIndex) >= tunes.size())
    return Fail(QCoreApplication::translate("AbcReader", "il file contiene %1 brani ABC, non il brano %2")
                    .arg(tunes.size())
                    .arg(tuneIndex + 1),
                kAbcRefused);
  TuneReader reader(lines, tunes[static_cast<size_t>(tuneIndex)]);
  return reader.Read();
}

}  // namespace pentara

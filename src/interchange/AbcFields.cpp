// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AbcFields.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace pentara {

namespace {

constexpr std::string_view kSpaces = " \t";

// The result is a view into the caller's text, so it lives only as long as that text does.
std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(kSpaces);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(kSpaces) - b + 1);
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The whole trimmed text must be one number: "12x", an empty text and a value too large for 64
// bits all give nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int64_t> Integer(std::string_view s) {
  s = Trim(s);
  int64_t v = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// "3/8", "1", "3/": a non-negative fraction with a bounded numerator and denominator.
std::optional<Fraction> SimpleFraction(std::string_view s) {
  s = Trim(s);
  const size_t slash = s.find('/');
  const std::optional<int64_t> num = Integer(s.substr(0, slash));
  if (!num || *num < 0 || *num > 100000) return std::nullopt;
  if (slash == std::string_view::npos) return Fraction(*num);
  const std::optional<int64_t> den = Integer(s.substr(slash + 1));
  // Zero is refused here, before it can become the denominator of a Fraction.
  if (!den || *den <= 0 || *den > 100000) return std::nullopt;
  return Fraction(*num, *den);
}

}  // namespace

int StepOfLetter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'C':
      return 0;
    case 'D':
      return 1;
    case 'E':
      return 2;
    case 'F':
      return 3;
    case 'G':
      return 4;
    case 'A':
      return 5;
    case 'B':
      return 6;
    default:
      return -1;
  }
}

// Flats walk the sharp order from its end, B E A D G C F, so -2 lowers B and E. The index wraps
// after seven: the eighth sharp comes back to F and makes it 2.
std::array<int, 7> SignatureAlters(int fifths) {
  std::array<int, 7> alters{};
  constexpr int kSharpOrder[7] = {3, 0, 4, 1, 5, 2, 6};  // F C G D A E B
  for (int i = 0; i < fifths; ++i) ++alters[static_cast<size_t>(kSharpOrder[i % 7])];
  for (int i = 0; i < -fifths; ++i) --alters[static_cast<size_t>(kSharpOrder[6 - i % 7])];
  return alters;
}

// Works in three stages, with `i` marking how much of the text is consumed. The tonic and mode
// give a count of fifths, explicit accidentals then overwrite single letters of that signature,
// and the outcome is finally compared with the fifteen ordinary signatures.
std::optional<AbcKey> ParseAbcKey(std::string_view value) {
  value = Trim(value);
  AbcKey key;
  size_t i = 0;
  int fifths = 0;
  bool explicitOnly = false;
  if (StartsWithNoCase(value, "none")) {
    i = 4;
  } else if (value.substr(0, 2) == "HP") {
    i = 2;
  } else if (value.substr(0, 2) == "Hp") {
    fifths = 2;
    // The tonic must be a capital, otherwise "bass" would be read as B and "alto" as A.
    i = 2;
  } else if (!value.empty() && StepOfLetter(value[0]) >= 0 && std::isupper(static_cast<unsigned char>(value[0]))) {
    constexpr int kTonicFifths[7] = {0, 2, 4, -1, 1, 3, 5};  // C D E F G A B
    fifths = kTonicFifths[StepOfLetter(value[0])];
    i = 1;
    if (i < value.size() && value[i] == '#') {
      // A sharp on the tonic raises all seven letters, hence seven fifths: F is -1, F# is 6. A
      // flat takes seven away, so B at 5 becomes Bb at -2.
      fifths += 7;
      ++i;
    } else if (i < value.size() && value[i] == 'b') {
      fifths -= 7;
      ++i;
    }
    // The mode: the next word, unless it is a name=value setting or an accidental.
    size_t w = value.find_first_not_of(kSpaces, i);
    if (w != std::string_view::npos && std::isalpha(static_cast<unsigned char>(value[w]))) {
      size_t e = w;
      while (e < value.size() && std::isalpha(static_cast<unsigned char>(value[e]))) ++e;
      const std::string_view word = value.substr(w, e - w);
      // A word followed directly by = is a setting such as clef=bass. Leaving `i` before it lets
      // the loop further down skip it whole.
      if (e >= value.size() || value[e] != '=') {
        struct Mode {
          std::string_view name;
          int shift;
        };
        // Each shift is the distance in fifths from the major key on the same tonic: D is 2 and
        // dorian is -2, so D dorian has no sharps or flats.
        constexpr Mode kModes[] = {{"maj", 0},  {"ion", 0},  {"min", -3}, {"aeo", -3}, {"mix", -1},
                                   {"dor", -2}, {"phr", -4}, {"lyd", 1},  {"loc", -5}};
        bool known = false;
        if (word == "m" || word == "M") {
          fifths -= 3;
          known = true;
        } else if (StartsWithNoCase(word, "exp")) {
          // The named tonic's signature is dropped from the alterations, but `fifths` keeps its
          // value for the fallback at the end.
          explicitOnly = true;
          known = true;
        } else {
          for (const Mode& m : kModes)
            if (word.size() >= 3 && StartsWithNoCase(word, m.name)) {
              fifths += m.shift;
              known = true;
              break;
            }
        }
        // Any other word (a clef such as "treble") is skipped with the settings.
        if (known) i = e;
      }
    }
  } else if (!value.empty() && value[0] != '^' && value[0] != '_' && value[0] != '=') {
    // Only a clef (bass, alto4, treble+8) or settings (clef=bass) name no key:
    // C major, as an empty K: field. The pitches are the letters' whatever the clef.
    constexpr std::string_view kClefs[] = {"treble", "bass", "alto", "tenor", "baritone", "perc", "mezzo", "soprano"};
    bool clef = false;
    for (const std::string_view name : kClefs) clef = clef || StartsWithNoCase(value, name);
    // A text that is neither a clef nor a setting is refused as a whole, not taken for C major.
    if (!clef && value.find('=') == std::string_view::npos) return std::nullopt;
    // Nothing after a leading clef or setting is read, accidentals included.
    i = value.size();
  }
  key.alters = explicitOnly ? std::array<int, 7>{} : SignatureAlters(fifths);
  // Explicit accidentals, then name=value settings, which are ignored.
  while (i < value.size()) {
    if (kSpaces.find(value[i]) != std::string_view::npos) {
      ++i;
      continue;
    }
    const char c = value[i];
    if (c == '^' || c == '_' || c == '=') {
      int alter = 0;
      while (i < value.size() && (value[i] == '^' || value[i] == '_' || value[i] == '=')) {
        // Marks add up, so ^^ gives 2, while = adds nothing and leaves a natural. The sum is held
        // to -2..2 below.
        alter += value[i] == '^' ? 1 : value[i] == '_' ? -1 : 0;
        ++i;
      }
      if (i >= value.size() || StepOfLetter(value[i]) < 0) return std::nullopt;
      // The accidental replaces what the signature gave the letter and is not added to it: =c in D
      // major sets C to 0.
      key.alters[static_cast<size_t>(StepOfLetter(value[i]))] = std::max(-2, std::min(2, alter));
      ++i;
      explicitOnly = true;
      continue;
    }
    // A word: a setting (clef=bass, transpose=-2) or anything else, skipped.
    while (i < value.size() && kSpaces.find(value[i]) == std::string_view::npos) ++i;
  }
  key.standard = false;
  // The comparison goes by alterations alone, however they were written: "D exp ^f ^c" matches two
  // sharps and counts as standard. No two of these signatures are alike, so at most one matches.
  for (int f = -7; f <= 7; ++f)
    if (SignatureAlters(f) == key.alters) {
      key.fifths = f;
      key.standard = true;
    }
  // G# major has eight sharps: `fifths` becomes 8 - 12 = -4, while `alters` still holds the double
  // sharp on F. Pitches therefore have to be read from `alters`, not from `fifths`.
  if (!key.standard) {
    // A key beyond seven sharps or flats becomes its enharmonic one; explicit
    // accidentals keep the named key's signature.
    key.fifths = fifths > 7 ? fifths - 12 : fifths < -7 ? fifths + 12 : fifths;
    key.fifths = std::max(-7, std::min(7, key.fifths));
  }
  return key;
}

std::optional<AbcMetre> ParseAbcMetre(std::string_view value) {
  value = Trim(value);
  AbcMetre m;
  // An empty field counts as no metre, which is a valid result with a zero bar length and not a
  // failure.
  if (value.empty() || StartsWithNoCase(value, "none")) return m;
  if (value == "C") value = "4/4";
  if (value == "C|") value = "2/2";
  const size_t slash = value.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // Beats, possibly a sum in parentheses: (2+3)/8 or 2+3/8.
  std::string_view top = Trim(value.substr(0, slash));
  if (top.size() >= 2 && top.front() == '(' && top.back() == ')') top = top.substr(1, top.size() - 2);
  int64_t beats = 0;
  // Adds the parts of a sum: "2+3" over 8 gives 5 beats and a bar of 5/8. The grouping itself is
  // not kept.
  while (!top.empty()) {
    const size_t plus = top.find('+');
    const std::optional<int64_t> part = Integer(top.substr(0, plus));
    if (!part || *part <= 0 || *part > 64) return std::nullopt;
    beats += *part;
    if (plus == std::string_view::npos) break;
    top = top.substr(plus + 1);
  }
  const std::optional<int64_t> unit = Integer(value.substr(slash + 1));
  // An empty numerator, as in "/4", skips the loop and is caught here by its zero beats.
  if (beats <= 0 || !unit || *unit <= 0 || *unit > 64) return std::nullopt;
  m.barLength = Fraction(beats, *unit);
  m.metre = {static_cast<int>(beats), static_cast<int>(*unit)};
  return m;
}

std::optional<Fraction> ParseAbcUnitLength(std::string_view value) {
  const std::optional<Fraction> f = SimpleFraction(value);
  // The accepted range is above zero up to and including four whole notes.
  if (!f || f->IsZero() || Fraction(4) < *f) return std::nullopt;
  return f;
}

std::optional<double> ParseAbcTempo(std::string_view value, Fraction unitLength) {
  // Quoted texts ("Allegro") name no speed.
  std::string rest;
  // A quote that is never closed drops everything after it.
  bool quoted = false;
  for (const char c : value) {
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (!quoted) rest += c;
  }
  std::string_view v = Trim(rest);
  if (v.empty()) return std::nullopt;
  const size_t eq = v.find('=');
  // The unit length stays the beat for a bare "120" and also when nothing, C or L stands before
  // the equals sign.
  Fraction beat = unitLength;
  std::string_view speed = v;
  if (eq != std::string_view::npos) {
    std::string_view units = Trim(v.substr(0, eq));
    speed = v.substr(eq + 1);
    if (!units.empty() && units != "C" && units != "L") {
      // Several lengths before the equals sign form one beat: "1/4 1/8=120" adds up to 3/8.
      beat = Fraction(0);
      while (!units.empty()) {
        const size_t space = units.find(' ');
        const std::optional<Fraction> part = SimpleFraction(units.substr(0, space));
        if (!part) return std::nullopt;
        beat += *part;
        if (space == std::string_view::npos) break;
        units = Trim(units.substr(space + 1));
      }
    }
  }
  speed = Trim(speed);
  double bpm = 0;
  const auto [end, error] = std::from_chars(speed.data(), speed.data() + speed.size(), bpm);
  // Text after the number is ignored, since only a number must be found at the start. Writing
  // !(bpm > 0) refuses NaN as well, which from_chars can read.
  if (error != std::errc() || end == speed.data() || !(bpm > 0) || beat.IsZero()) return std::nullopt;
  // A beat is a fraction of a whole note, hence the factor 4: "3/8=60" gives 60 * 0.375 * 4 = 90
  // quarters a minute.
  const double quarters = bpm * beat.ToDouble() * 4.0;
  if (!std::isfinite(quarters)) return std::nullopt;
  return quarters;
}

std::string DecodeAbcText(std::string_view text) {
  // Text without a backslash is returned byte for byte and does not go through the normalization
  // at the end.
  if (text.find('\\') == std::string_view::npos) return std::string(text);
  QString out;
  const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  size_t i = 0;
  while (i < text.size()) {
    const size_t slash = text.find('\\', i);
    const size_t plainEnd = slash == std::string_view::npos ? text.size() : slash;
    // Cutting at a backslash cannot split a character, because in UTF-8 that byte never occurs
    // inside a longer sequence.
    out += QString::fromUtf8(text.data() + i, static_cast<qsizetype>(plainEnd - i));
    i = plainEnd;
    if (i >= text.size()) break;
    // Characters past the end read as '\0', so a backslash at the very end matches no mnemonic and
    // is kept.
    const char a = i + 1 < text.size() ? text[i + 1] : '\0';
    const char b = i + 2 < text.size() ? text[i + 2] : '\0';
    if (a == '\\' || a == '%') {
      out += QLatin1Char(a);
      i += 2;
      continue;
    }
    if (a == 'u' && i + 5 < text.size() && isHex(text[i + 2]) && isHex(text[i + 3]) && isHex(text[i + 4]) &&
        isHex(text[i + 5])) {
      // The four digits are checked above, so stoi cannot throw and the value fits in one
      // char16_t.
      const int code = std::stoi(std::string(text.substr(i + 2, 4)), nullptr, 16);
      // A control character or a lone half of a surrogate pair is no text a
      // title or a syllable can show: it is left out.
      const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
      const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
      if (!control && !surrogate) out += QChar(static_cast<char16_t>(code));
      i += 6;
      continue;
    }
    // Two-letter ligatures and letters of their own, then a mark over a letter.
    struct Special {
      char a, b;
      char16_t letter;
    };
    constexpr Special kSpecials[] = {{'s', 's', u'\u00DF'}, {'a', 'e', u'\u00E6'}, {'A', 'E', u'\u00C6'},
                                     {'o', 'e', u'\u0153'}, {'O', 'E', u'\u0152'}, {'/', 'o', u'\u00F8'},
                                     {'/', 'O', u'\u00D8'}};
    // The fixed pairs are tried before the marks, because o is also the ring mark: \oe would
    // otherwise become an e with a ring.
    bool done = false;
    for (const Special& sp : kSpecials)
      if (sp.a == a && sp.b == b) {
        out += QChar(sp.letter);
        done = true;
      }
    constexpr std::string_view kMarks = "`'^~\"co";
    // Runs parallel to kMarks, entry by entry, so a new mark needs its combining character at the
    // same position.
    constexpr char16_t kCombining[] = {0x0300, 0x0301, 0x0302, 0x0303, 0x0308, 0x0327, 0x030A};
    const size_t mark = kMarks.find(a);
    if (!done && a != '\0' && mark != std::string_view::npos && std::isalpha(static_cast<unsigned char>(b))) {
      // A combining character follows its letter, so the two are written in reverse of the ABC
      // order.
      out += QString(QLatin1Char(b)) + QChar(kCombining[mark]);
      done = true;
    }
    if (done) {
      i += 3;
    } else {
      // An unknown sequence keeps its backslash. Advancing by one only lets the next round copy
      // the rest as plain text.
      out += QLatin1Char('\\');
      ++i;
    }
  }
  // Normalizing joins a letter and its mark into one character where Unicode has one: e and U+0301
  // become U+00E9.
  return out.normalized(QString::NormalizationForm_C).toStdString();
}

std::string EncodeAbcText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == '%') out += '\\';
    // Line breaks are dropped because a field ends with its line; the words on either side are
    // joined without a space.
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

std::string AbcMajorKeyName(int fifths) {
  constexpr const char* kNames[15] = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
                                      "G",  "D",  "A",  "E",  "B",  "F#", "C#"};
  // Shifts -7..7 to the index 0..14, so -3 gives entry 4, "Eb". Values outside the range take the
  // nearest end.
  return kNames[std::max(-7, std::min(7, fifths)) + 7];
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ScoreLineExtensions.h"

#include <charconv>
#include <functional>
#include <optional>
#include <utility>

namespace pentara {

namespace {

// Turns per-event extras and score-wide properties into "name=value" text and back. Writing goes
// through PairWriter, which joins the pairs; reading goes through ForEachPair, which splits them
// and hands each to a lambda that picks the field by name. Both directions start from a default
// object: the writers leave out default values, so a name that is absent leaves its field at the
// default when read. Free text passes through PercentEncode and PercentDecode, and number values
// through a strict parse, so a bad number costs only its own pair. A new field needs a branch on
// both sides under the same name.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Returns -1 for a non-digit, which PercentDecode tests before it uses the value. Lower-case
// digits are read too, although PercentEncode writes upper case.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The whole text must be one number: from_chars skips no spaces and takes no leading plus, so
// "+1", " 1", "1x" and an empty text give nullopt, as does a value too large for int.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Both bounds are inclusive. Callers rely on this check before narrowing the result to int8_t or
// uint8_t.
std::optional<int> IntIn(std::string_view text, int low, int high) {
  const std::optional<int> v = ParseInt(text);
  if (!v || *v < low || *v > high) return std::nullopt;
  return v;
}

// "n/d" with 0 < d.
std::optional<Fraction> ParseFraction(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // The numerator may be 0, the denominator may not, and both stop at 1048576.
  const std::optional<int> n = IntIn(text.substr(0, slash), 0, 1 << 20);
  const std::optional<int> d = IntIn(text.substr(slash + 1), 1, 1 << 20);
  if (!n || !d) return std::nullopt;
  return Fraction(*n, *d);
}

std::string FractionText(Fraction f) { return std::to_string(f.num()) + "/" + std::to_string(f.den()); }

// Calls take(name, value) for each "name=value" of a ";"-joined list.
void ForEachPair(std::string_view text, const std::function<void(std::string_view, std::string_view)>& take) {
  size_t start = 0;
  // The last pair sets start to size + 1, which ends the loop. An empty text or a trailing ";"
  // gives one empty piece, dropped because it has no "=".
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view pair = text.substr(start, end - start);
    // Splits at the first "=", so a later one stays in the value.
    const size_t eq = pair.find('=');
    if (eq != std::string_view::npos) take(pair.substr(0, eq), pair.substr(eq + 1));
    start = end + 1;
  }
}

class PairWriter {
 public:
  void Add(std::string_view name, std::string_view value) {
    if (!out_.empty()) out_ += ';';
    out_.append(name);
    out_ += '=';
    out_.append(value);
  }
  // The int8_t and uint8_t fields of EventExtras promote to int here and so come out as digits,
  // not as characters.
  void Add(std::string_view name, int value) { Add(name, std::to_string(value)); }
  // Moves the text out, so it must be the last call on a writer.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// The enumerator's number is the index into these tables, for writing and for reading, so a table
// and its enum must keep the same order.
constexpr std::string_view kDynamicNames[] = {"", "pp", "p", "mp", "mf", "f", "ff"};
constexpr std::string_view kHairpinNames[] = {"", "cresc", "dim", "end"};
constexpr std::string_view kSyllabicNames[] = {"single", "begin", "middle", "end"};

template <class Enum, size_t N>
std::optional<Enum> EnumNamed(const std::string_view (&names)[N], std::string_view value) {
  for (size_t i = 0; i < N; ++i) {
    // An empty entry is never matched, so "dyn=" leaves the field as it was.
    if (!names[i].empty() && names[i] == value) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, so that a byte above 127 gives table indexes 0 to 15 below: 0xC3 becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: "%2A" gives 2 * 16 + 10 = 42, the "*", while a final
    // "%2" is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string ExtrasText(const EventExtras& e) {
  PairWriter w;
  if (e.dots != 0) w.Add("dot", e.dots);
  if (e.tuplet != 0) w.Add("tuplet", e.tuplet);
  if (e.tieToNext) w.Add("tie", 1);
  // Depends on spelled, not on the value: "alter=0" is written for a spelled natural, because the
  // presence of the name is what sets spelled on reading.
  if (e.spelled) w.Add("alter", e.alter);
  if (e.repeatStart) w.Add("repeat-start", 1);
  if (e.repeatEnd) w.Add("repeat-end", 1);
  if (e.ending != 0) w.Add("ending", e.ending);
  if (e.slurStart) w.Add("slur-start", 1);
  if (e.slurEnd) w.Add("slur-end", 1);
  if (e.articulations != 0) w.Add("art", e.articulations);
  if (e.dynamic != Dynamic::kNone) w.Add("dyn", kDynamicNames[static_cast<int>(e.dynamic)]);
  if (e.hairpin != Hairpin::kNone) w.Add("hairpin", kHairpinNames[static_cast<int>(e.hairpin)]);
  if (e.grace) w.Add("grace", 1);
  if (!e.chord.empty()) w.Add("chord", PercentEncode(e.chord));
  if (!e.lyric.empty()) w.Add("lyric", PercentEncode(e.lyric));
  if (e.syllabic != Syllabic::kSingle) w.Add("syl", kSyllabicNames[static_cast<int>(e.syllabic)]);
  if (e.lyricExtend) w.Add("extend", 1);
  return w.Take();
}

// Pairs are applied in order, so of two valid pairs with the same name the later one wins.
EventExtras ParseExtrasText(std::string_view text) {
  EventExtras e;
  ForEachPair(text, [&e](std::string_view name, std::string_view value) {
    auto flag = [&](bool& target) {
      // A value other than 0 or 1 leaves the flag unchanged.
      if (const auto v = IntIn(value, 0, 1)) target = *v == 1;
    };
    if (name == "dot") {
      if (const auto v = IntIn(value, 0, 1)) e.dots = static_cast<int8_t>(*v);
    } else if (name == "tuplet") {
      if (const auto v = ParseInt(value); v && (*v == 0 || *v == 3)) e.tuplet = static_cast<int8_t>(*v);
    } else if (name == "tie") {
      flag(e.tieToNext);
    } else if (name == "alter") {
      if (const auto v = IntIn(value, -2, 2)) {
        e.spelled = true;
        e.alter = static_cast<int8_t>(*v);
      }
    } else if (name == "repeat-start") {
      flag(e.repeatStart);
    } else if (name == "repeat-end") {
      flag(e.repeatEnd);
    } else if (name == "ending") {
      if (const auto v = IntIn(value, 0, 2)) e.ending = static_cast<int8_t>(*v);
    } else if (name == "slur-start") {
      flag(e.slurStart);
    } else if (name == "slur-end") {
      flag(e.slurEnd);
    } else if (name == "art") {
      // Four bits at most: 15 is kept, 16 is dropped.
      if (const auto v = IntIn(value, 0, 15)) e.articulations = static_cast<uint8_t>(*v);
    } else if (name == "dyn") {
      if (const auto v = EnumNamed<Dynamic>(kDynamicNames, value)) e.dynamic = *v;
    } else if (name == "hairpin") {
      if (const auto v = EnumNamed<Hairpin>(kHairpinNames, value)) e.hairpin = *v;
    } else if (name == "grace") {
      flag(e.grace);
    } else if (name == "chord") {
      e.chord = PercentDecode(value);
    } else if (name == "lyric") {
      e.lyric = PercentDecode(value);
    } else if (name == "syl") {
      if (const auto v = EnumNamed<Syllabic>(kSyllabicNames, value)) e.syllabic = *v;
      if (value == "single") e.syllabic = Syllabic::kSingle;
    } else if (name == "extend") {
      flag(e.lyricExtend);
    }
  });
  return e;
}

std::string PropertiesLine(const ScoreProperties& p) {
  if (p.IsDefault()) return {};
  const ScoreProperties none;
  PairWriter w;
  if (!(p.metre == none.metre)) w.Add("metre", std::to_string(p.metre.beats) + "/" + std::to_string(p.metre.beatUnit));
  if (!p.pickup.IsZero()) w.Add("pickup", FractionText(p.pickup));
  if (p.keyFifths != 0) w.Add("key", p.keyFifths);
  if (!p.title.empty()) w.Add("title", PercentEncode(p.title));
  if (!p.composer.empty()) w.Add("composer", PercentEncode(p.composer));
  if (p.tempo != none.tempo) {
    // Locale-free: the window's locale may write a decimal comma.
    char buffer[32];
    // Writes the shortest digits that read back as the same double, at most 24 characters, so the
    // buffer holds them.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, p.tempo);
    w.Add("tempo", std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)));
  }
  if (p.program != 0) w.Add("program", p.program);
  if (p.velocity != 0) w.Add("velocity", p.velocity);
  return std::string(kPropertiesLinePrefix) + w.Take();
}

bool IsPropertiesLine(std::string_view line) {
  // substr shortens its count to the line's length, so a line shorter than the prefix just
  // compares unequal.
  return line.substr(0, kPropertiesLinePrefix.size()) == kPropertiesLinePrefix;
}

ScoreProperties ParsePropertiesLine(std::string_view line) {
  ScoreProperties p;
  if (!IsPropertiesLine(line)) return p;
  ForEachPair(line.substr(kPropertiesLinePrefix.size()), [&p](std::string_view name, std::string_view value) {
    if (name == "metre") {
      const std::optional<Fraction> f = ParseFraction(value);
      const size_t slash = value.find('/');
      if (!f || slash == std::string_view::npos) return;
      // Beats and unit are taken from the text, not from the fraction, because 6/8 and 3/4 are
      // equal as fractions but different metres.
      const auto beats = IntIn(value.substr(0, slash), 1, 32);
      const auto unit = IntIn(value.substr(slash + 1), 1, 32);
      if (beats && unit) p.metre = {*beats, *unit};
    } else if (name == "pickup") {
      // Not yet compared with the bar, since the metre may come later in the line. The check after
      // the loop keeps a pickup of 1/4 in 3/4 and resets one of 3/4 to zero.
      if (const auto f = ParseFraction(value)) p.pickup = *f;
    } else if (name == "key") {
      if (const auto v = IntIn(value, -7, 7)) p.keyFifths = *v;
    } else if (name == "title") {
      p.title = PercentDecode(value);
    } else if (name == "composer") {
      p.composer = PercentDecode(value);
    } else if (name == "tempo") {
      double t = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), t);
      // The range test also rejects "inf" and "nan", which from_chars accepts.
      if (error == std::errc() && end == value.data() + value.size() && t >= 30.0 && t <= 300.0) p.tempo = t;
    } else if (name == "program") {
      if (const auto v = IntIn(value, 0, 127)) p.program = *v;
    } else if (name == "velocity") {
      // 0 is not accepted as a value; it is what the field holds when the name is absent, and
      // PropertiesLine leaves it out.
      if (const auto v = IntIn(value, 1, 127)) p.velocity = *v;
    }
  });
  // A pickup is shorter than a bar, and there is none without a metre.
  if (p.metre.IsNone() || !(p.pickup < p.metre.BarLength())) p.pickup = Fraction(0);
  return p;
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AbcWriter.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "interchange/AbcFields.h"
#include "model/BarLayout.h"
#include "model/EventSequence.h"
#include "model/MusicTables.h"
#include "model/NoteValue.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

constexpr int kEventsPerLineWithoutStaves = 16;

bool Valid(const ScoreFields& f) { return IsValidEventKey(f[0]) && IsValidDuration(f[1]); }

// The written length as a multiple of the unit: "", "2", "/", "3/2", "/4".
std::string LengthText(Fraction multiple) {
  if (multiple == Fraction(1)) return "";
  if (multiple.den() == 1) return std::to_string(multiple.num());
  const std::string den = multiple.den() == 2 ? "" : std::to_string(multiple.den());
  if (multiple.num() == 1) return "/" + den;
  return std::to_string(multiple.num()) + "/" + den;
}

// A chord symbol or lyric text safe between ABC's delimiters.
std::string ChordText(const std::string& chord) {
  std::string out;
  for (const char c : chord) out += c == '"' ? '\'' : c;
  return out;
}

std::string LyricText(const std::string& lyric) {
  std::string out;
  for (const char c : lyric) {
    if (c == ' ') {
      out += '~';
    } else if (c == '-' || c == '_' || c == '*' || c == '|' || c == '~' || c == '\\' || c == '%') {
      out += '\\';
      out += c;
    } else if (c != '\r' && c != '\n') {
      out += c;
    }
  }
  return out;
}

class BodyWriter {
 public:
  BodyWriter(const std::vector<ScoreFields>& events, const ScoreProperties& properties, const BarLayout& layout,
             const std::vector<int>& lines, Fraction unit)
      : events_(events), props_(properties), layout_(layout), lines_(lines), unit_(unit) {
    for (const ScoreFields& f : events)
      if (!f.extras.lyric.empty()) hasLyrics_ = true;
    for (size_t k = 0; k < events.size() && k < layout.events.size(); ++k)
      if (layout.events[k].bar == 0) pickup_ = pickup_ + layout.events[k].length;
    ResetBar();
  }

  std::string Write() {
    const size_t n = events_.size();
    std::string_view pendingBar;  // the bar line before the next event, not yet written
    int ending = 0;
    int tupletLeft = 0;
    for (size_t k = 0; k < n; ++k) {
      const ScoreFields& f = events_[k];
      const EventExtras& x = f.extras;
      // A new line where the next staff begins.
      const bool newLine = k > 0 && lines_[k] != lines_[lineStart_];
      // Before a note and the grace notes in front of it: the bar line, made a
      // repeat start or one that ends an ending as needed, and an ending's number.
      const bool groupStart = k == 0 || !events_[k - 1].extras.grace;
      if (groupStart) {
        size_t m = k;
        while (m + 1 < n && events_[m].extras.grace) ++m;
        const EventExtras& lead = events_[m].extras;
        std::string_view bar = pendingBar;
        pendingBar = {};
        const bool endingChanges = lead.ending != ending;
        // Signs inside a bar are written "[|" (an ending's close or start) and "[|:",
        // which the reader does not take for where the score's bars fall.
        const bool midBar = k > 0 && !layout_.events[k - 1].barLineAfter;
        if (lead.repeatStart || (endingChanges && ending != 0)) {
          if (bar.empty()) bar = "[|";
          if (bar == "|" && ending != 0 && endingChanges) bar = "||";
          if (lead.repeatStart) bar = bar == ":|" ? (midBar ? ":|[|:" : "::") : midBar ? "[|:" : "|:";
        }
        if (endingChanges && lead.ending != 0 && bar.empty()) bar = midBar ? "[|" : "|";
        if (!bar.empty()) {
          line_ += bar;
          ResetBar();
        }
        // The bar line ends the staff before; the ending's number begins the next one.
        if (newLine) {
          EndLine(k);
        } else if (!bar.empty()) {
          line_ += ' ';
        }
        // Repeat signs and double bars close an ending for the reader: it is begun again after them.
        const bool closes = bar.find(':') != std::string_view::npos || bar == "||" || bar == "[|";
        if (lead.ending != 0 && (endingChanges || closes)) line_ += lead.ending == 1 ? "[1 " : "[2 ";
        ending = lead.ending;
      }
      // A staff that ends between a group of grace notes and its note ends the
      // line there too; one that ends inside the group ends it after the group,
      // which ABC readers take only whole.
      if (!groupStart && !x.grace && lines_[k] != lines_[lineStart_]) EndLine(k);
      if (x.grace) {
        Grace(k);
        continue;
      }
      if (x.tuplet == 3 && tupletLeft == 0) {
        tupletLeft = TupletRun(k);
        line_ += "(3";
        if (tupletLeft != 3) {
          line_ += ":2:";
          line_ += std::to_string(tupletLeft);
        }
      }
      if (tupletLeft > 0) --tupletLeft;
      Event(k);
      // What follows the event: a bar line, a repeat end.
      const bool last = k + 1 == n;
      if (x.repeatEnd) {
        pendingBar = ":|";
      } else if (layout_.events[k].barLineAfter && !last) {
        pendingBar = "|";
      } else if (!last && !BeamedToNext(k)) {
        line_ += ' ';
      }
      if (last) line_ += x.repeatEnd ? ":|" : "|]";
      if (!pendingBar.empty() && tupletLeft > 0) tupletLeft = 0;
    }
    EndLine(n);
    return out_;
  }

 private:
  // What one beam spans: half a bar of 4/4 and 2/2, a dotted quarter of 6/8,
  // 9/8 and 12/8, else a quarter; nothing without a metre.
  Fraction BeamSpan() const {
    const Metre m = props_.metre;
    if (m.IsNone()) return Fraction(0);
    if ((m.beats == 4 && m.beatUnit == 4) || (m.beats == 2 && m.beatUnit == 2)) return Fraction(1, 2);
    if (m.beatUnit == 8 && m.beats % 3 == 0 && m.beats > 3) return Fraction(3, 8);
    return Fraction(1, 4);
  }

  // Which beam of its bar an event starts in; the pickup counts from the end of
  // a full bar, as it is played.
  int64_t BeamIndex(size_t k, Fraction span) const {
    const EventTiming& t = layout_.events[k];
    Fraction from = t.barOnset;
    if (t.bar == 0) from = from + Fraction(props_.metre.beats, props_.metre.beatUnit) - pickup_;
    const Fraction q = from / span;
    return q.num() / q.den();
  }

  // Two notes shorter than a quarter in one beam of a bar are written together
  // ("EAAG"), so that typesetting programs beam them as a musician expects.
  bool BeamedToNext(size_t k) const {
    if (k + 1 >= events_.size() || k + 1 >= layout_.events.size()) return false;
    const ScoreFields& a = events_[k];
    const ScoreFields& b = events_[k + 1];
    if (a[0] == 0 || b[0] == 0 || a.extras.grace || b.extras.grace) return false;
    if (layout_.events[k].barLineAfter || a.extras.repeatEnd || b.extras.repeatStart ||
        a.extras.ending != b.extras.ending)
      return false;
    const Fraction quarter(1, 4);
    if (Written(a) >= quarter || Written(b) >= quarter) return false;
    const Fraction span = BeamSpan();
    if (span.IsZero()) return false;
    return BeamIndex(k, span) == BeamIndex(k + 1, span);
  }

  void ResetBar() {
    barAlter_.fill(kUnset);
    touched_.fill(0);
    graceTouched_.fill(false);
  }

  // The events after `k` that one tuplet sign covers: triplet members up to a
  // bar line, a repeat or ending sign or the end of the line (grace notes
  // between them not counted).
  int TupletRun(size_t k) {
    int count = 0;
    for (size_t j = k; j < events_.size(); ++j) {
      const EventExtras& x = events_[j].extras;
      if (j > k) {
        const EventExtras& before = events_[j - 1].extras;
        // abcm2ps takes no tuplet across the end of a line either.
        if (layout_.events[j - 1].barLineAfter || before.repeatEnd || x.repeatStart || x.ending != before.ending ||
            lines_[j] != lines_[j - 1])
          break;
      }
      if (x.grace) continue;
      if (x.tuplet != 3) break;
      ++count;
    }
    return count;
  }

  // The note's letter, octave marks and an accidental where the reader needs one.
  std::string NoteName(const ScoreFields& f, bool grace) {
    const Pitch p = SpelledPitch(f[0], f.extras);
    const size_t slot = static_cast<size_t>(std::max(0, std::min(11, p.octave + 1)) * 7 + p.step);
    const int keyAlter = KeySignatureAlter(p.step, props_.keyFifths);
    const int expected = barAlter_[slot] != kUnset ? barAlter_[slot] : keyAlter;
    const int octaveBit = 1 << std::max(0, std::min(11, p.octave + 1));
    // Explicit when the bar rule would give another alteration, and also where
    // readers that carry accidentals across octaves or from grace notes could.
    const bool explicitSign =
        p.alter != expected || (touched_[static_cast<size_t>(p.step)] & ~octaveBit) != 0 || graceTouched_[slot];
    std::string s;
    if (explicitSign) {
      s += p.alter == 2 ? "^^" : p.alter == 1 ? "^" : p.alter == 0 ? "=" : p.alter == -1 ? "_" : "__";
      if (grace) {
        graceTouched_[slot] = true;
        touched_[static_cast<size_t>(p.step)] |= octaveBit;
      } else {
        barAlter_[slot] = p.alter;
        touched_[static_cast<size_t>(p.step)] |= octaveBit;
        graceTouched_[slot] = false;
      }
    }
    if (p.octave >= 5) {
      s += static_cast<char>(p.StepLetter() - 'A' + 'a');
      for (int o = 5; o < p.octave; ++o) s += '\'';
    } else {
      s += p.StepLetter();
      for (int o = 4; o > p.octave; --o) s += ',';
    }
    return s;
  }

  // The value as written, before a triplet shortens it.
  static Fraction Written(const ScoreFields& f) {
    const Fraction plain = PlainLength(f[1]);
    return f.extras.dots > 0 ? plain * Fraction(3, 2) : plain;
  }

  std::string Length(const ScoreFields& f) const { return LengthText(Written(f) / unit_); }

  void Grace(size_t k) {
    const ScoreFields& f = events_[k];
    if (!Valid(f)) return;
    if (!inGrace_) {
      if (f.extras.slurStart) line_ += '(';  // "({g}A)": a slur from the group's first note
      line_ += '{';
      inGrace_ = true;
    }
    line_ += f[0] == 0 ? "z" : NoteName(f, true);
    line_ += Length(f);
    // The group closes before the next event that is not a grace note.
    if (k + 1 >= events_.size() || !events_[k + 1].extras.grace) {
      line_ += '}';
      inGrace_ = false;
    }
  }

  void Event(size_t k) {
    const ScoreFields& f = events_[k];
    const EventExtras& x = f.extras;
    if (!Valid(f)) return;
    if (x.slurStart) line_ += '(';
    if (!x.chord.empty()) line_ += '"' + ChordText(x.chord) + '"';
    if (x.articulations & kAccent) line_ += "!accent!";
    if (x.articulations & kTenuto) line_ += "!tenuto!";
    if (x.articulations & kFermata) line_ += "!fermata!";
    constexpr const char* kDynamics[] = {"", "!pp!", "!p!", "!mp!", "!mf!", "!f!", "!ff!"};
    line_ += kDynamics[static_cast<int>(x.dynamic)];
    if (x.hairpin == Hairpin::kCrescendo || x.hairpin == Hairpin::kDiminuendo) {
      openHairpin_ = x.hairpin;
      line_ += x.hairpin == Hairpin::kCrescendo ? "!crescendo(!" : "!diminuendo(!";
    } else if (x.hairpin == Hairpin::kEnd) {
      line_ += openHairpin_ == Hairpin::kDiminuendo ? "!diminuendo)!" : "!crescendo)!";
      openHairpin_ = Hairpin::kNone;
    }
    // The staccato dot next to its note: abc2midi reads no sign between them.
    if (x.articulations & kStaccato) line_ += '.';
    line_ += f[0] == 0 ? "z" : NoteName(f, false);
    line_ += Length(f);
    if (x.tieToNext && f[0] != 0) line_ += '-';
    if (x.slurEnd) line_ += ')';
  }

  // Ends the music line (if it holds anything) and writes its lyrics.
  void EndLine(size_t endEvent) {
    if (line_.empty()) return;
    while (!line_.empty() && line_.back() == ' ') line_.pop_back();
    // A line that begins with a letter and a colon ("G:|") would be read as a field.
    if (line_.size() >= 2 && std::isalpha(static_cast<unsigned char>(line_[0])) && line_[1] == ':') out_ += ' ';
    out_ += line_;
    out_ += '\n';
    line_.clear();
    if (hasLyrics_) {
      std::string w = "w:";
      for (size_t k = lineStart_; k < endEvent; ++k) {
        const ScoreFields& f = events_[k];
        if (f[0] == 0 || f.extras.grace || !Valid(f)) continue;
        const EventExtras& x = f.extras;
        if (!x.lyric.empty()) {
          w += ' ';
          w += LyricText(x.lyric);
          if (x.syllabic == Syllabic::kBegin || x.syllabic == Syllabic::kMiddle) w += '-';
          extending_ = x.lyricExtend;
        } else {
          w += extending_ ? " _" : " *";
        }
      }
      out_ += w;
      out_ += '\n';
    }
    lineStart_ = endEvent;
  }

  static constexpr int kUnset = 99;

  const std::vector<ScoreFields>& events_;
  const ScoreProperties& props_;
  const BarLayout& layout_;
  const std::vector<int>& lines_;  // the line of every event
  Fraction unit_;
  bool hasLyrics_ = false;
  Fraction pickup_;  // what the pickup bar holds
  std::string out_;
  std::string line_;
  size_t lineStart_ = 0;
  bool inGrace_ = false;
  bool extending_ = false;  // the last syllable is held on: its next notes get "_"
  Hairpin openHairpin_ = Hairpin::kNone;
  std::array<int, 12 * 7> barAlter_{};
  std::array<int, 7> touched_{};
  std::array<bool, 12 * 7> graceTouched_{};
};

std::string TempoField(double tempo) {
  // The beat that makes the speed a whole number, else quarters rounded.
  for (const auto& [beat, factor] : {std::pair{"1/4", 1.0}, std::pair{"1/8", 2.0}, std::pair{"1/16", 4.0}}) {
    const double bpm = tempo * factor;
    if (bpm == std::floor(bpm)) return std::string("Q:") + beat + "=" + std::to_string(static_cast<long>(bpm));
  }
  return "Q:1/4=" + std::to_string(std::lround(tempo));
}

}  // namespace

QByteArray WriteAbcLines(const std::vector<ScoreFields>& events, const ScoreProperties& properties,
                         const std::vector<int>& staffOfEvent) {
  const EventSequence sequence(events);
  const BarLayout layout = LayOutBars(sequence, properties);
  std::vector<int> lines = staffOfEvent;
  if (lines.size() != events.size()) {
    lines.resize(events.size());
    for (size_t k = 0; k < lines.size(); ++k) lines[k] = static_cast<int>(k) / kEventsPerLineWithoutStaves;
  }
  std::string body;
  std::string unit;
  for (const auto& [name, length] : {std::pair{"1/8", Fraction(1, 8)}, std::pair{"1/16", Fraction(1, 16)}}) {
    BodyWriter writer(events, properties, layout, lines, length);
    std::string b = writer.Write();
    if (unit.empty() || b.size() < body.size()) {
      body = std::move(b);
      unit = name;
    }
  }
  std::string out = "%abc-2.1\nX:1\n";
  out += "T:" + EncodeAbcText(properties.title) + "\n";
  if (!properties.composer.empty()) out += "C:" + EncodeAbcText(properties.composer) + "\n";
  const Metre m = properties.metre;
  out +=
      m.IsNone() ? std::string("M:none\n") : "M:" + std::to_string(m.beats) + "/" + std::to_string(m.beatUnit) + "\n";
  out += "L:" + unit + "\n";
  out += TempoField(properties.tempo) + "\n";
  if (properties.program != 0) out += "%%MIDI program " + std::to_string(properties.program) + "\n";
  out += "K:" + AbcMajorKeyName(properties.keyFifths) + "\n";
  out += body;
  return QByteArray::fromStdString(out);
}

}  // namespace pentara

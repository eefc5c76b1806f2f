// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ChordSymbol.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace pentara {

namespace {

// Reads typed chord text into a root, a kind and an optional bass, and turns such a chord back
// into text, intervals and pitch classes. ParseChordSymbol trims the text, lets TakeNote eat the
// root from the front, looks up what stands before the slash in kKinds, and reads the bass with
// TakeNote again. Text() searches the same table by kind, so one list serves both directions.
constexpr int kNaturalPitchClass[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr std::string_view kSharpSign = "\xE2\x99\xAF";  // ♯
constexpr std::string_view kFlatSign = "\xE2\x99\xAD";   // ♭

struct KindSpelling {
  std::string_view text;
  ChordKind kind;
};

// The written forms of each kind; the first of a kind is the one Text() writes.
constexpr std::array<KindSpelling, 14> kKinds = {{
    {"", ChordKind::kMajor},
    {"m", ChordKind::kMinor},
    {"7", ChordKind::kDominant7},
    {"maj7", ChordKind::kMajor7},
    {"m7", ChordKind::kMinor7},
    {"dim", ChordKind::kDiminished},
    {"\xC3\xB8", ChordKind::kHalfDiminished},  // ø
    {"m7b5", ChordKind::kHalfDiminished},
    {"aug", ChordKind::kAugmented},
    {"+", ChordKind::kAugmented},
    {"sus2", ChordKind::kSus2},
    {"sus4", ChordKind::kSus4},
    {"6", ChordKind::kSixth},
    {"9", ChordKind::kNinth},
}};

// Only spaces go, not tabs. The result is a view into the caller's text, and a text of spaces
// alone ends up empty, which TakeNote then refuses.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Reads a letter and an optional accidental from the front of s.
bool TakeNote(std::string_view& s, int* step, int* alter) {
  if (s.empty()) return false;
  const char letter = s.front();
  static constexpr std::string_view kLetters = "CDEFGAB";
  // The position in kLetters is the step: 'G' is found at 4. Lower-case letters are not in it, so
  // "c" is refused with s and the outputs untouched.
  const size_t index = kLetters.find(letter);
  if (index == std::string_view::npos) return false;
  *step = static_cast<int>(index);
  *alter = 0;
  s.remove_prefix(1);
  if (!s.empty() && s.front() == '#') {
    *alter = 1;
    s.remove_prefix(1);
  } else if (s.substr(0, kSharpSign.size()) == kSharpSign) {
    *alter = 1;
    // The sign is three bytes in UTF-8. All of them must go, or the leftover bytes would be taken
    // for part of the kind.
    s.remove_prefix(kSharpSign.size());
  } else if (s.substr(0, kFlatSign.size()) == kFlatSign) {
    *alter = -1;
    s.remove_prefix(kFlatSign.size());
  } else if (!s.empty() && s.front() == 'b') {
    // "b" after the letter is a flat ("Bb" is B flat); no kind begins with "b".
    *alter = -1;
    s.remove_prefix(1);
  }
  return true;
}

std::string NoteText(int step, int alter) {
  std::string text(1, "CDEFGAB"[step]);
  if (alter > 0) text += '#';
  if (alter < 0) text += 'b';
  return text;
}

// Adding 12 keeps the sum from going negative before the remainder: C flat gives (0 - 1 + 12) % 12
// = 11, and B sharp wraps to 0.
int PitchClass(int step, int alter) { return (kNaturalPitchClass[step] + alter + 12) % 12; }

}  // namespace

std::string ChordSymbol::Text() const {
  std::string text = NoteText(rootStep, rootAlter);
  for (const KindSpelling& k : kKinds) {
    if (k.kind == kind) {
      text.append(k.text);
      // Stopping at the first match means a symbol read as "Cm7b5" is written "Cø", and "C+"
      // becomes "Caug".
      break;
    }
  }
  if (hasBass) {
    text += '/';
    text += NoteText(bassStep, bassAlter);
  }
  return text;
}

std::vector<int> ChordSymbol::Intervals() const {
  switch (kind) {
    case ChordKind::kMajor:
      return {0, 4, 7};
    case ChordKind::kMinor:
      return {0, 3, 7};
    case ChordKind::kDominant7:
      return {0, 4, 7, 10};
    case ChordKind::kMajor7:
      return {0, 4, 7, 11};
    case ChordKind::kMinor7:
      return {0, 3, 7, 10};
    case ChordKind::kDiminished:
      return {0, 3, 6};
    case ChordKind::kHalfDiminished:
      return {0, 3, 6, 10};
    case ChordKind::kAugmented:
      return {0, 4, 8};
    case ChordKind::kSus2:
      return {0, 2, 7};
    case ChordKind::kSus4:
      return {0, 5, 7};
    case ChordKind::kSixth:
      return {0, 4, 7, 9};
    case ChordKind::kNinth:
      return {0, 4, 7, 10, 14};
  }
  // Reached only by a kind outside the enumerators; the chord is then its root alone.
  return {0};
}

int ChordSymbol::RootPitchClass() const { return PitchClass(rootStep, rootAlter); }
// The hasBass test matters because an unset bass has step 0, which would otherwise read as C.
int ChordSymbol::BassPitchClass() const { return hasBass ? PitchClass(bassStep, bassAlter) : RootPitchClass(); }

Result<ChordSymbol> ParseChordSymbol(std::string_view text) {
  std::string_view s = Trimmed(text);
  ChordSymbol chord;
  if (!TakeNote(s, &chord.rootStep, &chord.rootAlter))
    return Fail(
        QCoreApplication::translate("ChordSymbol", "un accordo comincia con la sua nota fondamentale, da A a G"),
        kChordNoRoot);
  const size_t slash = s.find('/');
  // Without a slash, find gives npos and the whole remainder is the kind. In "F#m7/C#" the root
  // leaves "m7/C#", the slash is at 2 and the kind is "m7".
  const std::string_view kindText = s.substr(0, slash);
  bool known = false;
  for (const KindSpelling& k : kKinds) {
    // The whole text must match, so "m" cannot shadow "m7"; an empty kind, as in "C/E", is major.
    if (k.text == kindText) {
      chord.kind = k.kind;
      known = true;
      break;
    }
  }
  if (!known) {
    return Fail(
        QCoreApplication::translate("ChordSymbol",
                                    "tipo di accordo sconosciuto: \"%1\" (noti: m, 7, maj7, m7, dim, ø, aug, sus2, "
                                    "sus4, 6, 9)")
            .arg(QString::fromUtf8(kindText.data(), static_cast<qsizetype>(kindText.size()))),
        kChordUnknownKind);
  }
  if (slash != std::string_view::npos) {
    std::string_view bass = s.substr(slash + 1);
    // The bass must use up everything after the slash: "C/" and "C/Gm" are both refused.
    if (!TakeNote(bass, &chord.bassStep, &chord.bassAlter) || !bass.empty())
      return Fail(QCoreApplication::translate("ChordSymbol", "dopo \"/\" va la nota del basso, da A a G"),
                  kChordBadBass);
    chord.hasBass = true;
  }
  return chord;
}

}  // namespace pentara

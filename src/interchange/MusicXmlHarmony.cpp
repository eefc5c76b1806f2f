// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlHarmony.h"

#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <string>

#include "edit/ChordSymbol.h"

namespace pentara {

namespace {

struct KindText {
  const char* kind;  // the value of <kind>
  const char* text;  // as the editor writes it after the root
};

// The kinds the editor knows, and the usual other names of the same chords.
constexpr std::array<KindText, 14> kKinds = {{
    {"major", ""},
    {"minor", "m"},
    {"dominant", "7"},
    {"dominant-seventh", "7"},
    {"major-seventh", "maj7"},
    {"minor-seventh", "m7"},
    {"diminished", "dim"},
    {"half-diminished", "m7b5"},
    {"augmented", "aug"},
    {"suspended-second", "sus2"},
    {"suspended-fourth", "sus4"},
    {"major-sixth", "6"},
    {"dominant-ninth", "9"},
    {"", ""},  // no kind given: a major triad
}};

// "C", "F#", "Bb" from a step and an alteration in semitones; empty when not a step.
QString NoteName(const QString& step, double alter) {
  const QString s = step.trimmed().toUpper();
  if (s.size() != 1 || s[0] < QLatin1Char('A') || s[0] > QLatin1Char('G')) return {};
  const long a = std::lround(alter);
  if (a == 1) return s + QLatin1Char('#');
  if (a == -1) return s + QLatin1Char('b');
  if (a == 0) return s;
  return {};
}

// Reads <root> or <bass>: its step and alteration.
QString ReadNoteName(QXmlStreamReader& xml, QLatin1String stepName, QLatin1String alterName) {
  QString step;
  double alter = 0;
  while (xml.readNextStartElement()) {
    if (xml.name() == stepName)
      step = xml.readElementText();
    else if (xml.name() == alterName)
      alter = xml.readElementText().trimmed().toDouble();
    else
      xml.skipCurrentElement();
  }
  return NoteName(step, alter);
}

}  // namespace

QString ReadHarmonyText(QXmlStreamReader& xml) {
  QString root;
  QString bass;
  QString kind;
  bool hasKind = false;
  bool hasRoot = false;
  bool noBass = true;
  bool degrees = false;
  while (xml.readNextStartElement()) {
    const QStringView name = xml.name();
    if (name == QLatin1String("root") && !hasRoot) {
      hasRoot = true;
      root = ReadNoteName(xml, QLatin1String("root-step"), QLatin1String("root-alter"));
    } else if (name == QLatin1String("bass")) {
      noBass = false;
      bass = ReadNoteName(xml, QLatin1String("bass-step"), QLatin1String("bass-alter"));
    } else if (name == QLatin1String("kind") && !hasKind) {
      hasKind = true;
      kind = xml.readElementText().trimmed();
    } else {
      // Added or altered degrees are more than the editor writes.
      if (name == QLatin1String("degree")) degrees = true;
      xml.skipCurrentElement();
    }
  }
  if (root.isEmpty() || degrees || (!noBass && bass.isEmpty())) return {};
  const KindText* known = nullptr;
  for (const KindText& k : kKinds)
    if (kind == QLatin1String(k.kind)) known = &k;
  if (!known) return {};
  QString text = root + QString::fromLatin1(known->text);
  if (!bass.isEmpty()) text += QLatin1Char('/') + bass;
  // As the editor writes it ("Bbø" for "Bbm7b5").
  const Result<ChordSymbol> symbol = ParseChordSymbol(text.toStdString());
  if (!symbol) return {};
  return QString::fromStdString(symbol.value().Text());
}

}  // namespace pentara

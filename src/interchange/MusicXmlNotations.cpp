// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlNotations.h"

#include <QXmlStreamReader>

#include "interchange/MusicXmlMelody.h"
#include "model/EventExtras.h"

namespace pentara {

namespace {

// The start of a mark that spans notes (a wavy line, a glissando): its stop
// and continuations are the same mark.
bool Starts(const QXmlStreamReader& xml) {
  const QStringView type = xml.attributes().value(QLatin1String("type"));
  return type.isEmpty() || type == QLatin1String("start");
}

}  // namespace

void ReadNotationMark(QXmlStreamReader& xml, EventExtras& marks, LeftOutMarks& leftOut) {
  const QStringView name = xml.name();
  if (name == QLatin1String("slur")) {
    const QStringView type = xml.attributes().value(QLatin1String("type"));
    if (type == QLatin1String("start")) marks.slurStart = true;
    if (type == QLatin1String("stop")) marks.slurEnd = true;
    xml.skipCurrentElement();
  } else if (name == QLatin1String("fermata")) {
    marks.articulations |= kFermata;
    xml.skipCurrentElement();
  } else if (name == QLatin1String("articulations")) {
    while (xml.readNextStartElement()) {
      const QStringView a = xml.name();
      if (a == QLatin1String("staccato")) {
        marks.articulations |= kStaccato;
      } else if (a == QLatin1String("accent")) {
        marks.articulations |= kAccent;
      } else if (a == QLatin1String("tenuto")) {
        marks.articulations |= kTenuto;
      } else {
        ++leftOut.articulations;
      }
      xml.skipCurrentElement();
    }
  } else if (name == QLatin1String("dynamics")) {
    ReadDirectionMark(xml, marks, leftOut);  // a dynamic may also stand in the note's notations
  } else if (name == QLatin1String("ornaments")) {
    // An accidental mark belongs to the ornament before it; a trill's wavy line
    // to its trill mark, or is the trill where it stands alone.
    bool trillMark = false;
    while (xml.readNextStartElement()) {
      const QStringView o = xml.name();
      if (o == QLatin1String("trill-mark")) trillMark = true;
      const bool sameTrill = o == QLatin1String("wavy-line") && (trillMark || !Starts(xml));
      if (o != QLatin1String("accidental-mark") && !sameTrill) ++leftOut.ornaments;
      xml.skipCurrentElement();
    }
  } else if (name == QLatin1String("technical")) {
    while (xml.readNextStartElement()) {
      ++leftOut.others;  // a fingering, a bowing, a harmonic...
      xml.skipCurrentElement();
    }
  } else if (name == QLatin1String("arpeggiate") || name == QLatin1String("non-arpeggiate") ||
             name == QLatin1String("accidental-mark") || name == QLatin1String("other-notation") ||
             ((name == QLatin1String("glissando") || name == QLatin1String("slide")) && Starts(xml))) {
    ++leftOut.others;
    xml.skipCurrentElement();
  } else {
    xml.skipCurrentElement();  // tuplets (read with the note's value), the other ends of spanning marks
  }
}

void ReadDirectionMark(QXmlStreamReader& xml, EventExtras& pending, LeftOutMarks& leftOut) {
  const QStringView name = xml.name();
  if (name == QLatin1String("wedge")) {
    const QStringView type = xml.attributes().value(QLatin1String("type"));
    if (type == QLatin1String("crescendo")) pending.hairpin = Hairpin::kCrescendo;
    if (type == QLatin1String("diminuendo")) pending.hairpin = Hairpin::kDiminuendo;
    if (type == QLatin1String("stop")) pending.hairpin = Hairpin::kEnd;
    xml.skipCurrentElement();
  } else if (name == QLatin1String("dynamics")) {
    while (xml.readNextStartElement()) {
      bool known = false;
      for (int d = static_cast<int>(Dynamic::kPP); d <= static_cast<int>(Dynamic::kFF); ++d) {
        const std::string_view text = DynamicText(static_cast<Dynamic>(d));
        if (xml.name() == QLatin1String(text.data(), static_cast<qsizetype>(text.size()))) {
          pending.dynamic = static_cast<Dynamic>(d);
          known = true;
        }
      }
      if (!known) ++leftOut.dynamics;
      xml.skipCurrentElement();
    }
  } else {
    xml.skipCurrentElement();
  }
}

}  // namespace pentara

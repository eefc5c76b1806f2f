// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlNotations.h"

#include <QXmlStreamReader>

#include "model/EventExtras.h"

namespace pentara {

void ReadNotationMark(QXmlStreamReader& xml, EventExtras& marks) {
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
      if (a == QLatin1String("staccato")) marks.articulations |= kStaccato;
      if (a == QLatin1String("accent")) marks.articulations |= kAccent;
      if (a == QLatin1String("tenuto")) marks.articulations |= kTenuto;
      xml.skipCurrentElement();
    }
  } else if (name == QLatin1String("dynamics")) {
    ReadDirectionMark(xml, marks);  // a dynamic may also stand in the note's notations
  } else {
    xml.skipCurrentElement();
  }
}

void ReadDirectionMark(QXmlStreamReader& xml, EventExtras& pending) {
  const QStringView name = xml.name();
  if (name == QLatin1String("wedge")) {
    const QStringView type = xml.attributes().value(QLatin1String("type"));
    if (type == QLatin1String("crescendo")) pending.hairpin = Hairpin::kCrescendo;
    if (type == QLatin1String("diminuendo")) pending.hairpin = Hairpin::kDiminuendo;
    if (type == QLatin1String("stop")) pending.hairpin = Hairpin::kEnd;
    xml.skipCurrentElement();
  } else if (name == QLatin1String("dynamics")) {
    while (xml.readNextStartElement()) {
      for (int d = static_cast<int>(Dynamic::kPP); d <= static_cast<int>(Dynamic::kFF); ++d) {
        const std::string_view text = DynamicText(static_cast<Dynamic>(d));
        if (xml.name() == QLatin1String(text.data(), static_cast<qsizetype>(text.size())))
          pending.dynamic = static_cast<Dynamic>(d);
      }
      xml.skipCurrentElement();
    }
  } else {
    xml.skipCurrentElement();
  }
}

}  // namespace pentara

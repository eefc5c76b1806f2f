// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/LilyPondWriter.h"

#include <array>

#include "interchange/MeasureLayout.h"
#include "interchange/PitchSpelling.h"

namespace pentara {

namespace {

constexpr std::array<const char*, 5> kDurations = {"16", "8", "4", "2", "1"};

// A LilyPond string: backslash and double quote escaped, control characters
// (a file name can hold any) turned into spaces.
QString QuotedString(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
    out += c.unicode() < 0x20 ? QLatin1Char(' ') : c;
  }
  out += QLatin1Char('"');
  return out;
}

}  // namespace

QString LilyPondPitch(int key) {
  const SpelledPitch p = SpellKey(key);
  QString name(QLatin1Char(static_cast<char>(p.step - 'A' + 'a')));
  if (p.alter != 0) name += QLatin1String("is");
  // "c" is the octave below middle C; each "'" raises by one, each "," lowers.
  for (int o = 3; o < p.octave; ++o) name += QLatin1Char('\'');
  for (int o = p.octave; o < 3; ++o) name += QLatin1Char(',');
  return name;
}

QByteArray WriteLilyPond(const ScoreEventStore& store, const QString& title) {
  const std::vector<Measure> measures = LayOutMeasures(store);
  QString out;
  out.reserve(static_cast<qsizetype>(measures.size()) * 64 + 512);
  out += QLatin1String("\\version \"2.24.0\"\n\n");
  out += QLatin1String("\\header {\n");
  if (!title.isEmpty()) out += QLatin1String("  title = ") + QuotedString(title) + QLatin1Char('\n');
  out += QLatin1String("  tagline = ##f\n}\n\n");
  out += QLatin1String("melody = {\n  \\clef treble\n  \\time 4/4\n");
  for (const Measure& measure : measures) {
    out += QLatin1String("  ");
    for (const MeasureItem& item : measure) {
      out += item.key == 0 ? QStringLiteral("r") : LilyPondPitch(item.key);
      out += QLatin1String(kDurations[static_cast<size_t>(item.piece.duration)]);
      if (item.piece.dotted) out += QLatin1Char('.');
      if (item.piece.tieStart) out += QLatin1Char('~');
      out += QLatin1Char(' ');
    }
    out += QLatin1String("|\n");
  }
  out += QLatin1String("  \\bar \"|.\"\n}\n\n");
  // 320 ms per quarter is 187.5 quarters a minute; LilyPond wants a whole
  // number, so the same tempo is given as 375 eighths a minute.
  out += QLatin1String(
      "\\score {\n"
      "  \\new Staff \\with { instrumentName = \"Melodia\" } \\melody\n"
      "  \\layout { }\n"
      "  \\midi { \\tempo 8 = 375 }\n"
      "}\n");
  return out.toUtf8();
}

}  // namespace pentara

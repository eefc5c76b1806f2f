// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EventDescription.h"

#include <QCoreApplication>

#include "model/MusicTables.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

// Builds the spoken phrase from the inside out: the note value first, then the dot and triplet,
// then the rest or pitch around it, and the bar at the end. Each stage puts the text so far into a
// translatable pattern, so a translation may reorder the words. QT_TRANSLATE_NOOP only marks a
// literal for extraction; the lookup happens here, at the time of the call.
QString Tr(const char* text) { return QCoreApplication::translate("EventDescription", text); }

const char* const kStepNames[7] = {
    QT_TRANSLATE_NOOP("EventDescription", "Do"),  QT_TRANSLATE_NOOP("EventDescription", "Re"),
    QT_TRANSLATE_NOOP("EventDescription", "Mi"),  QT_TRANSLATE_NOOP("EventDescription", "Fa"),
    QT_TRANSLATE_NOOP("EventDescription", "Sol"), QT_TRANSLATE_NOOP("EventDescription", "La"),
    QT_TRANSLATE_NOOP("EventDescription", "Si")};

// Indexed by the duration index, from 0 for the shortest to 4 for the longest.
const char* const kValueNames[5] = {
    QT_TRANSLATE_NOOP("EventDescription", "semicroma"), QT_TRANSLATE_NOOP("EventDescription", "croma"),
    QT_TRANSLATE_NOOP("EventDescription", "semiminima"), QT_TRANSLATE_NOOP("EventDescription", "minima"),
    QT_TRANSLATE_NOOP("EventDescription", "semibreve")};

QString AlterWords(int alter) {
  switch (alter) {
    case -2:
      return Tr(QT_TRANSLATE_NOOP("EventDescription", "doppio bemolle"));
    case -1:
      return Tr(QT_TRANSLATE_NOOP("EventDescription", "bemolle"));
    case 1:
      return Tr(QT_TRANSLATE_NOOP("EventDescription", "diesis"));
    case 2:
      return Tr(QT_TRANSLATE_NOOP("EventDescription", "doppio diesis"));
    default:
      // An empty result tells DescribeEvent to join the step name and the octave without a space.
      return QString();
  }
}

}  // namespace

QString DescribeEvent(int key, int duration, const EventExtras& extras, int bar) {
  // The duration indexes kValueNames, so one out of range is replaced before the lookup.
  if (!IsValidDuration(duration)) duration = 0;
  QString value = Tr(kValueNames[duration]);
  // The order fixes the wording: a dotted triplet of duration 1 reads "croma puntata di terzina".
  // More than one dot reads the same as one.
  if (extras.dots > 0) value = Tr(QT_TRANSLATE_NOOP("EventDescription", "%1 puntata")).arg(value);
  if (extras.tuplet == 3) value = Tr(QT_TRANSLATE_NOOP("EventDescription", "%1 di terzina")).arg(value);
  QString text;
  // Any key outside the valid range is described as a rest, not just 0, and its tie is not
  // mentioned.
  if (!IsValidKey(key)) {
    text = Tr(QT_TRANSLATE_NOOP("EventDescription", "Pausa di %1")).arg(value);
  } else {
    const Pitch p = SpelledPitch(key, extras);
    const QString alter = AlterWords(p.alter);
    const QString name = alter.isEmpty() ? Tr(kStepNames[p.step]) + QString::number(p.octave)
                                         : Tr(kStepNames[p.step]) + QLatin1Char(' ') + alter + QLatin1Char(' ') +
                                               QString::number(p.octave);
    text = Tr(QT_TRANSLATE_NOOP("EventDescription", "%1 %2")).arg(name, value);
    if (extras.tieToNext) text = Tr(QT_TRANSLATE_NOOP("EventDescription", "%1, legata")).arg(text);
  }
  if (bar > 0) text = Tr(QT_TRANSLATE_NOOP("EventDescription", "%1, battuta %2")).arg(text).arg(bar);
  return text;
}

}  // namespace pentara

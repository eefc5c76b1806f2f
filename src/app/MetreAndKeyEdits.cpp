// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MetreAndKeyEdits.h"

#include <QCoreApplication>
#include <array>

#include "app/ScoreDocument.h"

namespace pentara {

// Checks and stores the score's metre, pickup and key signature, and words them for display. Both
// setters validate first, then alter a copy of the document's properties and hand it back in one
// SetProperties call, so a refused value leaves the document untouched. The naming functions turn
// the same values into translated text. OfferedPickups counts up in sixteenths and stops before a
// full bar: a bar of 3/4 gives 0, then 1/16 to 11/16, all of which SetMetre accepts for that
// metre.
std::vector<Fraction> OfferedPickups(const Metre& metre) {
  std::vector<Fraction> out = {Fraction(0)};
  const Fraction bar = metre.BarLength();
  for (int sixteenths = 1; Fraction(sixteenths, 16) < bar; ++sixteenths) out.push_back(Fraction(sixteenths, 16));
  return out;
}

Status SetMetre(ScoreDocument& document, const Metre& metre, Fraction pickup) {
  // Zero is exempt from the bar comparison so that "no pickup" passes even when the metre has no
  // bar length to compare with. A pickup equal to the bar is refused too: 3/4 fails in a bar of
  // 3/4.
  if (pickup < Fraction(0) || (!pickup.IsZero() && pickup >= metre.BarLength()))
    return Fail(
        QCoreApplication::translate("MetreAndKeyEdits", "La battuta in levare deve essere più corta di una battuta."));
  // Metre and pickup go into one copy and are stored together, so the document never holds the new
  // metre with the old pickup.
  ScoreProperties properties = document.Properties();
  properties.metre = metre;
  properties.pickup = pickup;
  document.SetProperties(properties);
  return {};
}

Status SetKeySignature(ScoreDocument& document, int fifths) {
  if (fifths < -7 || fifths > 7)
    return Fail(QCoreApplication::translate("MetreAndKeyEdits", "La tonalità va da 7 bemolli a 7 diesis."));
  ScoreProperties properties = document.Properties();
  properties.keyFifths = fifths;
  document.SetProperties(properties);
  return {};
}

QString MetreName(const Metre& metre) {
  if (metre.IsNone()) return QCoreApplication::translate("MetreAndKeyEdits", "Nessuno");
  return QStringLiteral("%1/%2").arg(metre.beats).arg(metre.beatUnit);
}

QString PickupName(Fraction pickup) {
  if (pickup.IsZero()) return QCoreApplication::translate("MetreAndKeyEdits", "Nessuna");
  static constexpr std::array<const char*, 5> kValues = {"semicroma", "croma", "semiminima", "minima", "semibreve"};
  QString fraction = QStringLiteral("%1/%2").arg(pickup.num()).arg(pickup.den());
  // Plain values double from 1/16 to 16/16, each tried as it is and then lengthened by half. 3/8
  // matches at d = 2, because 1/4 × 3/2 = 3/8, while 5/16 matches nothing and is returned as the
  // bare fraction.
  for (int d = 0; d < 5; ++d) {
    const Fraction plain(int64_t{1} << d, 16);
    // The value names are those of the notes' descriptions.
    const QString value = QCoreApplication::translate("EventDescription", kValues[static_cast<size_t>(d)]);
    if (pickup == plain) return QStringLiteral("%1 (%2)").arg(fraction, value);
    if (pickup == plain * Fraction(3, 2))
      return QCoreApplication::translate("MetreAndKeyEdits", "%1 (%2 puntata)").arg(fraction, value);
  }
  return fraction;
}

QString KeySignatureName(int fifths) {
  static constexpr std::array<const char*, 15> kNames = {
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Do bemolle maggiore / La bemolle minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Sol bemolle maggiore / Mi bemolle minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Re bemolle maggiore / Si bemolle minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "La bemolle maggiore / Fa minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Mi bemolle maggiore / Do minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Si bemolle maggiore / Sol minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Fa maggiore / Re minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Do maggiore / La minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Sol maggiore / Mi minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Re maggiore / Si minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "La maggiore / Fa diesis minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Mi maggiore / Do diesis minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Si maggiore / Sol diesis minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Fa diesis maggiore / Re diesis minore"),
      QT_TRANSLATE_NOOP("MetreAndKeyEdits", "Do diesis maggiore / La diesis minore")};
  if (fifths < -7 || fifths > 7) return {};
  // Shifts -7..7 onto the table's 0..14, so the order of kNames matters: -2 reads entry 5, Si
  // bemolle maggiore, and 0 reads entry 7, Do maggiore. The range check above keeps the index
  // inside the table.
  const int index = fifths + 7;
  QString name = QCoreApplication::translate("MetreAndKeyEdits", kNames[static_cast<size_t>(index)]);
  if (fifths == 0) return name;
  const int count = fifths < 0 ? -fifths : fifths;
  if (fifths < 0) {
    return count == 1 ? QCoreApplication::translate("MetreAndKeyEdits", "%1 (1 bemolle)").arg(name)
                      : QCoreApplication::translate("MetreAndKeyEdits", "%1 (%2 bemolli)").arg(name).arg(count);
  }
  return count == 1 ? QCoreApplication::translate("MetreAndKeyEdits", "%1 (1 diesis)").arg(name)
                    : QCoreApplication::translate("MetreAndKeyEdits", "%1 (%2 diesis)").arg(name).arg(count);
}

}  // namespace pentara

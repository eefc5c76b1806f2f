// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AbcFileImport.h"

#include <QCoreApplication>
#include <QStringList>

#include "interchange/AbcFields.h"

namespace pentara {

// Picks one tune of the file and hands its index to ImportAbc: a number asked for comes first,
// then the `pick` callback, then the first tune. The index comes from ListAbcTunes, so both
// functions must count the tunes alike.
Result<ImportedAbc> ImportChosenAbcTune(const QByteArray& fileBytes, const AbcTuneChoice& choice) {
  const std::vector<AbcTuneEntry> tunes = ListAbcTunes(fileBytes);
  // A file without tunes gets the reader's own refusal.
  if (tunes.empty()) return ImportAbc(fileBytes, 0);
  if (choice.number > 0) {
    for (std::size_t i = 0; i < tunes.size(); ++i) {
      // When several tunes carry the same number, the first in the file is taken.
      if (tunes[i].number == choice.number) return ImportAbc(fileBytes, static_cast<int>(i));
    }
    return Fail(AbcTuneNumbers(tunes), kAbcNoSuchTune);
  }
  // With a single tune `pick` is not called.
  if (tunes.size() == 1 || !choice.pick) return ImportAbc(fileBytes, 0);
  const std::optional<std::size_t> picked = choice.pick(tunes);
  // An index outside the list counts as no choice.
  if (!picked || *picked >= tunes.size())
    return Fail(QCoreApplication::translate("AbcFileImport", "nessun brano scelto"), kAbcTuneNotChosen);
  return ImportAbc(fileBytes, static_cast<int>(*picked));
}

QString AbcTuneNumbers(const std::vector<AbcTuneEntry>& tunes) {
  QStringList numbers;
  for (const AbcTuneEntry& t : tunes) numbers << QString::number(t.number);
  return numbers.join(QStringLiteral(", "));
}

QString AbcTuneLabel(const AbcTuneEntry& tune) {
  const QString number = QStringLiteral("X:%1").arg(tune.number);
  if (tune.title.empty()) return number;
  // Decoded here, since the list holds the title with its ABC mnemonics.
  return number + QStringLiteral("  ") + QString::fromStdString(DecodeAbcText(tune.title));
}

}  // namespace pentara

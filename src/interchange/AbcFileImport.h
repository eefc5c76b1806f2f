// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which tune of an ABC file Open and the commands take: the one of a given X:
// number, the one the user picks from the file's list, or the first.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "interchange/AbcReader.h"
#include "interchange/AbcTuneList.h"
#include "model/Result.h"

namespace pentara {

// Why no tune was taken (Result::code()), beside kAbcRefused.
enum AbcTuneFailure : int {
  // The file holds no tune of the number asked for. The reason is only the X:
  // numbers it does hold, "1, 2, 7", for the caller's sentence in its language.
  kAbcNoSuchTune = 23,
  kAbcTuneNotChosen = 24,  // the user closed the list without picking one
};

struct AbcTuneChoice {
  int number = 0;  // the X: number of the tune to take; 0: `pick` decides, or the first
  // For a file of several tunes and no number: the index in `tunes` of the one
  // to take, nothing to take none. Without it the first is taken.
  std::function<std::optional<std::size_t>(const std::vector<AbcTuneEntry>& tunes)> pick;
};

// The tune `choice` names, imported as ImportAbc does.
Result<ImportedAbc> ImportChosenAbcTune(const QByteArray& fileBytes, const AbcTuneChoice& choice);

// "1, 2, 7": the X: numbers in file order.
QString AbcTuneNumbers(const std::vector<AbcTuneEntry>& tunes);

// One line of the list of tunes: "X:3  The Kesh", "X:3" without a title.
QString AbcTuneLabel(const AbcTuneEntry& tune);

}  // namespace pentara

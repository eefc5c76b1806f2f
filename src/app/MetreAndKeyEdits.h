// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Partitura ▸ Metro..." and "Partitura ▸ Tonalità...": the metre with its
// pickup and the key signature, each changed as one undoable command on the
// document.
#include <QString>
#include <vector>

#include "model/Fraction.h"
#include "model/Result.h"
#include "model/ScoreProperties.h"

namespace pentara {

class ScoreDocument;

// The pickup lengths offered for `metre`: none, then every multiple of the
// sixteenth shorter than a bar (none only, without a metre).
std::vector<Fraction> OfferedPickups(const Metre& metre);

// Sets the metre and the pickup ("Battuta in levare"); fails, changing nothing,
// when the pickup is not shorter than a bar (or there is a pickup without a metre).
Status SetMetre(ScoreDocument& document, const Metre& metre, Fraction pickup);
// Sets the key signature, -7 (seven flats) .. 7 (seven sharps).
Status SetKeySignature(ScoreDocument& document, int fifths);

// How the menus name them: "Nessuno", "3/4"; "Do maggiore / La minore", "2 bemolli".
QString MetreName(const Metre& metre);
QString KeySignatureName(int fifths);
// "Nessuna", or the length as a fraction of the whole note with the value it is
// when there is one: "1/4 (semiminima)", "3/8 (minima puntata)", "5/16".
QString PickupName(Fraction pickup);

}  // namespace pentara

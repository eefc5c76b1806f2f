// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as one ABC tune: X:1, T, C, M, L (1/8 or 1/16, whichever gives the
// shorter body), Q (exact to a quarter of a beat per minute, else rounded to a
// whole one), %%MIDI program, K from the key signature; then the body,
// four bars a line, with bar lines where the score's metre and pickup put them,
// repeats and first and second endings, triplets, ties, spelling, slurs, grace
// notes, articulations, dynamics, hairpins and chord symbols, and a w: line of
// lyrics under every line when the score has any. Every event is one ABC note
// or rest, so that AbcReader gives the same events back.
#include <QByteArray>
#include <QString>
#include <vector>

#include "model/ScoreEventStore.h"
#include "model/ScoreFields.h"
#include "model/ScoreProperties.h"

namespace pentara {

QByteArray WriteAbc(const std::vector<ScoreFields>& events, const ScoreProperties& properties);
// Events 1..EventCount with the store's properties.
QByteArray WriteAbc(const ScoreEventStore& store);
// The same with T: the score's own title, or else `title` (the score file's
// name, as the other exports take it).
QByteArray WriteAbc(const ScoreEventStore& store, const QString& title);

}  // namespace pentara

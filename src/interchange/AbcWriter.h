// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as one ABC tune: X:1, T, C, M, L (1/8 or 1/16, whichever gives the
// shorter body), Q (exact to a quarter of a beat per minute, else rounded to a
// whole one), %%MIDI program, K from the key signature; then the body, one
// line per staff of the page, with bar lines where the score's metre and pickup put them,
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

// The body's lines are the page's staves, as the page lays the events out
// (AbcPageLines.cpp: the part of the export that asks the page layout).
QByteArray WriteAbc(const std::vector<ScoreFields>& events, const ScoreProperties& properties);
// The same with the line of every event given (from 0, never decreasing); with
// no line for every event, sixteen events a line. This part needs no page layout.
QByteArray WriteAbcLines(const std::vector<ScoreFields>& events, const ScoreProperties& properties,
                         const std::vector<int>& staffOfEvent);
// Events 1..EventCount with the store's properties.
QByteArray WriteAbc(const ScoreEventStore& store);
// The same with T: the score's own title, or else `title` (the score file's
// name, as the other exports take it).
QByteArray WriteAbc(const ScoreEventStore& store, const QString& title);

}  // namespace pentara

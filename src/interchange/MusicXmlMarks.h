// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of a note in MusicXML: chord symbols (<harmony>) and dynamics and
// hairpins (<direction>) before it, slurs, articulations and the fermata in its
// <notations>, and its lyric syllable (<lyric> with <syllabic> and <extend>).
#include <QIODevice>
#include <QXmlStreamWriter>

#include "model/EventExtras.h"

namespace pentara {

// Whether the event carries any of these marks.
bool HasMarks(const EventExtras& extras);
// Whether the piece (the first and/or last of its event) has <notations> of its marks.
bool HasNotationMarks(const EventExtras& extras, bool eventStart, bool eventEnd);
// <harmony> and <direction> elements for the event, each on a line of its own.
void WriteMarksBefore(QXmlStreamWriter& xml, QIODevice& device, const EventExtras& extras);
// The slur, articulation and fermata elements inside <notations>.
void WriteNotationMarks(QXmlStreamWriter& xml, const EventExtras& extras, bool eventStart, bool eventEnd);
// The <lyric> element, when the event has a syllable.
void WriteLyric(QXmlStreamWriter& xml, const EventExtras& extras);

}  // namespace pentara

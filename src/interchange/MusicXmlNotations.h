// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of expression MusicXML writes around a note, read into the marks
// the score holds (model/EventExtras.h): in <notations> the slurs, staccato,
// accent, tenuto, the fermata and a dynamic; in a <direction-type> the
// dynamics pp..ff and the wedges of hairpins. Every other mark of these
// elements is counted by kind, so that the import's notice can name it.
class QXmlStreamReader;

namespace pentara {

struct EventExtras;
struct LeftOutMarks;

// Reads the child of <notations> the reader stands at (other than <tied>), up
// to its end; a mark the score has none for is skipped and counted in `leftOut`.
void ReadNotationMark(QXmlStreamReader& xml, EventExtras& marks, LeftOutMarks& leftOut);

// Reads the child of <direction-type> the reader stands at, up to its end: a
// dynamic or a wedge goes into `pending`, for the next note of the voice; any
// other dynamic is counted in `leftOut`.
void ReadDirectionMark(QXmlStreamReader& xml, EventExtras& pending, LeftOutMarks& leftOut);

}  // namespace pentara

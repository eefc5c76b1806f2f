// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks that run from one note to another (slurs, hairpins, ending brackets)
// split into one piece per staff when the notes stand on different staves.
#include <vector>

namespace pentara {

struct SpanPiece {
  int bandTop = 0;
  int left = 0;       // first column on this staff
  int right = 0;      // last column on this staff
  bool first = true;  // the piece holds the span's start
  bool last = true;   // the piece holds the span's end
};

// The pieces of a span from column startX on the first of bandTops to column
// endX on the last of them (the bands in order, one per staff it crosses). Every
// piece but the last runs on to lineEnd; every piece but the first comes in
// from continueFrom (after the clef and key signature of its staff).
std::vector<SpanPiece> SplitSpan(const std::vector<int>& bandTops, int startX, int endX, int continueFrom, int lineEnd);

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkSpans.h"

#include <cstddef>

namespace pentara {

// Walks the bands in order and makes one piece for each. A single band gives a piece from startX
// to endX that is both first and last; no bands give no pieces.
std::vector<SpanPiece> SplitSpan(const std::vector<int>& bandTops, int startX, int endX, int continueFrom,
                                 int lineEnd) {
  std::vector<SpanPiece> pieces;
  for (std::size_t i = 0; i < bandTops.size(); ++i) {
    const bool first = i == 0;
    const bool last = i + 1 == bandTops.size();
    pieces.push_back({bandTops[i], first ? startX : continueFrom, last ? endX : lineEnd, first, last});
  }
  return pieces;
}

}  // namespace pentara

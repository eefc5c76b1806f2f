// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/NoteMarks.h"

#include <algorithm>
#include <cmath>

#include "model/EventExtras.h"

namespace pentara {

namespace {

constexpr const char* kAccentRows[] = {"##.....", "..###..", ".....##", "..###..", "##....."};
constexpr const char* kStaccatoRows[] = {"##", "##"};
constexpr const char* kFermataRows[] = {"...#####...", ".##.....##.", "#.........#", "#...###...#", "#...###...#"};
constexpr int kAccentWidth = 7;
constexpr int kFermataWidth = 11;
constexpr int kFermataHeight = 5;

int FloorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// First column of a mark of this width centred on the head.
int CentredLeft(const NoteHeadPlace& head, int width) { return FloorHalf(head.left + head.right + 1 - width); }

// True when a row of first..last, or the row just beyond either end, is a staff
// line, or a ledger line between the staff and the head.
bool TouchesLine(const MarkStaff& staff, const NoteHeadPlace& head, int first, int last) {
  const int linedTop = std::min(staff.TopLine(), head.middleRow);
  const int linedBottom = std::max(staff.BottomLine(), head.middleRow);
  for (int row = first - 1; row <= last + 1; ++row)
    if (row >= linedTop && row <= linedBottom && staff.OnLineLattice(row)) return true;
  return false;
}

}  // namespace

QRect StampArticulations(MarkInk& ink, const NoteHeadPlace& head, const MarkStaff& staff, uint8_t articulations) {
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  const int side = head.stemUp ? 1 : -1;  // +1: below the head
  int near = (head.stemUp ? head.Bottom() : head.Top()) + side * (kArticulationGap + 1);
  int highest = std::min({head.Top(), head.stemUp ? head.stemEndRow : head.Top(), staff.TopLine()});

  struct Mark {
    uint8_t flag;
    int height;
  };
  constexpr Mark kStack[] = {{kStaccato, 2}, {kTenuto, 1}, {kAccent, 5}};
  for (const Mark mark : kStack) {
    if (!(articulations & mark.flag)) continue;
    // The row nearest the head and the one farthest from it.
    auto rowsAt = [&](int n) {
      return side > 0 ? std::pair{n, n + mark.height - 1} : std::pair{n - mark.height + 1, n};
    };
    while (TouchesLine(staff, head, rowsAt(near).first, rowsAt(near).second)) near += side;
    const auto [first, last] = rowsAt(near);
    if (mark.flag == kStaccato) box.Rows(kStaccatoRows, CentredLeft(head, 2), first);
    if (mark.flag == kTenuto) box.Row(head.left, head.right, first);
    if (mark.flag == kAccent) box.Rows(kAccentRows, CentredLeft(head, kAccentWidth), first);
    highest = std::min(highest, first);
    near = (side > 0 ? last : first) + side * (kArticulationGap + 1);
  }
  if (articulations & kFermata) {
    const int bottom = highest - kArticulationGap - 1;
    box.Rows(kFermataRows, CentredLeft(head, kFermataWidth), bottom - kFermataHeight + 1);
  }
  return box.Inked();
}

QRect StampGraceNote(MarkInk& ink, const MarkStaff& staff, int left, int headMiddle) {
  static constexpr const char* kHead[] = {"..###", ".####", "####.", "###.."};
  constexpr int kStemColumn = 4;
  constexpr int kStemRows = 12;  // from the stem's top to the head's top row
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  const int headTop = headMiddle - 2;
  box.Rows(kHead, left, headTop);
  const int stemTop = headTop - kStemRows;
  box.Column(left + kStemColumn, stemTop, headTop);
  // The flag, down and to the right from the stem's top.
  box.Dot(left + 5, stemTop + 1);
  box.Dot(left + 6, stemTop + 2);
  box.Column(left + 7, stemTop + 3, stemTop + 5);
  box.Dot(left + 6, stemTop + 6);
  // The slash, up through stem and flag.
  for (int i = 0; i <= 6; ++i) box.Dot(left + 1 + i, headTop - 2 - i);
  // Ledger lines between the staff and the head, the head's own included.
  for (int row = headMiddle; row < staff.TopLine(); ++row)
    if (staff.OnLineLattice(row)) box.Row(left - 1, left + 5, row);
  for (int row = headMiddle; row > staff.BottomLine(); --row)
    if (staff.OnLineLattice(row)) box.Row(left - 1, left + 5, row);
  return box.Inked();
}

QRect HeadBox(const NoteHeadPlace& head) {
  return QRect(QPoint(head.left, head.Top()), QPoint(head.right, head.Bottom()));
}

QRect NoteBox(const NoteHeadPlace& head) {
  return QRect(QPoint(head.left, std::min(head.Top(), head.stemEndRow)),
               QPoint(head.right, std::max(head.Bottom(), head.stemEndRow)));
}

QPoint SlurEndPoint(const NoteHeadPlace& head, bool above) {
  return {head.Middle(), above ? head.Top() - 2 : head.Bottom() + 2};
}

QRect StampSlur(MarkInk& ink, QPoint from, QPoint to, bool above, SlurPiece piece, const std::vector<QRect>& clear,
                std::optional<int> limit) {
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  if (to.x() < from.x()) std::swap(from, to);
  // The whole arc a piece is half of.
  double x0 = from.x();
  double x1 = to.x();
  const double span = std::max(1, to.x() - from.x());
  if (piece == SlurPiece::kFromStart) x1 = from.x() + 2 * span;
  if (piece == SlurPiece::kToEnd) x0 = to.x() - 2 * span;
  const double y0 = from.y();
  const double y1 = to.y();
  const int dir = above ? -1 : 1;
  auto baseRow = [&](double x) { return y0 + (y1 - y0) * (x - from.x()) / span; };
  // The arc's shape, 0 at its ends and 1 in the middle: a parabola, or with a
  // higher power a flatter curve.
  int power = 2;
  auto shapeAt = [&](double x) {
    const double t = (x - x0) / (x1 - x0);
    if (power == 2) return 4.0 * t * (1.0 - t);
    return 1.0 - std::pow(std::abs(1.0 - 2.0 * t), power);
  };
  const double natural = std::clamp(2.0 + (x1 - x0) / 10.0, 3.0, 12.0);
  // The least height that keeps everything in between 2 rows inside the arc.
  auto clearing = [&]() {
    double height = 0;
    for (const QRect& keep : clear) {
      const double edge = above ? keep.top() - 2 : keep.bottom() + 2;
      for (int x = keep.left(); x <= keep.right(); ++x) {
        if (x <= from.x() || x >= to.x()) continue;
        const double shape = shapeAt(x);
        if (shape <= 0) continue;
        // The inner curve (a row less) must reach the edge, after rounding too.
        height = std::max(height, dir * (edge - baseRow(x)) / shape + 1.5);
      }
    }
    return height;
  };
  // The greatest height whose outer curve stays inside the limit.
  auto allowed = [&]() {
    double most = 1e9;
    for (int x = from.x() + 1; x < to.x(); ++x) {
      const double shape = shapeAt(x);
      if (shape > 0) most = std::min(most, (dir * (*limit - baseRow(x)) + 0.49) / shape);
    }
    return most;
  };
  double height = std::max(natural, clearing());
  if (limit) {
    // The roundest shape that fits between the marks and the limit.
    constexpr int kPowers[] = {2, 3, 4, 6, 8, 12};
    for (const int p : kPowers) {
      power = p;
      const double need = clearing();
      const double most = allowed();
      height = std::max(need, std::min(natural, most));
      if (need <= most) break;
    }
  }
  // Two curves a row apart in the middle, meeting at the ends: the outer one at
  // full height, the inner one a row lower.
  for (const double h : {height, height - 1.0}) {
    int lastRow = 0;
    for (int x = from.x(); x <= to.x(); ++x) {
      const int row = static_cast<int>(std::lround(baseRow(x) + dir * h * shapeAt(x)));
      if (x == from.x()) {
        box.Dot(x, row);
      } else {
        // Steep parts are joined up, so the curve has no gaps.
        const int step = row > lastRow ? 1 : -1;
        for (int r = lastRow; r != row; r += step)
          if (r != lastRow) box.Dot(x - 1, r);
        box.Dot(x, row);
      }
      lastRow = row;
    }
  }
  return box.Inked();
}

}  // namespace pentara

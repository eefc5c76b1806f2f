// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FormMarks.h"

#include <string>

#include "render/MarkFont.h"

namespace pentara {

// Lays out repeat signs and ending brackets as plain rectangles, rows and columns. StampRepeatSign
// blackens the parts listed here, so a caller that fills the rectangles itself covers the same
// pixels; brackets are inked directly, piece by piece.
std::vector<QRect> RepeatSignParts(const MarkStaff& staff, RepeatSign sign, int left) {
  const int height = staff.BottomLine() - staff.TopLine() + 1;
  const bool start = sign == RepeatSign::kStart;
  // Thick outside (left of a start, right of an end), thin, dots inside.
  const int thick = start ? left : left + kRepeatSignWidth - kRepeatThick;
  // Thin lands on left + 5 for both signs: with left 100, a start has thick 100-102, thin 105,
  // dots 108-110; an end has dots 100-102, thin 105, thick 108-110.
  const int thin = start ? left + kRepeatThick + kRepeatGap : left + kRepeatDot + kRepeatGap;
  const int dots = start ? thin + kRepeatThin + kRepeatGap : left;
  std::vector<QRect> parts = {QRect(thick, staff.TopLine(), kRepeatThick, height),
                              QRect(thin, staff.TopLine(), kRepeatThin, height)};
  for (const int space : {2, 3})
    parts.emplace_back(dots, staff.SpaceMiddle(space) - kRepeatDot / 2, kRepeatDot, kRepeatDot);
  return parts;
}

int StampRepeatSign(MarkInk& ink, const MarkStaff& staff, RepeatSign sign, int left) {
  for (const QRect& r : RepeatSignParts(staff, sign, left)) ink.Block(r.x(), r.y(), r.width(), r.height());
  return kRepeatSignWidth + kRepeatClearance;
}

QRect StampEndingPiece(MarkInk& ink, const EndingPiece& piece, int lineRow) {
  // Passes each dot on to ink but keeps a box of its own, so the result covers this piece alone
  // even when ink already holds other marks.
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  box.Row(piece.left, piece.right, lineRow);
  if (piece.beginsHere) {
    box.Column(piece.left, lineRow, lineRow + kEndingHook);
    MarkFont::StampNumber(box, std::to_string(piece.number) + ".", piece.left + 3, lineRow + 2);
  }
  if (piece.endsHere && !piece.open) StampEndingHook(box, piece.right, lineRow);
  return box.Inked();
}

void StampEndingHook(MarkInk& ink, int x, int lineRow) { ink.Column(x, lineRow, lineRow + kEndingHook); }

}  // namespace pentara

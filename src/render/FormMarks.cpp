// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/FormMarks.h"

#include <string>

#include "render/MarkFont.h"

namespace pentara {

namespace {

enum class Part { kThick, kThin, kDots };

// The parts of each sign from left to right; every part is followed by a gap.
template <class Visit>
int WalkSign(RepeatSign sign, int left, Visit visit) {
  static constexpr Part kStart[] = {Part::kThick, Part::kThin, Part::kDots};
  static constexpr Part kEnd[] = {Part::kDots, Part::kThin, Part::kThick};
  static constexpr Part kBoth[] = {Part::kDots, Part::kThin, Part::kThick, Part::kThin, Part::kDots};
  const Part* parts = sign == RepeatSign::kStart ? kStart : sign == RepeatSign::kEnd ? kEnd : kBoth;
  const int count = sign == RepeatSign::kBoth ? 5 : 3;
  int x = left;
  for (int i = 0; i < count; ++i) {
    const int width = parts[i] == Part::kThick ? kRepeatThick : parts[i] == Part::kThin ? kRepeatThin : kRepeatDot;
    visit(parts[i], x, width);
    x += width + (i + 1 < count ? kRepeatGap : 0);
  }
  return x - left + kRepeatClearance;
}

}  // namespace

int StampRepeatSign(MarkInk& ink, const MarkStaff& staff, RepeatSign sign, int left) {
  return WalkSign(sign, left, [&](Part part, int x, int width) {
    if (part == Part::kDots) {
      for (const int space : {2, 3}) ink.Block(x, staff.SpaceMiddle(space) - kRepeatDot / 2, kRepeatDot, kRepeatDot);
      return;
    }
    for (int i = 0; i < width; ++i) ink.Column(x + i, staff.TopLine(), staff.BottomLine());
  });
}

int RepeatSignWidth(RepeatSign sign) {
  return WalkSign(sign, 0, [](Part, int, int) {});
}

QRect StampEndingPiece(MarkInk& ink, const EndingPiece& piece, int lineRow) {
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  box.Row(piece.left, piece.right, lineRow);
  if (piece.beginsHere) {
    box.Column(piece.left, lineRow, lineRow + kEndingHook);
    MarkFont::StampNumber(box, std::to_string(piece.number) + ".", piece.left + 3, lineRow + 2);
  }
  if (piece.endsHere && !piece.open) box.Column(piece.right, lineRow, lineRow + kEndingHook);
  return box.Inked();
}

}  // namespace pentara

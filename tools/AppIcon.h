// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon: an eighth note on a staff, on paper in a blue frame. One
// design, laid out on a 32 x 32 grid, gives the window icon, the PNG icons of
// every size and the scalable SVG icon.
#include <QImage>
#include <QString>

namespace pentara::tools {

// The icon drawn for `size` x `size` pixels. Frame, staff lines and stem are
// snapped to whole pixels at every size, so small icons stay sharp; at 32 px
// this is the window icon.
QImage AppIconPicture(int size);

// The same design as SVG text (view box 32 x 32).
QString AppIconSvg();

}  // namespace pentara::tools

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side of a score of many pages: the scroll bar's range follows the
// number of pages, and Page Up / Page Down move the view one page.
class QScrollBar;
class QWidget;

namespace pentara {

class StaffPage;

// Gives the bar the range of the page's scroll value (the bar shows its negation:
// 0 at the top); the bar's value is not reported back while the range changes.
void SyncScrollRange(QScrollBar& bar, const StaffPage& page);

// Page Up and Page Down anywhere in the window move the view one page.
void InstallPageKeys(QWidget& window, StaffPage& page);

}  // namespace pentara

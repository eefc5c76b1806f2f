// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PlayMarker.h"

#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr int kMarkerAbove = 15;  // rows above the band top
constexpr int kMarkerBelow = 60;  // rows below the band top

// Beside the head: the column the marker takes as the glyph was drawn (with its
// accidental and stem), or from the event's own fields when the page has no record.
int MarkerColumn(const StaffPage& page, const ScoreEvent& event) {
  const int n = page.EventAt(event.EventLineTop, event.EventX);
  if (n > 0) {
    const EventStamp& stamp = page.Stamp(n);
    return stamp.noteX + (stamp.accidental.isEmpty() ? 3 : 4) + (stamp.stemDown ? 2 : 0);
  }
  int xm = event.EventX + (event.EventSharp == 1 ? 14 : 3);
  if (IsStemDownGlyph(event.EventGlyph)) xm += 2;
  return xm;
}

}  // namespace

void DrawPlayMarker(StaffPage& page, const ScoreEvent& event) {
  const int t = event.EventLineTop;
  int v = 20 - t;
  if (v > 0) v = page.ScrollValue();
  // The stack's top edge follows the value (StaffPage keeps them equal).
  // On another page the view moves there with the marker.
  page.SetScrollValue(v);

  const int xm = MarkerColumn(page, event);
  PageLayer& visible = page.Layer(3);
  for (int y = t - kMarkerAbove; y <= t + kMarkerBelow; ++y) visible.PSet(xm, y, kMarkerColor);
  page.NotifyPixelsChanged();
}

void ErasePlayMarker(StaffPage& page, const ScoreEvent& event) {
  const int t = event.EventLineTop;
  const int xm = MarkerColumn(page, event);
  const PageLayer& clean = page.Layer(1);
  PageLayer& visible = page.Layer(3);
  for (int y = t - kMarkerAbove; y <= t + kMarkerBelow; ++y) visible.PSet(xm, y, clean.Point(xm, y));
  page.NotifyPixelsChanged();
}

}  // namespace pentara

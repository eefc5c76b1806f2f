#include "render/PlayMarker.h"

#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr int kMarkerAbove = 15;  // rows above the band top
constexpr int kMarkerBelow = 60;  // rows below the band top

int MarkerColumn(const ScoreEvent& event) {
  int xm = event.EventX + (event.EventSharp == 1 ? 14 : 3);
  if (IsStemDownGlyph(event.EventGlyph)) xm += 2;
  return xm;
}

}  // namespace

void DrawPlayMarker(StaffPage& page, const ScoreEvent& event) {
  const int t = event.EventLineTop;
  int v = 20 - t;
  if (v > 0) v = page.ScrollValue();
  // Also while the page is full: the view follows playback either way.
  // The stack's top edge follows the value (StaffPage keeps them equal).
  page.SetScrollValue(v);

  if (!page.state.TakesDrawing()) return;
  const int xm = MarkerColumn(event);
  PixelLayer& visible = page.Layer(page.state.PageIndex + 2);
  for (int y = t - kMarkerAbove; y <= t + kMarkerBelow; ++y) visible.PSet(xm, y, kMarkerColor);
  page.NotifyPixelsChanged();
}

void ErasePlayMarker(StaffPage& page, const ScoreEvent& event) {
  if (!page.state.TakesDrawing()) return;
  const int t = event.EventLineTop;
  const int xm = MarkerColumn(event);
  const PixelLayer& clean = page.Layer(page.state.PageIndex);
  PixelLayer& visible = page.Layer(page.state.PageIndex + 2);
  for (int y = t - kMarkerAbove; y <= t + kMarkerBelow; ++y)
    visible.PSet(xm, y, clean.Point(xm, y));
  page.NotifyPixelsChanged();
}

}  // namespace pentara

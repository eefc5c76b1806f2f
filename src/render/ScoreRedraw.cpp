#include "render/ScoreRedraw.h"

#include "model/Flags.h"
#include "render/PageEntry.h"

namespace pentara {

namespace {

// The cursor steps of stamping (NoteStamping, RestsAndDeletion).
constexpr int kAdvancePlain = 18;  // after a note without sharp, and after a rest
constexpr int kAdvanceSharp = 22;  // after a note with a sharp
constexpr int kSharpShift = 10;    // the note glyph stands this far right of its sharp
constexpr int kLastBandTop = 830;  // no band starts below the twelfth staff's top line

}  // namespace

int FirstEventBeyondPage(const std::vector<ScoreFields>& events) {
  int cursorX = kBandStartX;
  int lineTop = kFirstLineTop;
  int advance = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    const ScoreFields& f = events[i];
    const bool rest = f[0] == 0;
    const bool wraps = cursorX + advance > StaffPage::kWrapLimit;
    // Entry tests the page before each note; rests are never refused.
    if (!rest && wraps && lineTop + StaffPage::kBandHeight > kLastBandTop) return static_cast<int>(i);
    cursorX += advance;
    if (wraps) {
      cursorX = kBandStartX;
      lineTop += StaffPage::kBandHeight;
    }
    if (!rest && f[2] == 1) {
      cursorX += kSharpShift;
      advance = kAdvanceSharp;
    } else {
      advance = kAdvancePlain;
    }
  }
  return -1;
}

bool RedrawScore(StaffPage& page, ScoreEventStore& store, EntryState& entry, GlyphBuffers& glyphs,
                 const QImage& staffPicture, GlyphCache& glyphCache, int /*firstChanged*/) {
  std::vector<ScoreFields> events;
  events.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    events.push_back({e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph});
  }

  // One notice to the view when the page is done, rather than one per glyph.
  auto notify = std::move(page.onPixelsChanged);
  page.onPixelsChanged = nullptr;

  PageState& s = page.state;
  s.CursorX = kBandStartX;
  s.LineTop = kFirstLineTop;
  s.PageIndex = kDrawingPageIndex;
  s.Advance = 0;
  s.PageFull = kFlagOff;
  s.NewPagePending = kFlagOff;
  page.PreparePageLayers(staffPicture);
  store.ClearEvents();
  PrimeStartArea(page, store, glyphs, entry);

  const int beyond = FirstEventBeyondPage(events);
  const auto fitting = beyond < 0 ? events.end() : events.begin() + beyond;
  const std::vector<ScoreFields> onPage(events.begin(), fitting);
  int drawn = DrawScoreEvents(page, store, entry, glyphs, onPage, glyphCache);
  bool complete = drawn == static_cast<int>(onPage.size());
  if (complete && beyond >= 0) {
    // The note that overflows finds the page full, as in entry; it and the events
    // after it are recorded without being drawn.
    s.PageIndex = kFullPageIndex;
    s.PageFull = kFlagOn;
    const std::vector<ScoreFields> rest(fitting, events.end());
    const int recorded = DrawScoreEvents(page, store, entry, glyphs, rest, glyphCache);
    drawn += recorded;
    complete = recorded == static_cast<int>(rest.size());
  }
  // No event is lost when a glyph is missing: the rest stays in the store.
  for (size_t i = static_cast<size_t>(drawn); i < events.size(); ++i) {
    const ScoreFields& f = events[i];
    store.AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5]);
  }

  page.onPixelsChanged = std::move(notify);
  page.NotifyPixelsChanged();
  return complete;
}

}  // namespace pentara

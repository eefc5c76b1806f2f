// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RhythmEntry.h"

#include <QCoreApplication>

#include "app/Editor.h"
#include "app/ScoreDocument.h"
#include "edit/ScoreEditCommand.h"
#include "model/MusicTables.h"
#include "model/PreviewVelocity.h"
#include "model/Spelling.h"
#include "platform/Platform.h"

namespace pentara {

namespace {

// Applies dot, tie, triplet and respelling to the selected event, or keeps them as toggles for the
// next entry. The toggle methods try ChangeSelected first and flip toggles_ through SetToggles
// only when it finds no selected event. Entry at the end builds its events from the toggles and
// pushes them as one command, then scrolls, previews the note and drops the tie toggle.
constexpr int kViewMargin = 15;  // rows above a band top that count as its view

}  // namespace

RhythmEntry::RhythmEntry(Editor& editor, ScoreDocument& document, Platform& platform)
    : editor_(editor), document_(document), platform_(platform) {}

void RhythmEntry::SetToggles(const RhythmToggles& toggles) {
  if (toggles == toggles_) return;
  toggles_ = toggles;
  if (onTogglesChanged) onTogglesChanged();
}

// True means that a selected event took the request, even when nothing changed or the push failed,
// so the callers leave the toggles alone. A tie asked of a selected rest therefore changes neither
// the rest nor the toggle.
bool RhythmEntry::ChangeSelected(const std::function<bool(EventExtras&, bool rest)>& change, const char* what) {
  ScoreEventStore& store = document_.Store();
  const int i = document_.Selection().Index();
  if (i < 1 || i > store.EventCount()) return false;
  ScoreFields fields = FieldsOf(store[i]);
  if (!change(fields.extras, IsRestFields(fields))) return true;
  // Equal fields push nothing, which keeps empty steps off the undo stack.
  if (fields == FieldsOf(store[i])) return true;
  const Status pushed = document_.Push(ChangeEventCommand(document_.Context(), i, fields, QString::fromUtf8(what)));
  if (!pushed) platform_.ShowNotice(pushed.reason());
  return true;
}

void RhythmEntry::ToggleDot() {
  if (ChangeSelected(
          [](EventExtras& x, bool) {
            // Any number of dots goes to 0 at once: 2 becomes 0, not 1.
            x.dots = x.dots > 0 ? 0 : 1;
            return true;
          },
          "punto"))
    return;
  RhythmToggles t = toggles_;
  t.dot = !t.dot;
  SetToggles(t);
}

void RhythmEntry::ToggleTie() {
  if (ChangeSelected(
          [](EventExtras& x, bool rest) {
            if (rest) return false;  // a rest has nothing to tie
            x.tieToNext = !x.tieToNext;
            return true;
          },
          "legatura"))
    return;
  RhythmToggles t = toggles_;
  t.tie = !t.tie;
  SetToggles(t);
}

void RhythmEntry::ToggleTriplet() {
  if (ChangeSelected(
          [](EventExtras& x, bool) {
            // Only 3 switches off; another tuplet, say 5, becomes 3 first.
            x.tuplet = x.tuplet == 3 ? 0 : 3;
            return true;
          },
          "terzina"))
    return;
  RhythmToggles t = toggles_;
  t.triplet = !t.triplet;
  SetToggles(t);
}

void RhythmEntry::Respell(int direction) {
  ChangeSelected(
      [&](EventExtras& x, bool rest) {
        if (rest) return false;
        const int key = document_.Store()[document_.Selection().Index()].EventKey;
        const int alter = NextSpelling(key, WrittenAlter(key, x), direction);
        // The default spelling is stored as none, so that the file stays as before.
        x.spelled = alter != UnspelledAlter(key);
        // With the default spelling alter goes back to 0, so that the fields hold no trace of the
        // accidentals passed on the way.
        x.alter = static_cast<int8_t>(x.spelled ? alter : 0);
        return true;
      },
      "enarmonia");
}

EventExtras RhythmEntry::InsertedExtras(int key) const {
  EventExtras extras;
  extras.dots = toggles_.dot ? 1 : 0;
  extras.tuplet = toggles_.triplet ? 3 : 0;
  if (key != 0) {
    extras.tieToNext = toggles_.tie;
    SpellByKey(extras, key, document_.Properties().keyFifths);
  }
  return extras;
}

bool RhythmEntry::EnterNoteAtEnd(int key, int duration) {
  if (!IsValidKey(key)) return false;
  return EnterAtEnd(key, duration);
}

bool RhythmEntry::EnterRestAtEnd(int duration) { return EnterAtEnd(0, duration); }

bool RhythmEntry::EnterAtEnd(int key, int duration) {
  const EventList events = EventsOf(document_.Store());
  const EventList entered = EnteredEvents(key, duration, toggles_, events, document_.Properties());
  // This returns before the push, so the plain path finds the score untouched.
  if (entered.size() == 1 && entered.front().extras.IsDefault()) return false;
  // Counted before the push: with 5 events the new ones go in at 6.
  const int n = static_cast<int>(events.size());
  const QString text = key == 0 ? QCoreApplication::translate("RhythmEntry", "inserimento pausa")
                                : QCoreApplication::translate("RhythmEntry", "inserimento nota");
  auto command = std::make_unique<ScoreEditCommand>(document_.Context(), text, EventSplice{n + 1, {}, entered}, 0, 0);
  const Status pushed = document_.Push(std::move(command));
  if (!pushed) {
    // The refusal has been shown, so true keeps the caller from trying the plain path as well.
    platform_.ShowNotice(pushed.reason());
    return true;
  }
  ScrollToLastEvent();
  if (key != 0) {
    // The preview sounds the value as entered, dotted or in a triplet, even where
    // the bar split it into tied pieces.
    EventExtras sounded = InsertedExtras(key);
    sounded.tieToNext = false;
    const ScoreEventStore& store = document_.Store();
    editor_.Player().Preview(key, duration, sounded, store.Properties.MsPerQuarter(),
                             PreviewVelocity(EventSequence(store), store.Properties, n));
  }
  // Reached only after a successful push. A rest leaves the tie on for the note that follows it.
  if (toggles_.tie && key != 0) {
    RhythmToggles t = toggles_;
    t.tie = false;
    SetToggles(t);
  }
  return true;
}

void RhythmEntry::ScrollToLastEvent() {
  const ScoreEventStore& store = document_.Store();
  if (store.EventCount() == 0) return;
  StaffPage& page = editor_.Page();
  const int top = store[store.EventCount()].EventLineTop;
  const int offset = page.ScrollOffset();
  // Scrolls only if the band or its margin leaves the frame: with offset 100, a top of 110 gives
  // 95 and scrolls.
  if (top - kViewMargin < offset || top + StaffPage::kBandHeight > offset + StaffPage::kFrameHeight)
    page.ScrollToLine(top);
}

}  // namespace pentara

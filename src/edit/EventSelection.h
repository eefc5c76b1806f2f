// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The event the user has selected on the page: an index into the score
// (1..EventCount), or 0 when nothing is selected. A passage is selected from an
// anchor, the event selected first, to the index, the end that Shift moves.
#include <algorithm>

namespace pentara {

class EventSelection {
 public:
  int Index() const { return index_; }
  bool IsEmpty() const { return index_ == 0; }
  void Clear() { index_ = anchor_ = 0; }
  // Selects event `index` alone; an index outside 1..count clears the selection.
  void Select(int index, int count) { index_ = anchor_ = (index >= 1 && index <= count) ? index : 0; }

  // The passage: events First()..Last(); both 0 when nothing is selected.
  int First() const { return std::min(Anchor(), index_); }
  int Last() const { return std::max(Anchor(), index_); }
  int Count() const { return index_ == 0 ? 0 : Last() - First() + 1; }
  bool IsPassage() const { return Count() > 1; }
  // Shift+click and Shift+Left/Right: from the anchor to `index`; without a
  // selection `index` alone.
  void ExtendTo(int index, int count) {
    if (index < 1 || index > count) return;
    if (index_ == 0 || Anchor() > count) anchor_ = index;
    // After Left or Right the event they moved to is the anchor.
    if (anchor_ == 0) anchor_ = index_;
    index_ = index;
  }
  void ExtendPrevious(int count) {
    if (index_ == 0) {
      Select(count, count);
    } else if (index_ > 1) {
      ExtendTo(std::min(index_, count + 1) - 1, count);
    }
  }
  void ExtendNext(int count) {
    if (index_ != 0 && index_ < count) ExtendTo(index_ + 1, count);
  }
  // Events first..last (clamped to the score), the index at `last`.
  void SelectRange(int first, int last, int count) {
    first = std::max(first, 1);
    last = std::min(last, count);
    if (first > last) {
      Clear();
      return;
    }
    anchor_ = first;
    index_ = last;
  }
  void SelectAll(int count) { SelectRange(1, count, count); }
  // Left and Right: the previous and next event; without a selection Left takes
  // the last event. At the ends the selection stays.
  void MovePrevious(int count);
  void MoveNext(int count);
  void MoveFirst(int count) { Select(1, count); }
  void MoveLast(int count) { Select(count, count); }

 private:
  int Anchor() const { return anchor_ == 0 ? index_ : anchor_; }

  int index_ = 0;
  int anchor_ = 0;
};

inline void EventSelection::MovePrevious(int count) {
  anchor_ = 0;
  if (count <= 0) {
    index_ = 0;
    return;
  }
  if (index_ == 0 || index_ > count) {
    index_ = count;
    return;
  }
  if (index_ > 1) --index_;
}

inline void EventSelection::MoveNext(int count) {
  anchor_ = 0;
  if (index_ == 0) return;
  if (index_ > count) {
    index_ = count;
    return;
  }
  if (index_ < count) ++index_;
}

}  // namespace pentara

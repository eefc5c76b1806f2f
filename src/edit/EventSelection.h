// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The event the user has selected on the page: an index into the score
// (1..EventCount), or 0 when nothing is selected.
namespace pentara {

class EventSelection {
 public:
  int Index() const { return index_; }
  bool IsEmpty() const { return index_ == 0; }
  void Clear() { index_ = 0; }
  // Selects event `index`; an index outside 1..count clears the selection.
  void Select(int index, int count) { index_ = (index >= 1 && index <= count) ? index : 0; }
  // Left and Right: the previous and next event; without a selection Left takes
  // the last event. At the ends the selection stays.
  void MovePrevious(int count);
  void MoveNext(int count);
  void MoveFirst(int count) { Select(1, count); }
  void MoveLast(int count) { Select(count, count); }

 private:
  int index_ = 0;
};

inline void EventSelection::MovePrevious(int count) {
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
  if (index_ == 0) return;
  if (index_ > count) {
    index_ = count;
    return;
  }
  if (index_ < count) ++index_;
}

}  // namespace pentara

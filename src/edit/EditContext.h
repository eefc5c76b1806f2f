// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editing commands work on: the event store, the selection and the file
// the score belongs to, and whom to tell when they change.
#include <QString>
#include <functional>

#include "edit/EventSelection.h"
#include "model/ScoreEventStore.h"

namespace pentara {

struct EditContext {
  EditContext(ScoreEventStore& s, EventSelection& sel) : store(s), selection(sel) {}

  ScoreEventStore& store;
  EventSelection& selection;
  // The file the score was opened from or saved to last; empty for a new score.
  QString documentPath;

  // Called right before a command changes the events.
  std::function<void()> onBeforeChange;
  // Called after a command has changed the events from index `first` on (1-based;
  // one past the last event when only events at the end were removed). The page
  // is redrawn from the store; the selection is already in its new place.
  std::function<void(int first)> onEventsChanged;
  // Called when documentPath changes.
  std::function<void()> onDocumentPathChanged;

  void SetDocumentPath(const QString& path) {
    if (path == documentPath) return;
    documentPath = path;
    if (onDocumentPathChanged) onDocumentPathChanged();
  }
};

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScoreDocument.h"

#include <QCoreApplication>
#include <functional>

#include "edit/EventList.h"
#include "edit/ScoreEditCommand.h"
#include "model/Flags.h"

namespace pentara {

namespace {

// The score-wide properties before and after one change, applied by the
// document's own function.
class SetPropertiesCommand : public QUndoCommand {
 public:
  using Apply = std::function<void(const ScoreProperties&)>;
  SetPropertiesCommand(Apply apply, ScoreProperties before, ScoreProperties after)
      : QUndoCommand(QCoreApplication::translate("ScoreDocument", "proprietà")),
        apply_(std::move(apply)),
        before_(std::move(before)),
        after_(std::move(after)) {}
  void undo() override { apply_(before_); }
  void redo() override { apply_(after_); }

 private:
  Apply apply_;
  ScoreProperties before_;
  ScoreProperties after_;
};

}  // namespace

QString ScoreFullText() {
  return QCoreApplication::translate("ScoreDocument",
                                     "Partitura completa: una partitura contiene al massimo %1 eventi.")
      .arg(ScoreEventStore::kCapacity);
}

ScoreDocument::ScoreDocument() : context_(store_, selection_) {
  context_.onBeforeChange = [this] { emit AboutToChange(); };
  context_.onEventsChanged = [this](int first) { emit EventsChanged(first); };
  context_.onDocumentPathChanged = [this] { emit StateChanged(); };
  QObject::connect(&stack_, &QUndoStack::indexChanged, this, [this](int) { SyncModified(); });
  QObject::connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool) { SyncModified(); });
}

// The undo stack clears itself as it goes, which is no change of the score.
ScoreDocument::~ScoreDocument() { stack_.disconnect(this); }

bool ScoreDocument::IsModified() const { return IsOn(store_.Modified); }

// Unsaved changes follow the undo stack: back at the state last saved (or opened,
// or made new) there are none. An emptied score has nothing to save either.
void ScoreDocument::SyncModified() {
  store_.Modified = (stack_.isClean() || store_.EventCount() == 0) ? kFlagOff : kFlagOn;
  emit StateChanged();
}

Status ScoreDocument::Push(std::unique_ptr<ScoreEditCommand> command) {
  const EventList result = command->ResultFrom(EventsOf(store_));
  if (static_cast<int>(result.size()) > ScoreEventStore::kCapacity) return Fail(ScoreFullText());
  command->KeepSelectionBefore(selection_);
  stack_.push(command.release());
  return {};
}

void ScoreDocument::Record(std::unique_ptr<ScoreEditCommand> command) {
  command->SetAlreadyApplied();
  stack_.push(command.release());
}

void ScoreDocument::Undo() {
  if (stack_.canUndo()) stack_.undo();
}

void ScoreDocument::Redo() {
  if (stack_.canRedo()) stack_.redo();
}

void ScoreDocument::SetProperties(const ScoreProperties& properties) {
  if (properties == store_.Properties) return;
  stack_.push(std::make_unique<SetPropertiesCommand>([this](const ScoreProperties& p) { ApplyProperties(p); },
                                                     store_.Properties, properties)
                  .release());
}

void ScoreDocument::ApplyProperties(const ScoreProperties& properties) {
  emit AboutToChange();
  store_.Properties = properties;
  emit PropertiesChanged();
}

void ScoreDocument::MarkSaved(const QString& path) {
  context_.SetDocumentPath(path);
  stack_.setClean();
  SyncModified();
}

void ScoreDocument::MarkReplaced(std::unique_ptr<ScoreEditCommand> command, const QString& path, bool asSaved) {
  Record(std::move(command));
  context_.SetDocumentPath(path);
  if (asSaved) {
    stack_.setClean();
  } else {
    stack_.resetClean();  // no state of the stack is saved anywhere
  }
  SyncModified();
}

}  // namespace pentara

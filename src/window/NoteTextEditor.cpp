// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/NoteTextEditor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/EditController.h"
#include "app/Editor.h"

namespace pentara {

// Runs a popup line that writes text onto one note after another. Start begins the entry and
// ShowNote loads the current note into the line; the event filter on the line then turns the
// ending keys into Commit calls. Commit stores the text through entry_, which holds the position
// in the score, and then shows the next note, closes, or stays with the reason for a refusal. The
// popup deletes itself on closing, so it has to be created with new.
NoteTextEditor::NoteTextEditor(Editor& editor, NoteText kind, QWidget* page)
    : QFrame(page, Qt::Popup), editor_(editor), entry_(editor.Document(), kind), page_(page) {
  setObjectName(kind == NoteText::kChord ? QStringLiteral("chordEntry") : QStringLiteral("lyricEntry"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  caption_ = new QLabel(this);
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("noteText"));
  line_->setMinimumWidth(180);
  caption_->setBuddy(line_);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("noteTextProblem"));
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->hide();
  layout->addWidget(caption_);
  layout->addWidget(line_);
  layout->addWidget(problem_);
  line_->installEventFilter(this);
}

bool NoteTextEditor::Start() {
  if (!entry_.Begin()) {
    close();
    return false;
  }
  ShowNote();
  show();
  line_->setFocus();
  return true;
}

// Called before the first show() and after each advance, so the caption, the text and the
// selection mark in the score stay on the same note.
void NoteTextEditor::ShowNote() {
  const QString what = entry_.Kind() == NoteText::kChord
                           ? QCoreApplication::translate("NoteTextEditor", "Sigla d'accordo, nota %1:")
                           : QCoreApplication::translate("NoteTextEditor", "Testo, nota %1:");
  caption_->setText(what.arg(entry_.Event()));
  line_->setAccessibleName(caption_->text());
  line_->setText(entry_.CurrentText());
  // With the old text selected, typing replaces it, while a key that commits at once stores it
  // again.
  line_->selectAll();
  problem_->hide();
  editor_.Edits().RefreshSelectionMark();
  // The size has to be settled before the move, which uses height(). On a page 600 high, a popup
  // 60 high gets its top at 600 - 60 - 8 = 532.
  adjustSize();
  const QPoint corner = page_->mapToGlobal(QPoint(8, page_->height() - height() - 8));
  move(corner);
}

// `end` counts only when advancing; CommitHere takes just the text. On a refusal the line keeps
// its text and the entry is not shown anew, so the user can correct it.
bool NoteTextEditor::Commit(SyllableEnd end, bool advance) {
  const Status put = advance ? entry_.Commit(line_->text(), end) : entry_.CommitHere(line_->text());
  if (!put) {
    problem_->setText(put.reason());
    problem_->show();
    line_->setAccessibleDescription(put.reason());
    adjustSize();
    return false;
  }
  line_->setAccessibleDescription(QString());
  // The entry can end with a commit, and then there is no note left to show.
  if (!entry_.IsActive()) {
    close();
    return true;
  }
  if (advance) ShowNote();
  return true;
}

bool NoteTextEditor::eventFilter(QObject* watched, QEvent* event) {
  // Returning true below keeps a key out of the line; returning false lets it be typed.
  if (watched != line_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool lyric = entry_.Kind() == NoteText::kLyric;
  switch (key->key()) {
    case Qt::Key_Space:
      Commit(SyllableEnd::kWord, true);
      return true;
    case Qt::Key_Minus:
      // In a chord symbol "-" and "_" are ordinary characters and go into the line.
      if (!lyric) return false;
      Commit(SyllableEnd::kHyphen, true);
      return true;
    case Qt::Key_Underscore:
      if (!lyric) return false;
      Commit(SyllableEnd::kExtend, true);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A refused text keeps the popup open here, unlike with Esc.
      if (Commit(SyllableEnd::kWord, false)) close();
      return true;
    case Qt::Key_Escape:
      // Ends; a chord symbol that cannot be read is dropped.
      static_cast<void>(Commit(SyllableEnd::kWord, false));
      close();
      return true;
    default:
      return false;
  }
}

void OpenNoteTextEditor(Editor& editor, NoteText kind, QWidget* page) {
  // ShowNote places the popup by the page, so a null page cannot be used.
  if (QApplication::activePopupWidget() || !page) return;
  auto* popup = new NoteTextEditor(editor, kind, page);
  popup->Start();
}

}  // namespace pentara

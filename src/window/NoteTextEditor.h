// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small line that chord symbols (Ctrl+K) and lyric syllables (Ctrl+L) are
// typed into, over the page, as the selection goes from note to note. Space
// puts the text on the note and goes to the next one; for a syllable "-" goes
// on to the next syllable of the word and "_" holds it over the next note.
// Enter and Esc put the text on the note and end. A chord symbol that cannot
// be read stays in the line with the reason beneath it.
#include <QFrame>

#include "app/MarkTextEntry.h"

class QLabel;
class QLineEdit;

namespace pentara {

class Editor;

class NoteTextEditor : public QFrame {
 public:
  // A popup of `page`; it deletes itself when entry ends.
  NoteTextEditor(Editor& editor, NoteText kind, QWidget* page);

  // Opens at the selected note; false (and closed) when the score has no note.
  bool Start();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Puts the typed text on the note; false when it was refused.
  bool Commit(SyllableEnd end, bool advance);
  void ShowNote();

  Editor& editor_;
  MarkTextEntry entry_;
  QWidget* page_;
  QLabel* caption_;
  QLineEdit* line_;
  QLabel* problem_;
};

// Opens the editor of `kind` at the selection (does nothing while a popup is open).
void OpenNoteTextEditor(Editor& editor, NoteText kind, QWidget* page);

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing the texts of the notes: chord symbols (Ctrl+K) and lyric syllables
// (Ctrl+L). Entry starts on the selected note and goes from note to note: each
// text typed is one undoable command on the document, and the selection moves
// on to the note the next text belongs to.
#include <QString>

#include "edit/MarkToggles.h"
#include "model/Result.h"

namespace pentara {

class ScoreDocument;

enum class NoteText { kChord, kLyric };

class MarkTextEntry {
 public:
  MarkTextEntry(ScoreDocument& document, NoteText kind) : document_(document), kind_(kind) {}

  NoteText Kind() const { return kind_; }
  // Starts at the selected note, the first note after a selected rest, or the
  // first note of a score without a selection; false when there is none.
  bool Begin();
  bool IsActive() const { return event_ != 0; }
  // The note being typed at (1-based); 0 when entry has ended.
  int Event() const { return event_; }
  // What that note carries now (to edit it rather than type it afresh).
  QString CurrentText() const;
  // Puts `text` (trimmed; empty takes the text off) on the note and moves on to
  // the next note; entry ends after the last one. A chord symbol that cannot be
  // read is refused with the reason, changing nothing. `end` is how a syllable
  // ends (a chord symbol ignores it); a syllable passed over with Space as it
  // was keeps its place in the word.
  Status Commit(const QString& text, SyllableEnd end = SyllableEnd::kWord);
  // Puts the text on the note and stays there (Enter and Esc, before ending).
  Status CommitHere(const QString& text);
  void End() { event_ = 0; }

 private:
  Status Put(const QString& text, SyllableEnd end, bool advance);

  ScoreDocument& document_;
  NoteText kind_;
  int event_ = 0;
};

}  // namespace pentara

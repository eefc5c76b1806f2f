// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MarkTextEntry.h"

#include <QCoreApplication>
#include <memory>

#include "app/ScoreDocument.h"
#include "edit/ChordSymbol.h"
#include "edit/ScoreEditCommand.h"

namespace pentara {

// Entry is left inactive, and the selection untouched, when no note is found.
bool MarkTextEntry::Begin() {
  const EventList events = EventsOf(document_.Store());
  const int selected = document_.Selection().First();
  int at = selected >= 1 ? selected : 1;
  // The range test comes first so that an empty score, where `at` is 1 and the size 0, is never
  // indexed. A rest at 3 followed by a note at 4 starts entry at 4.
  if (at > static_cast<int>(events.size()) || IsRestFields(events[static_cast<size_t>(at - 1)]))
    at = NextNoteAfter(events, at);
  event_ = at;
  if (event_ != 0) document_.Selection().Select(event_, document_.Store().EventCount());
  return event_ != 0;
}

QString MarkTextEntry::CurrentText() const {
  // `event_` is kept between calls while the score can change, so it is checked against the
  // current count each time.
  if (event_ < 1 || event_ > document_.Store().EventCount()) return {};
  const EventExtras& x = document_.Store()[event_].Extras;
  return QString::fromStdString(kind_ == NoteText::kChord ? x.chord : x.lyric);
}

Status MarkTextEntry::Commit(const QString& text, SyllableEnd end) { return Put(text, end, true); }

Status MarkTextEntry::CommitHere(const QString& text) { return Put(text, SyllableEnd::kWord, false); }

Status MarkTextEntry::Put(const QString& typed, SyllableEnd end, bool advance) {
  // A place that no longer exists ends the entry quietly and counts as success.
  if (event_ < 1 || event_ > document_.Store().EventCount()) {
    event_ = 0;
    return {};
  }
  const QString text = typed.trimmed();
  const EventList events = EventsOf(document_.Store());
  EventSplice splice;
  QString name;
  if (kind_ == NoteText::kChord) {
    std::string chord;
    if (!text.isEmpty()) {
      // The stored text is the parsed symbol written out again, not the typed characters. A failed
      // parse returns before any change and leaves `event_` in place, so the text can be corrected
      // on the same note.
      const Result<ChordSymbol> symbol = ParseChordSymbol(text.toStdString());
      if (!symbol)
        return Fail(QCoreApplication::translate("MarkTextEntry", "Sigla non valida: %1").arg(symbol.reason()),
                    symbol.code());
      chord = symbol.value().Text();
    }
    splice = SetChordText(events, event_, chord);
    name = QCoreApplication::translate("MarkTextEntry", "sigla d'accordo");
  } else {
    // "_" on a note under an extender only moves on: the syllable before holds
    // over it. Space past a syllable left as it was keeps its place in the word.
    const bool underExtender = text.isEmpty() && end == SyllableEnd::kExtend && CurrentText().isEmpty();
    const bool passedOver = text == CurrentText() && end == SyllableEnd::kWord;
    // In both exceptions the splice stays empty, so no undo step is made and only the move to the
    // next note happens.
    if (!underExtender && !passedOver) splice = SetLyricSyllable(events, event_, text.toStdString(), end);
    name = QCoreApplication::translate("MarkTextEntry", "testo");
  }
  const int next = advance ? NextNoteAfter(events, event_) : event_;
  const int count = document_.Store().EventCount();
  if (!splice.inserted.empty()) {
    const int selection = document_.Selection().Index();
    // After the last note `next` is 0, and the selection then stays on the note just typed.
    const Status pushed = document_.Push(std::make_unique<ScoreEditCommand>(
        document_.Context(), name, std::move(splice), selection, next != 0 ? next : event_));
    // Returning before `event_` moves keeps entry on the note whose text was refused.
    if (!pushed) return pushed;
  } else if (next != 0) {
    // Without a command to carry the selection, it is moved directly.
    document_.Selection().Select(next, count);
  }
  // A `next` of 0 makes IsActive() false, which is how entry ends after the last note.
  if (advance) event_ = next;
  return {};
}

}  // namespace pentara

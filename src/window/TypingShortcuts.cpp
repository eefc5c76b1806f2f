// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TypingShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "edit/KeyboardMap.h"
#include "window/ShortcutSheet.h"

namespace pentara {

namespace {

// Turns the bindings of the keyboard map into actions that describe them, for the sheet of
// shortcuts to find among the window's actions. Each binding gets a group and a text, is dropped
// if it has no text, is not worth listing or is already shown by an action, and is otherwise
// merged with the bindings of the same text into one action. The menus must be built before
// AddTypingShortcuts runs, since only the actions that exist under the window at that moment count
// as shown.
struct Described {
  QString group;
  QString text;
};

// The row of the sheet for a key's meaning; keys that a menu item already shows
// are listed at that item instead.
Described Describe(const KeyIntent& intent) {  // NOLINT(readability-function-size)
  // The texts are translated at the time of the call and stored in the actions as plain strings,
  // so the translators must be installed before, and a later change of language does not reach
  // them.
  const QString entry = QCoreApplication::translate("TypingShortcuts", "Inserimento");
  const QString values = QCoreApplication::translate("TypingShortcuts", "Valori");
  const QString editing = QCoreApplication::translate("TypingShortcuts", "Modifica");
  const QString playback = QCoreApplication::translate("TypingShortcuts", "Ascolto");
  const QString file = QCoreApplication::translate("TypingShortcuts", "File");
  // The text decides the row: AddTypingShortcuts merges bindings by text alone, so two cases that
  // share a text share a row, under the group of whichever binding comes first in the map.
  switch (intent.action) {
    case KeyAction::NewScore:
      return {file, QCoreApplication::translate("TypingShortcuts", "Nuovo")};
    case KeyAction::OpenScore:
      return {file, QCoreApplication::translate("TypingShortcuts", "Apri")};
    case KeyAction::SaveScore:
      return {file, QCoreApplication::translate("TypingShortcuts", "Salva")};
    case KeyAction::SaveScoreAs:
      return {file, QCoreApplication::translate("TypingShortcuts", "Salva con nome...")};
    case KeyAction::PrintPage:
      return {file, QCoreApplication::translate("TypingShortcuts", "Stampa")};
    case KeyAction::Exit:
      return {file, QCoreApplication::translate("TypingShortcuts", "Esci")};
    case KeyAction::Undo:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Annulla")};
    case KeyAction::Redo:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Ripeti")};
    // One text for both directions, so their keys stand together on a single row.
    case KeyAction::RespellUp:
    case KeyAction::RespellDown:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Enarmonia")};
    // The letter is not part of the text, so this case yields at most four rows: inserting or
    // entering, each with or without a sharp. Inserting is tested first because it belongs to
    // another group.
    case KeyAction::Note:
      if (intent.insert)
        return {editing,
                intent.black
                    ? QCoreApplication::translate("TypingShortcuts", "Inserisci un diesis prima della selezione")
                    : QCoreApplication::translate("TypingShortcuts", "Inserisci una nota prima della selezione")};
      return {entry, intent.black
                         ? QCoreApplication::translate("TypingShortcuts", "Nota diesis per nome (Do, Re, Fa, Sol, La)")
                         : QCoreApplication::translate("TypingShortcuts", "Nota per nome (Do ... Si, la più vicina)")};
    case KeyAction::NoteValue:
      return {values, QCoreApplication::translate("TypingShortcuts", "Valore della nota (semicroma ... semibreve)")};
    case KeyAction::RestValue:
      return {values, QCoreApplication::translate("TypingShortcuts", "Valore della pausa (semicroma ... semibreve)")};
    case KeyAction::EnterRest:
      return {entry, QCoreApplication::translate("TypingShortcuts", "Inserisci Pausa")};
    case KeyAction::DeleteBackward:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Cancella nota")};
    case KeyAction::DeleteForward:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Cancella la nota selezionata")};
    case KeyAction::ClearSelection:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Togli la selezione")};
    case KeyAction::SelectPrevious:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Seleziona la nota precedente")};
    case KeyAction::SelectNext:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Seleziona la nota seguente")};
    case KeyAction::SelectFirst:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Seleziona la prima nota")};
    case KeyAction::SelectLast:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Seleziona l'ultima nota")};
    case KeyAction::SemitoneUp:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Un semitono più su")};
    case KeyAction::SemitoneDown:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Un semitono più giù")};
    case KeyAction::PlayOrStop:
      return {playback, QCoreApplication::translate("TypingShortcuts", "Ascolta / Stop")};
    case KeyAction::SelectAll:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Seleziona tutta la partitura")};
    case KeyAction::ExtendPrevious:
      return {editing,
              QCoreApplication::translate("TypingShortcuts", "Estendi la selezione a sinistra (anche Shift+clic)")};
    case KeyAction::ExtendNext:
      return {editing,
              QCoreApplication::translate("TypingShortcuts", "Estendi la selezione a destra (anche Shift+clic)")};
    case KeyAction::Copy:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Copia la selezione")};
    case KeyAction::Cut:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Taglia la selezione")};
    case KeyAction::Paste:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Incolla prima della selezione (o alla fine)")};
    case KeyAction::ToggleInsert:
      return {entry,
              QCoreApplication::translate("TypingShortcuts", "Modo inserimento: le note vanno prima della selezione")};
    case KeyAction::OctaveUp:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Un'ottava più su")};
    case KeyAction::OctaveDown:
      return {editing, QCoreApplication::translate("TypingShortcuts", "Un'ottava più giù")};
    case KeyAction::ToggleDot:
      return {values, QCoreApplication::translate("TypingShortcuts", "Punto (la nota selezionata o le prossime)")};
    case KeyAction::ToggleTie:
      return {values, QCoreApplication::translate("TypingShortcuts", "Legatura alla nota seguente")};
    case KeyAction::ToggleTriplet:
      return {values, QCoreApplication::translate("TypingShortcuts", "Terzina (la nota selezionata o le prossime)")};
    // An empty text means "not listed" to AddTypingShortcuts. A KeyAction without a case above
    // ends here and is silently left out of the sheet.
    default:
      return {};
  }
}

// The shifted characters of Shift+digit on other layouts repeat Shift+1..5.
bool IsLayoutVariant(const KeyBinding& binding) {
  // Qt::Key_0 to Qt::Key_9 are consecutive, so the two comparisons keep exactly the digits.
  // Qt::Key_Exclam (0x21), for example, lies below Qt::Key_0 (0x30) and counts as a variant, but
  // only when it is bound to a rest value.
  return binding.intent.action == KeyAction::RestValue && (binding.key < Qt::Key_0 || binding.key > Qt::Key_9);
}

// A sharp of a letter that has none (Shift+E, Shift+B) enters nothing.
bool DoesNothing(const KeyBinding& binding) {
  // A result of 0 from KeyForLetter is taken to mean that the letter has no such key. The insert
  // flag is not looked at, so inserting bindings are filtered in the same way.
  return binding.intent.action == KeyAction::Note && KeyForLetter(binding.intent.value, binding.intent.black, 0) == 0;
}

}  // namespace

// Does not ask Describe, so it can be true for a binding that has no text; AddTypingShortcuts
// tests both.
bool ListedAsTyping(const KeyBinding& binding) { return !IsLayoutVariant(binding) && !DoesNothing(binding); }

namespace {

// The keys that the window's actions show already (the menus' items).
QList<QKeySequence> KeysOfActions(const QMainWindow& window) {
  // findChildren searches the whole tree below the window, so actions owned by nested menus are
  // found too. All shortcuts of an action are taken, not just its first.
  QList<QKeySequence> keys;
  for (const QAction* action : window.findChildren<QAction*>()) keys << action->shortcuts();
  return keys;
}

}  // namespace

void AddTypingShortcuts(QMainWindow& window) {
  // One action per row, its keys in the order of the map.
  std::vector<std::pair<Described, QList<QKeySequence>>> rows;
  // Holds indices into rows, which stay valid when the vector grows, where pointers would not. The
  // vector keeps the order of the map of keys; this one is sorted by text and serves only for
  // lookup.
  std::map<QString, size_t> rowOfText;
  // Taken once, before any action is added here. A second call would find the actions of the first
  // among the window's children and add nothing for their keys.
  const QList<QKeySequence> shown = KeysOfActions(window);
  for (const KeyBinding& binding : KeyBindings()) {
    const Described described = Describe(binding.intent);
    if (described.text.isEmpty() || !ListedAsTyping(binding)) continue;
    // The test is made for each key, not for each meaning: if a menu item shows one of two keys
    // bound to the same intent, the other still gets a row here.
    if (shown.contains(QKeySequence(binding.modifiers | binding.key))) continue;
    const auto found = rowOfText.find(described.text);
    // rows.size() stands for "no row yet". With three rows and a new text, row is 3, the push_back
    // below makes rows[3] exist, and the key is then added to it; a text already known gives an
    // index below the size.
    const size_t row = found != rowOfText.end() ? found->second : rows.size();
    if (row == rows.size()) {
      rows.push_back({described, {}});
      rowOfText[described.text] = row;
    }
    rows[row].second << QKeySequence(binding.modifiers | binding.key);
  }
  // A second pass, because setShortcuts replaces the whole list and so needs every key of the row
  // gathered first.
  for (const auto& [described, keys] : rows) {
    // The window as parent owns the action and lets findChildren reach it; being a child does not
    // add it to the window's own list of actions.
    auto* action = new QAction(described.text, &window);
    // Built from the translated text, so the name is unique among these rows but changes with the
    // interface language.
    action->setObjectName(QStringLiteral("typing:") + described.text);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setProperty(kShortcutGroupProperty, described.group);
  }
}

}  // namespace pentara

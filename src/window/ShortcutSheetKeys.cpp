// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ShortcutSheetKeys.h"

#include <QCoreApplication>
#include <QStringList>

namespace pentara {

namespace {

// The program's word for a key, or nothing where Qt's own name is kept. Italian
// keyboards print "Home" (or only the arrow) and Italian manuals write "Home" for
// it, so the Italian word is "Home" too rather than the rarer "Inizio"; End is
// "Fine" as Qt's Italian names it; the page keys are "Pag Su" and "Pag Giù", the
// words of the Italian keyboard layouts, instead of Qt's arrows.
QString OwnKeyName(Qt::Key key) {
  switch (key) {
    case Qt::Key_Home:
      return QCoreApplication::translate("ShortcutSheet", "Home", "the Home key");
    case Qt::Key_End:
      return QCoreApplication::translate("ShortcutSheet", "Fine", "the End key");
    case Qt::Key_PageUp:
      return QCoreApplication::translate("ShortcutSheet", "Pag Su", "the Page Up key");
    case Qt::Key_PageDown:
      return QCoreApplication::translate("ShortcutSheet", "Pag Giù", "the Page Down key");
    default:
      return {};
  }
}

QString CombinationText(QKeyCombination combination) {
  const QString whole = QKeySequence(combination).toString(QKeySequence::NativeText);
  const QString own = OwnKeyName(combination.key());
  if (own.isEmpty()) return whole;
  // The modifiers as Qt writes them ("Ctrl+"), then the key's own word.
  const QString qtName = QKeySequence(combination.key()).toString(QKeySequence::NativeText);
  if (!whole.endsWith(qtName)) return whole;
  return whole.left(whole.size() - qtName.size()) + own;
}

}  // namespace

QString ShortcutKeyText(const QKeySequence& keys) {
  QStringList parts;
  for (int i = 0; i < keys.count(); ++i) parts << CombinationText(keys[i]);
  return parts.join(QStringLiteral(", "));
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AbcTuneDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "interchange/AbcFileImport.h"

namespace pentara {

// Shows a modal dialog and maps the chosen row back to an index. The widgets are children of the
// dialog on the stack and go away with it.
std::optional<std::size_t> AskAbcTune(QWidget* parent, const std::vector<AbcTuneEntry>& tunes) {
  // With nothing to choose from, no dialog appears and the result is the same as for a cancel.
  if (tunes.empty()) return std::nullopt;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("abcTuneDialog"));
  dialog.setWindowTitle(QDialog::tr("Scegli il brano"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(
      QDialog::tr("Il file contiene %n brani. Quale aprire?", nullptr, static_cast<int>(tunes.size())), &dialog);
  layout->addWidget(label);

  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("abcTuneList"));
  list->setAccessibleName(QDialog::tr("Brani del file"));
  label->setBuddy(list);
  // Rows are added in the order of the tunes and not sorted, so a row number is also the index
  // into them.
  for (const AbcTuneEntry& tune : tunes) list->addItem(AbcTuneLabel(tune));
  list->setCurrentRow(0);
  layout->addWidget(list);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // A double click or Enter on a tune opens it.
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  list->setFocus();

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int row = list->currentRow();
  // currentRow() is -1 when no row is current, which must not be cast to an unsigned index.
  if (row < 0 || static_cast<std::size_t>(row) >= tunes.size()) return std::nullopt;
  return static_cast<std::size_t>(row);
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/ListChoiceDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace pentara {

// Builds a modal dialog around a table, runs it and turns the row left current into an index.
// Items are added in the order of request.rows and are not sorted, so the table's index is also
// the index into the request. The dialog lives on the stack and owns its widgets, which is why the
// row is read before the function returns.
std::optional<int> RunListChoiceDialog(QWidget* parent, const ListChoiceRequest& request) {
  // Must come before the clamp below: with no rows its upper bound would be -1, under the lower
  // bound, which std::clamp does not allow.
  if (request.rows.empty()) return std::nullopt;
  QDialog dialog(parent);
  dialog.setWindowTitle(request.title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(request.text, &dialog);
  text->setWordWrap(true);
  layout->addWidget(text);

  auto* table = new QTreeWidget(&dialog);
  table->setRootIsDecorated(false);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setHeaderLabels(request.columns);
  table->setAccessibleName(request.title);
  text->setBuddy(table);
  for (const QStringList& row : request.rows) table->addTopLevelItem(new QTreeWidgetItem(row));
  for (int c = 0; c < table->columnCount(); ++c) table->resizeColumnToContents(c);
  // Brings an out-of-range preselection to the nearest row: with 3 rows, 7 becomes 2 and -1
  // becomes 0.
  const int first = std::clamp(request.preselected, 0, static_cast<int>(request.rows.size()) - 1);
  table->setCurrentItem(table->topLevelItem(first));
  layout->addWidget(table);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("ListChoiceDialog", "Annulla"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Activating a row, by double click or Enter for instance, accepts the dialog just as OK does.
  QObject::connect(table, &QTreeWidget::itemActivated, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  dialog.resize(std::max(dialog.sizeHint().width(), table->header()->length() + 40), dialog.sizeHint().height());
  table->setFocus();

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int row = table->indexOfTopLevelItem(table->currentItem());
  if (row < 0) return std::nullopt;
  return row;
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PortListDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace pentara {

// Builds a modal dialog from the request, runs it and returns the row that was current when it was
// accepted. The dialog lives on the stack and owns its widgets, so they go with it on each return.
// OK and activating a port both accept; closing or cancelling gives nullopt.
std::optional<int> RunPortListDialog(QWidget* parent, const PortListDialogRequest& request) {
  const QString name = QString::fromLatin1(request.name);
  QDialog dialog(parent);
  dialog.setObjectName(name + QStringLiteral("Dialog"));
  dialog.setWindowTitle(request.title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QLabel(request.text, &dialog);
  text->setObjectName(name + QStringLiteral("Text"));
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(name + QStringLiteral("Ports"));
  list->addItems(request.ports);
  list->setCurrentRow(request.selected);
  text->setBuddy(list);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int row = list->currentRow();
  // OK can be pressed with no current row, where currentRow() is -1. That counts as cancelled, so
  // an empty port list can only give nullopt.
  if (row < 0 || row >= request.ports.size()) return std::nullopt;
  return row;
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TransposeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pentara {

// Builds a modal dialog on the stack, runs it, and turns the state of its widgets into a
// TransposeChoice. It changes no score itself: the caller gets the choice and applies it. The
// widgets belong to the dialog and go with it, so their state is read after exec() returns and
// before the function ends.
std::optional<TransposeChoice> AskTransposition(QWidget* parent, bool hasSelection) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("transposeDialog"));
  dialog.setWindowTitle(QDialog::tr("Trasponi"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  auto* interval = new QComboBox(&dialog);
  interval->setObjectName(QStringLiteral("transposeInterval"));
  // Items go in the order of kOfferedIntervals, because the index chosen here is used below as an
  // index into that array; sorting the box or adding an entry only here would return the wrong
  // interval.
  for (const NamedInterval& named : kOfferedIntervals) interval->addItem(QDialog::tr(named.name));
  interval->setCurrentIndex(1);  // a major second
  form->addRow(QDialog::tr("Intervallo:"), interval);

  auto* up = new QRadioButton(QDialog::tr("Su"), &dialog);
  up->setObjectName(QStringLiteral("transposeUp"));
  auto* down = new QRadioButton(QDialog::tr("Giù"), &dialog);
  down->setObjectName(QStringLiteral("transposeDown"));
  up->setChecked(true);
  auto* direction = new QHBoxLayout;
  direction->addWidget(up);
  direction->addWidget(down);
  form->addRow(QDialog::tr("Direzione:"), direction);

  auto* selection = new QRadioButton(QDialog::tr("La selezione"), &dialog);
  selection->setObjectName(QStringLiteral("transposeSelection"));
  auto* whole = new QRadioButton(QDialog::tr("Tutta la partitura"), &dialog);
  whole->setObjectName(QStringLiteral("transposeWhole"));
  selection->setEnabled(hasSelection);
  (hasSelection ? selection : whole)->setChecked(true);
  auto* scope = new QVBoxLayout;
  scope->addWidget(selection);
  scope->addWidget(whole);
  form->addRow(QDialog::tr("Trasponi:"), scope);

  auto* changeKey = new QCheckBox(QDialog::tr("cambia anche la tonalità"), &dialog);
  changeKey->setObjectName(QStringLiteral("transposeKey"));
  layout->addWidget(changeKey);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // The button box only emits signals; these connections are what end exec() with Accepted or
  // Rejected.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int chosen = interval->currentIndex();
  // currentIndex() is -1 when the box has no current item; the test keeps the array access in
  // range, and the caller sees the same nullopt as for a cancel.
  if (chosen < 0 || chosen >= static_cast<int>(std::size(kOfferedIntervals))) return std::nullopt;
  return TransposeChoice{kOfferedIntervals[chosen].interval, down->isChecked(), whole->isChecked(),
                         changeKey->isChecked()};
}

}  // namespace pentara

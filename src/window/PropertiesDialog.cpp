// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PropertiesDialog.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "app/Editor.h"
#include "app/InstrumentNames.h"

namespace pentara {

namespace {

// Lets the user edit the score's properties in a modal form and applies them only on OK. The menu
// item stops playback, turns the document's properties into a form, has AskPropertiesForm show it
// and passes the result to ApplyPropertiesForm; the dialog itself does not touch the editor.
// ScoreMenu looks for a menu by its translated title, not its object name, so the text must equal
// that of the menu already on the bar for the item to join it.
QMenu* ScoreMenu(QMenuBar* menuBar) {
  for (QAction* action : menuBar->actions())
    if (action->menu() && action->text() == QCoreApplication::translate("PropertiesDialog", "Partitura"))
      return action->menu();
  QMenu* menu = menuBar->addMenu(QCoreApplication::translate("PropertiesDialog", "Partitura"));
  menu->setObjectName(QStringLiteral("nScore"));
  return menu;
}

}  // namespace

std::optional<PropertiesForm> AskPropertiesForm(QWidget* parent, const PropertiesForm& form) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("PropertiesDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("PropertiesDialog", "Proprietà della partitura"));
  auto* layout = new QFormLayout(&dialog);

  auto* title = new QLineEdit(form.title, &dialog);
  title->setObjectName(QStringLiteral("title"));
  // The form layout ties the label to its field, so the letter after the ampersand moves the focus
  // there with Alt.
  layout->addRow(QCoreApplication::translate("PropertiesDialog", "&Titolo:"), title);
  auto* composer = new QLineEdit(form.composer, &dialog);
  composer->setObjectName(QStringLiteral("composer"));
  layout->addRow(QCoreApplication::translate("PropertiesDialog", "&Compositore:"), composer);
  auto* tempo = new QDoubleSpinBox(&dialog);
  tempo->setObjectName(QStringLiteral("tempo"));
  // Range and decimals are set before the value, which is clamped and rounded to them. The default
  // upper limit of 99.99 would cut a tempo of 120.
  tempo->setRange(kMinTempoBpm, kMaxTempoBpm);
  tempo->setDecimals(kTempoDecimals);
  tempo->setSuffix(QStringLiteral(" BPM"));
  tempo->setValue(form.tempo);
  layout->addRow(QCoreApplication::translate("PropertiesDialog", "T&empo (semiminime al minuto):"), tempo);
  // General MIDI numbers the programs 1..128; the file stores 0..127.
  auto* program = new QComboBox(&dialog);
  program->setObjectName(QStringLiteral("program"));
  for (int p = 0; p < kProgramCount; ++p)
    program->addItem(QStringLiteral("%1 %2").arg(p + 1).arg(InstrumentName(p)), p);
  // Items were added from program 0 up, so the index is the program number. A negative one selects
  // the first item, one past the end the last.
  program->setCurrentIndex(std::clamp(form.program, 0, kProgramCount - 1));
  program->setMaxVisibleItems(16);
  layout->addRow(QCoreApplication::translate("PropertiesDialog", "&Strumento (programma General MIDI):"), program);
  auto* dynamic = new QComboBox(&dialog);
  dynamic->setObjectName(QStringLiteral("dynamic"));
  for (int d = 1; d <= 6; ++d) dynamic->addItem(DynamicName(d), d);
  // Needs a dynamic of 1 to 6: item d sits at index d - 1, so 1 selects index 0 and 6 selects
  // index 5.
  dynamic->setCurrentIndex(form.dynamic - 1);
  layout->addRow(QCoreApplication::translate("PropertiesDialog", "&Dinamica:"), dynamic);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addRow(buttons);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PropertiesForm chosen;
  chosen.title = title->text();
  chosen.composer = composer->text();
  chosen.tempo = tempo->value();
  // Read from the item's data, not its caption: the item shown as 1 gives 0.
  chosen.program = program->currentData().toInt();
  chosen.dynamic = dynamic->currentData().toInt();
  return chosen;
}

void AddPropertiesMenuItem(QMenuBar* menuBar, Editor& editor, QWidget* parent) {
  QAction* action = ScoreMenu(menuBar)->addAction(QCoreApplication::translate("PropertiesDialog", "Proprietà..."));
  action->setObjectName(QStringLiteral("nProperties"));
  QObject::connect(action, &QAction::triggered, parent, [&editor, parent] {
    // Comes before the properties are read and the dialog opens, so playback stays stopped even
    // after a cancel.
    editor.StopPlaybackForEdit();
    // The form is read anew at each use, so the dialog starts from the document's present values.
    const std::optional<PropertiesForm> chosen = AskPropertiesForm(parent, FormOf(editor.Document().Properties()));
    if (chosen) ApplyPropertiesForm(editor, *chosen);
  });
}

}  // namespace pentara

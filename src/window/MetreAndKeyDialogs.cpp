// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MetreAndKeyDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

#include "app/Editor.h"
#include "app/MetreAndKeyEdits.h"

namespace pentara {

namespace {

// Runs two modal dialogs that edit the document's metre with its pickup, and its key signature.
// Each one stops playback, fills its lists from the document's current properties, and hands the
// picked values to SetMetre or SetKeySignature only after OK. In the metre dialog the pickup list
// depends on the metre, so it is refilled at each metre change while trying to keep the user's
// choice. The helper here adds the OK and Cancel row to both.
QDialogButtonBox* AddButtons(QDialog& dialog, QFormLayout* form) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  return buttons;
}

}  // namespace

void RunMetreDialog(QWidget* parent, Editor& editor) {
  // Runs before the dialog opens, so playback stays stopped even when the user cancels.
  editor.StopPlayback();
  const ScoreProperties& now = editor.Document().Properties();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("MetreDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("MetreAndKeyDialogs", "Metro"));
  auto* form = new QFormLayout(&dialog);
  auto* metres = new QComboBox(&dialog);
  metres->setObjectName(QStringLiteral("metre"));
  // Rows follow the order of kOfferedMetres, so a row number later serves directly as an index
  // into that array.
  for (const Metre& m : kOfferedMetres) {
    metres->addItem(MetreName(m));
    if (m == now.metre) metres->setCurrentIndex(metres->count() - 1);
  }
  auto* pickups = new QComboBox(&dialog);
  pickups->setObjectName(QStringLiteral("pickup"));
  // The offered lengths, and the chosen one among them; a chosen length that is
  // not offered (a pickup of 1/12 from an imported file) but still fits the bar
  // is held as one more entry, so that OK keeps it.
  const auto fillPickups = [pickups](const Metre& metre, Fraction chosen) {
    pickups->clear();
    bool found = false;
    for (const Fraction& p : OfferedPickups(metre)) {
      // The length travels with its entry as a numerator and denominator pair, so it is read back
      // exactly and not parsed from the label.
      pickups->addItem(PickupName(p), QVariant::fromValue(QPair<qint64, qint64>(p.num(), p.den())));
      if (p == chosen) {
        pickups->setCurrentIndex(pickups->count() - 1);
        found = true;
      }
    }
    // Both bounds are strict: zero adds no entry, and neither does a length equal to the bar or
    // longer. The list then stays on its first entry.
    if (!found && chosen > Fraction(0) && chosen < metre.BarLength()) {
      pickups->addItem(PickupName(chosen), QVariant::fromValue(QPair<qint64, qint64>(chosen.num(), chosen.den())));
      pickups->setCurrentIndex(pickups->count() - 1);
    }
    pickups->setEnabled(pickups->count() > 1);
  };
  const auto chosenPickup = [pickups] {
    const auto pickup = pickups->currentData().value<QPair<qint64, qint64>>();
    // An empty list gives invalid data, which converts to the pair 0, 0; the test on the
    // denominator turns that into a zero pickup.
    return pickup.second > 0 ? Fraction(pickup.first, pickup.second) : Fraction(0);
  };
  fillPickups(now.metre, now.pickup);
  // Connected after the first fill, so setting up the current metre does not trigger a refill.
  QObject::connect(metres, &QComboBox::currentIndexChanged, &dialog, [fillPickups, chosenPickup, pickups](int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kOfferedMetres))) return;
    // The same entry in the new metre's list; a held length that no list offers
    // (not a multiple of the sixteenth) stays while it fits the new bar.
    const int kept = pickups->currentIndex();
    // Read before the refill, which clears the list and its selection.
    const Fraction chosen = chosenPickup();
    // For 1/12, times 16 gives 4/3, whose denominator 3 marks it as held; 1/8 gives 2, a whole
    // number, so it is carried over by row instead.
    const bool held = (chosen * Fraction(16)).den() != 1;
    fillPickups(kOfferedMetres[index], held ? chosen : Fraction(0));
    if (!held && kept > 0 && kept < pickups->count()) pickups->setCurrentIndex(kept);
  });
  auto* metreLabel = new QLabel(QCoreApplication::translate("MetreAndKeyDialogs", "&Metro:"), &dialog);
  metreLabel->setBuddy(metres);
  auto* pickupLabel = new QLabel(QCoreApplication::translate("MetreAndKeyDialogs", "&Battuta in levare:"), &dialog);
  pickupLabel->setBuddy(pickups);
  form->addRow(metreLabel, metres);
  form->addRow(pickupLabel, pickups);
  AddButtons(dialog, form);
  if (dialog.exec() != QDialog::Accepted) return;
  const int index = metres->currentIndex();
  // A combo box without a selection reports -1, which must not reach the array.
  if (index < 0 || index >= static_cast<int>(std::size(kOfferedMetres))) return;
  const Status set = SetMetre(editor.Document(), kOfferedMetres[index], chosenPickup());
  (void)set;  // the dialog offers only pickups shorter than a bar
}

void RunKeySignatureDialog(QWidget* parent, Editor& editor) {
  editor.StopPlayback();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("KeySignatureDialog"));
  dialog.setWindowTitle(QCoreApplication::translate("MetreAndKeyDialogs", "Tonalità"));
  auto* form = new QFormLayout(&dialog);
  auto* keys = new QComboBox(&dialog);
  keys->setObjectName(QStringLiteral("key"));
  for (int fifths = -7; fifths <= 7; ++fifths) keys->addItem(KeySignatureName(fifths), fifths);
  // Row 0 is -7 fifths, hence the shift by 7: no accidentals is row 7 and two sharps is row 9.
  keys->setCurrentIndex(editor.Document().Properties().keyFifths + 7);
  auto* label = new QLabel(QCoreApplication::translate("MetreAndKeyDialogs", "&Tonalità:"), &dialog);
  label->setBuddy(keys);
  form->addRow(label, keys);
  AddButtons(dialog, form);
  if (dialog.exec() != QDialog::Accepted) return;
  const Status set = SetKeySignature(editor.Document(), keys->currentData().toInt());
  (void)set;  // the list holds only -7..7
}

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RhythmToggles.h"

#include <QFont>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "app/Editor.h"
#include "app/RhythmEntry.h"

namespace pentara {

namespace {

constexpr int kTogglesX = 160;  // right of the note-value boxes
constexpr int kTogglesY = 296;  // the note-value row
constexpr int kToggleWidth = 70;
constexpr int kToggleHeight = 25;
constexpr int kToggleGap = 4;

}  // namespace

void AddRhythmToggles(QWidget* client, Editor& editor) {
  QFont smallFont = client->font();
  smallFont.setPointSize(8);
  struct Toggle {
    const char* name;
    const char* caption;
    const char* tip;
    void (RhythmEntry::*press)();
  };
  static constexpr Toggle kToggles[] = {
      {"nDot", "Punto", "Punto (.)", &RhythmEntry::ToggleDot},
      {"nTie", "Legatura", "Legatura (+)", &RhythmEntry::ToggleTie},
      {"nTriplet", "Terzina", "Terzina (Ctrl+3)", &RhythmEntry::ToggleTriplet},
  };
  std::array<QPushButton*, 3> buttons{};
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Toggle& t = kToggles[i];
    auto* button = new QPushButton(QString::fromUtf8(t.caption), client);
    button->setObjectName(QString::fromLatin1(t.name));
    button->setGeometry(kTogglesX + static_cast<int>(i) * (kToggleWidth + kToggleGap), kTogglesY, kToggleWidth,
                        kToggleHeight);
    button->setFont(smallFont);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString::fromUtf8(t.tip));
    buttons[i] = button;
    // The press goes to the editor; the button's state follows the editor's toggles.
    // A press at a selection changes the note, not the toggle: the button is
    // set back from the editor's toggles either way.
    QObject::connect(button, &QPushButton::clicked, button, [&editor, press = t.press] {
      (editor.Rhythm().*press)();
      if (editor.Rhythm().onTogglesChanged) editor.Rhythm().onTogglesChanged();
    });
  }
  editor.Rhythm().onTogglesChanged = [&editor, buttons] {
    const RhythmToggles& t = editor.Rhythm().Toggles();
    const std::array<bool, 3> on = {t.dot, t.tie, t.triplet};
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(on[i]);
  };
}

}  // namespace pentara

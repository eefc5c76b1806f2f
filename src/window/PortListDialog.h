// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal dialog of the MIDI input and output menus: a line of text above a
// list of ports with one of them chosen, OK and Annulla; Enter or a double click
// on a port chooses it.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace pentara {

struct PortListDialogRequest {
  const char* name;  // the dialog's object name; its text is NAME + "Text", its list NAME + "Ports"
  QString title;
  QString text;
  QStringList ports;
  int selected = 0;
};

// The chosen row of `ports`; nullopt when cancelled.
std::optional<int> RunPortListDialog(QWidget* parent, const PortListDialogRequest& request);

}  // namespace pentara

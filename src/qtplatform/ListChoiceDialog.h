// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal dialog of Platform::ChooseFromList: a text, a table of rows with
// the preselected one chosen, OK and Annulla. A double click chooses a row.
#include <QWidget>
#include <optional>

#include "platform/Platform.h"

namespace pentara {

// The chosen row; nullopt when cancelled or when there are no rows.
std::optional<int> RunListChoiceDialog(QWidget* parent, const ListChoiceRequest& request);

}  // namespace pentara

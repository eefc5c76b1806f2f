// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the keyboard map that no menu item carries (note names, values,
// selection, playback), as actions of the window that only describe them: the
// sheet of shortcuts lists them from the map itself, so it cannot go stale. The
// actions are never added to a widget, so they never take a key press; the keys
// go through the window's key filter.
class QMainWindow;

namespace pentara {

struct KeyBinding;

// Adds an action for every key of the map that no action of the window shows yet.
void AddTypingShortcuts(QMainWindow& window);

// Whether the sheet lists a key of the map: not the other layouts' characters
// for Shift+digit, nor a key that enters nothing (the sharp of E or B).
bool ListedAsTyping(const KeyBinding& binding);

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reasons the C library gives for a failed call ("No such file or
// directory": strerror, and Qt's errorString() built on it) in the interface
// language rather than in the locale the program was started in.
#include "qtplatform/InterfaceLanguage.h"

namespace pentara {

// Points the C library's messages at the language: English is the C locale's;
// Italian is glibc's translation (libc-l10n), used through LANGUAGE so that it
// needs no generated Italian locale. Where the system has no translation the
// reasons stay English. Called once, after the application object exists (it
// sets the locale from the environment first).
void UseSystemReasonsOf(InterfaceLanguage language);

}  // namespace pentara

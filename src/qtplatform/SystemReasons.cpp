// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/SystemReasons.h"

#include <QtGlobal>
#include <clocale>
#include <cstring>

namespace pentara {

void UseSystemReasonsOf(InterfaceLanguage language) {
  if (language == InterfaceLanguage::kEnglish) {
    // Under the plain C locale gettext ignores LANGUAGE: the reasons are English.
    std::setlocale(LC_MESSAGES, "C");
    return;
  }
  bool italian = false;
  for (const char* name : {"it_IT.UTF-8", "it_IT.utf8", "it_IT", "it_CH.UTF-8"}) {
    if (std::setlocale(LC_MESSAGES, name) != nullptr) {
      italian = true;
      break;
    }
  }
  // No Italian locale generated: any locale but plain C lets LANGUAGE choose
  // the catalogue, and C.UTF-8 is always there.
  if (!italian) {
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    if (current == nullptr || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0)
      std::setlocale(LC_MESSAGES, "C.UTF-8");
  }
  qputenv("LANGUAGE", "it");
}

}  // namespace pentara

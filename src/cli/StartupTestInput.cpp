// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StartupTestInput.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

#include "app/Editor.h"
#include "model/MusicTables.h"

namespace pentara {

#if PENTARA_TEST_HOOKS
// Entries that are not numbers or not valid keys are dropped without a message; with no key left
// and no playback asked for, nothing is scheduled.
void ScheduleStartupTestInput(Editor& editor) {
  const QStringList keyTexts = qEnvironmentVariable("PENTARA_TEST_ENTER_KEY").split(',', Qt::SkipEmptyParts);
  const bool play = qEnvironmentVariableIntValue("PENTARA_TEST_PLAY") == 1;
  std::vector<int> keys;
  for (const QString& text : keyTexts) {
    bool ok = false;
    const int key = text.trimmed().toInt(&ok);
    if (ok && IsValidKey(key)) keys.push_back(key);
  }
  if (keys.empty() && !play) return;
  // The keys are copied because this function has returned by then; the editor is held by
  // reference and must still exist when the event loop starts.
  QTimer::singleShot(0, [&editor, keys, play] {
    if (!keys.empty()) editor.SelectNoteDuration(kDurationCount - 1);  // "Semibreve"
    for (const int key : keys) editor.PressKey(key);
    if (play) editor.PlayScore();
  });
}
#else
// A build without the tests takes no input from the environment.
void ScheduleStartupTestInput(Editor&) {}
#endif

}  // namespace pentara

// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/PassageText.h"

#include <QCoreApplication>

#include "model/ScoreFile.h"

namespace pentara {

// Converts a passage to score-file text by way of a temporary store, and reads such text back into
// events.
QByteArray PassageText(const EventList& events) {
  ScoreEventStore store;
  for (const ScoreFields& fields : events) {
    if (!store.AppendFields(fields)) break;
  }
  return WriteScoreText(store);
}

Result<EventList> ReadPassageText(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // The view only points into bytes, which must therefore stay alive while the text is read.
  ScoreReadResult read = ReadScoreText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (read.events.empty()) return Fail(QCoreApplication::translate("PassageText", "Gli appunti non contengono note"));
  return std::move(read.events);
}

}  // namespace pentara

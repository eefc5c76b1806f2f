// SPDX-License-Identifier: GPL-3.0-or-later
// The ABC export with a body line per staff of the page: the staves come from
// the page layout's own StaffOfEvents, so the file and the page always agree.
#include <QCoreApplication>
#include <QGuiApplication>
#include <optional>

#include "interchange/AbcWriter.h"
#include "model/EventSequence.h"
#include "render/LyricRoom.h"
#include "render/StaffLines.h"

namespace pentara {

QByteArray WriteAbc(const std::vector<ScoreFields>& events, const ScoreProperties& properties) {
  // Lyric syllables widen their notes by the page font, which only a GUI
  // application can measure; a command-line export without one lays the
  // syllables out as taking no room.
  std::optional<LyricRoom> lyrics;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) lyrics.emplace();
  const std::vector<int> staves = StaffOfEvents(EventSequence(events), properties, lyrics ? &*lyrics : nullptr);
  return WriteAbcLines(events, properties, staves);
}

QByteArray WriteAbc(const ScoreEventStore& store) { return WriteAbc(store, QString()); }

QByteArray WriteAbc(const ScoreEventStore& store, const QString& title) {
  std::vector<ScoreFields> events;
  events.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    events.emplace_back(e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph,
                        e.Extras);
  }
  ScoreProperties properties = store.Properties;
  if (properties.title.empty()) properties.title = title.toStdString();
  return WriteAbc(events, properties);
}

}  // namespace pentara

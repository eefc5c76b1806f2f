// SPDX-License-Identifier: GPL-3.0-or-later
// Writes exported MIDI files for the outside-reader checks, each with a JSON file
// of what a reader must find in it: the notes of track 2 (MIDI note, value, start
// tick, length in ticks), the rests (value, start tick, length), the tick of
// track 2's end of track, and how long the editor plays the score (the sum of
// the DurationMs of its events).
// Usage: write_midi_fixture OUTPUT_DIR
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "interchange/MidiFileExport.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace {

using pentara::ScoreEventStore;

// Ticks of each duration index at 240 ticks per quarter note: sixteenth to whole.
constexpr int kTicks[] = {60, 120, 240, 480, 960};

struct Ev {
  int key;  // 0 for a rest
  int duration;
};

struct Case {
  const char* name;
  std::vector<Ev> events;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  Case mixed{"every_value", {}};
  // Every duration in both key groups, with the lowest and highest keys of each,
  // and each single rest between notes.
  for (int d = 0; d < pentara::kDurationCount; ++d) {
    mixed.events.push_back({1 + d * 5, d});   // keys 1..21, stem up
    mixed.events.push_back({24 - d, d});      // up to 24
    mixed.events.push_back({0, d});           // single rest
    mixed.events.push_back({25 + d, d});      // keys 25..29, stem down
    mixed.events.push_back({36 - d * 2, d});  // down to 36
  }
  // Repeated rests between notes, then rests at the end.
  mixed.events.insert(
      mixed.events.end(),
      {{0, 0}, {0, 0}, {13, 2}, {0, 4}, {0, 2}, {0, 1}, {2, 3}, {0, 4}, {0, 4}, {0, 4}, {35, 0}, {0, 3}, {0, 0}});
  cases.push_back(mixed);
  cases.push_back({"rests_first", {{0, 2}, {0, 0}, {10, 1}, {0, 1}, {30, 4}}});
  cases.push_back({"rests_only", {{0, 4}, {0, 4}, {0, 0}}});
  cases.push_back({"empty", {}});
  // Every value as a note and as a rest, then rests that outlast the release of
  // the last note (for the rendering check: the sound has died before the end).
  Case silentEnd{"silent_end", {}};
  for (int d = 0; d < pentara::kDurationCount; ++d) {
    silentEnd.events.push_back({8 + d, d});
    silentEnd.events.push_back({0, d});
  }
  silentEnd.events.insert(silentEnd.events.end(), {{20, 4}, {0, 4}, {0, 4}, {0, 4}});
  cases.push_back(silentEnd);
  return cases;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

QByteArray ExpectedJson(const Case& c) {
  std::string notes, rests;
  long tick = 0;
  long durationMs = 0;
  for (const Ev& e : c.events) {
    const int length = kTicks[e.duration];
    std::string& list = e.key != 0 ? notes : rests;
    list += list.empty() ? "\n" : ",\n";
    list += "    {";
    if (e.key != 0) list += "\"note\": " + std::to_string(e.key + pentara::MidiBaseNote) + ", ";
    list += "\"value\": " + std::to_string(e.duration) + ", \"start\": " + std::to_string(tick) +
            ", \"length\": " + std::to_string(length) + "}";
    tick += length;
    durationMs += pentara::DurationMsFor(e.duration);
  }
  const std::string json = "{\n  \"notes\": [" + notes + "\n  ],\n  \"rests\": [" + rests +
                           "\n  ],\n  \"end\": " + std::to_string(tick) +
                           ",\n  \"duration_ms\": " + std::to_string(durationMs) + "\n}\n";
  return QByteArray::fromStdString(json);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  for (const Case& c : Cases()) {
    ScoreEventStore store;
    for (const Ev& e : c.events) {
      const int key = e.key;
      const pentara::ScoreFields f = key ? pentara::NoteFields(key, e.duration) : pentara::RestFields(e.duration);
      if (!store.AppendFields(f)) return 1;
    }
    const QString base = dir + QLatin1Char('/') + QLatin1String(c.name);
    if (!WriteFile(base + QLatin1String(".mid"), pentara::BuildMidiFile(store)) ||
        !WriteFile(base + QLatin1String(".json"), ExpectedJson(c))) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(base));
      return 1;
    }
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the MIDI file import. It must never crash or hang;
// a file it refuses gives a reason, and a file it takes gives at
// most 5000 events, each with the fields the editor stores for it.
#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "interchange/MelodyReduction.h"
#include "interchange/MidiImport.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"

namespace {

// The six numbers of the events, whatever the extras (a spelling in flat keys).
bool SameNumbers(const pentara::ScoreFields& a, const pentara::ScoreFields& b) {
  return static_cast<const std::array<int16_t, 6>&>(a) == static_cast<const std::array<int16_t, 6>&>(b);
}

void Fail(const char* what) {
  std::fprintf(stderr, "midi_reader_fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pentara;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Result<ImportedMelody> imported = ImportMidi(bytes);
  if (!imported) {
    if (imported.reason().isEmpty()) Fail("refused without a reason");
    if (imported.code() != kMidiRefused) Fail("refused with another code than kMidiRefused");
    return 0;
  }
  const ImportedMelody& r = imported.value();
  if (r.events.empty()) Fail("taken without events");
  if (r.events.size() > static_cast<size_t>(ScoreEventStore::kCapacity)) Fail("more than 5000 events");
  int notes = 0;
  for (const ScoreFields& f : r.events) {
    if (!IsValidDuration(f[1])) Fail("duration outside 0..4");
    if (f[0] == 0) {
      if (!SameNumbers(f, RestFields(f[1]))) Fail("rest fields differ from the editor's");
    } else {
      if (!IsValidKey(f[0])) Fail("key outside 1..36");
      if (!SameNumbers(f, NoteFields(f[0], f[1]))) Fail("note fields differ from the editor's");
      ++notes;
    }
  }
  if (notes == 0) Fail("no note among the events");
  if (r.shortenedNotes < 0 || r.shortenedNotes > notes || r.movedNotes < 0 || r.movedNotes > notes)
    Fail("counts outside 0..notes");
  return 0;
}

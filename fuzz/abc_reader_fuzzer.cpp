// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the ABC import. It must never crash or hang; a file
// it refuses gives a reason, and a tune it takes gives at most 5000 events, each
// with the fields the editor stores for it, that its own ABC export gives back
// with the same properties (the upbeat aside).
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "interchange/AbcReader.h"
#include "interchange/AbcWriter.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "abc_reader_fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pentara;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const std::vector<AbcTuneEntry> tunes = ListAbcTunes(bytes);
  const int index = tunes.size() > 1 ? static_cast<int>(size % tunes.size()) : 0;
  const Result<ImportedAbc> imported = ImportAbc(bytes, index);
  if (!imported) {
    if (imported.reason().isEmpty()) Fail("refused without a reason");
    if (imported.code() != kAbcRefused) Fail("refused with another code than kAbcRefused");
    return 0;
  }
  const ImportedAbc& r = imported.value();
  if (r.events.empty()) Fail("taken without events");
  if (r.events.size() > static_cast<size_t>(ScoreEventStore::kCapacity)) Fail("more than 5000 events");
  for (const ScoreFields& f : r.events) {
    if (!IsValidDuration(f[1])) Fail("duration outside 0..4");
    if (f[0] == 0) {
      if (static_cast<std::array<int16_t, 6>>(f) != static_cast<std::array<int16_t, 6>>(RestFields(f[1])))
        Fail("rest fields differ from the editor's");
    } else {
      if (!IsValidKey(f[0])) Fail("key outside 1..36");
      if (static_cast<std::array<int16_t, 6>>(f) != static_cast<std::array<int16_t, 6>>(NoteFields(f[0], f[1])))
        Fail("note fields differ from the editor's");
    }
  }
  if (r.properties.keyFifths < -7 || r.properties.keyFifths > 7) Fail("key signature outside -7..7");
  if (!(r.properties.tempo >= 30.0 && r.properties.tempo <= 300.0)) Fail("tempo outside 30..300");
  // The score's own export reads back as the same score.
  const Result<ImportedAbc> back = ImportAbc(WriteAbcLines(r.events, r.properties, {}), 0);
  if (!back) Fail("the export of a tune is refused");
  if (back.value().events != r.events) Fail("the export of a tune reads back as other events");
  // ABC states no upbeat: it is read from the first bar line, and where that
  // bar line carries a repeat sign the export may leave it open to doubt.
  ScoreProperties backProperties = back.value().properties;
  backProperties.pickup = r.properties.pickup;
  if (!(backProperties == r.properties)) Fail("the export of a tune reads back with other properties");
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the MusicXML import (.musicxml text or .mxl zip). It
// must never crash or hang; a file it refuses gives a reason, and a file it
// takes gives at most 5000 events with the numbers the editor stores for them,
// each of a value the score shows.
#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "interchange/MusicXmlImport.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"

namespace {

bool SameNumbers(const pentara::ScoreFields& a, const pentara::ScoreFields& b) {
  return static_cast<const std::array<int16_t, 6>&>(a) == static_cast<const std::array<int16_t, 6>&>(b);
}

void Fail(const char* what) {
  std::fprintf(stderr, "musicxml_reader_fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pentara;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Result<ImportedScore> imported = ImportMusicXml(bytes);
  if (!imported) {
    if (imported.reason().isEmpty()) Fail("refused without a reason");
    return 0;
  }
  const ImportedScore& r = imported.value();
  if (r.events.size() > static_cast<size_t>(ScoreEventStore::kCapacity)) Fail("more than 5000 events");
  for (const ScoreFields& f : r.events) {
    if (!IsValidDuration(f[1])) Fail("duration outside 0..4");
    if (f.extras.dots < 0 || f.extras.dots > 1) Fail("dots outside 0..1");
    if (f.extras.tuplet != 0 && f.extras.tuplet != 3) Fail("a tuplet other than a triplet");
    if (f.extras.dots && f.extras.tuplet) Fail("a dotted triplet member");
    if (f[0] == 0) {
      if (!SameNumbers(f, RestFields(f[1]))) Fail("rest fields differ from the editor's");
      if (f.extras.tieToNext || f.extras.spelled) Fail("a tied or spelled rest");
    } else {
      if (!IsValidKey(f[0])) Fail("key outside 1..36");
      if (!SameNumbers(f, NoteFields(f[0], f[1]))) Fail("note fields differ from the editor's");
      if (f.extras.spelled && (f.extras.alter < -1 || f.extras.alter > 1)) Fail("alteration outside -1..1");
    }
  }
  if (!r.events.empty() && r.events.back().extras.tieToNext) Fail("the last event tied to nothing");
  const ScoreProperties& p = r.properties;
  if (p.keyFifths < -7 || p.keyFifths > 7) Fail("key outside -7..7");
  if (p.tempo < 30 || p.tempo > 300) Fail("tempo outside 30..300");
  if (!p.metre.IsNone() && !(p.pickup < p.metre.BarLength())) Fail("a pickup of a whole bar or more");
  return 0;
}

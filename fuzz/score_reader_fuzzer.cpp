// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the score reader. Whatever it accepts must stay within
// the table's limits, and writing the events back and reading them again must
// give the same events and the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/ScoreFile.h"

namespace {

void Abort(const char* what) {
  std::fprintf(stderr, "score_reader_fuzzer: %s\n", what);
  std::abort();
}

bool InEditorRange(const pentara::ScoreFields& f) {
  const bool rest = f[0] == 0;
  return f[0] >= 0 && f[0] <= 36 && f[1] >= 0 && f[1] <= 4 && (f[2] == 0 || f[2] == 1) && f[5] >= 0 &&
         f[5] <= (rest ? 4 : 9) && !(rest && f[2] != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace pentara;
  const ScoreReadResult first = ReadScoreText(std::string_view(reinterpret_cast<const char*>(data), size));

  if (first.events.size() > static_cast<size_t>(ScoreEventStore::kCapacity)) Abort("more than 5000 events");
  if ((first.stop == ScoreReadStop::EndOfFile) != (first.stopLine == 0)) Abort("stop line disagrees with stop");
  // Reading stops at the line after the last event, or after the properties line that closes them.
  const int lineAfter = static_cast<int>(first.events.size()) + 1 + (first.propertiesLine > 0 ? 1 : 0);
  if (first.stop != ScoreReadStop::EndOfFile && first.stopLine != lineAfter)
    Abort("stop line is not the line after the last event");
  if (first.stop == ScoreReadStop::EndOfFile && first.EndedEarly()) Abort("end of file counted as early");
  for (const ScoreFields& f : first.events)
    if (!InEditorRange(f)) Abort("event outside the editor's values");

  ScoreEventStore store;
  for (const ScoreFields& f : first.events)
    if (!store.AppendFields(f)) Abort("append refused");
  store.Properties = first.properties;
  const QByteArray text = WriteScoreText(store);
  const ScoreReadResult second = ReadScoreText(std::string_view(text.constData(), text.size()));
  if (second.stop != ScoreReadStop::EndOfFile) Abort("written text does not read to its end");
  if (second.events != first.events) Abort("events changed by write and read");
  if (!(second.properties == first.properties)) Abort("properties changed by write and read");

  ScoreEventStore again;
  for (const ScoreFields& f : second.events)
    if (!again.AppendFields(f)) Abort("append refused");
  again.Properties = second.properties;
  if (WriteScoreText(again) != text) Abort("text changed by read and write");
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiLyrics.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>

#include "interchange/VariableLength.h"
#include "model/NoteValue.h"

namespace pentara {

namespace {

// Turns the syllable kept on a note into a MIDI lyric event, and reads such events back from a
// file onto a melody. Reading takes two steps: ReadMidiLyrics makes the syllables in tick order,
// with a flag on those whose word goes on, and AttachMidiLyrics matches them to note onsets and
// works out each place in a word from the flags. The second step needs that order, because it
// carries the flag from one syllable to the next.
constexpr int kLyricMeta = 0x05;
constexpr int kTextMeta = 0x01;

// UTF-8 where the bytes are that; Latin-1, as older karaoke files have it, where not.
std::string Decoded(const QByteArray& raw) {
  // Stateless makes a sequence cut off at the end of the bytes an error at once, so that it too
  // falls back to Latin-1.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString decoded = utf8.decode(raw);
  if (utf8.hasError()) decoded = QString::fromLatin1(raw);
  return decoded.toStdString();
}

bool StartsWord(const std::string& text) {
  return !text.empty() && (text.front() == ' ' || text.front() == '/' || text.front() == '\\');
}

std::string Trimmed(std::string text) {
  const auto mark = [](char c) { return c == ' ' || c == '/' || c == '\\' || c == '\r' || c == '\n' || c == '\t'; };
  while (!text.empty() && mark(text.front())) text.erase(text.begin());
  while (!text.empty() && mark(text.back())) text.pop_back();
  return text;
}

struct RawText {
  int64_t tick;
  std::string text;
};

std::vector<RawText> Collect(const std::vector<MidiTextEvent>& texts, int type) {
  std::vector<RawText> found;
  for (const MidiTextEvent& t : texts)
    if (t.type == type) found.push_back({t.tick, Decoded(t.text)});
  // Stable, so that texts on the same tick keep the order in which they were given.
  std::stable_sort(found.begin(), found.end(), [](const RawText& a, const RawText& b) { return a.tick < b.tick; });
  return found;
}

}  // namespace

QByteArray LyricMetaEvent(const EventExtras& extras) {
  if (extras.lyric.empty()) return {};
  std::string text = extras.lyric;
  // Added before the size is taken, so that the length counts it: "Glo" at the start of a word is
  // written with length 4.
  if (extras.syllabic == Syllabic::kBegin || extras.syllabic == Syllabic::kMiddle) text += '-';
  QByteArray event;
  event.append(static_cast<char>(0xFF));
  event.append(static_cast<char>(kLyricMeta));
  AppendVarLength(event, static_cast<uint32_t>(text.size()));
  event.append(text.data(), static_cast<qsizetype>(text.size()));
  return event;
}

std::vector<TimedSyllable> ReadMidiLyrics(const std::vector<MidiTextEvent>& events) {
  std::vector<TimedSyllable> syllables;
  std::vector<RawText> lyrics = Collect(events, kLyricMeta);
  if (!lyrics.empty()) {
    for (RawText& raw : lyrics) {
      std::string text = Trimmed(std::move(raw.text));
      // Looked for after trimming, so that a space or line end behind the hyphen does not hide it.
      // A lone "-" leaves nothing and is dropped.
      const bool hyphen = !text.empty() && text.back() == '-';
      if (hyphen) text.pop_back();
      if (!text.empty()) syllables.push_back({raw.tick, std::move(text), hyphen});
    }
    return syllables;
  }
  // A karaoke file: its text events after the "@" lines of its header.
  std::vector<RawText> texts = Collect(events, kTextMeta);
  const bool karaoke =
      std::any_of(texts.begin(), texts.end(), [](const RawText& r) { return r.text.rfind("@KMIDI", 0) == 0; });
  if (!karaoke) return syllables;
  std::erase_if(texts, [](const RawText& r) { return r.text.empty() || r.text.front() == '@'; });
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string& raw = texts[i].text;
    // back() needs a text that is not empty, which the erase above ensures. "Hel", "lo ", "world"
    // give goesOn true, false, false: the space closes the second, the end of the list the third.
    const bool endsWord = raw.back() == ' ' || i + 1 == texts.size() || StartsWord(texts[i + 1].text);
    std::string text = Trimmed(raw);
    if (!text.empty()) syllables.push_back({texts[i].tick, std::move(text), !endsWord});
  }
  return syllables;
}

int AttachMidiLyrics(std::vector<ScoreFields>& events, const std::vector<TimedSyllable>& syllables,
                     int ticksPerQuarter) {
  if (syllables.empty()) return 0;
  // The onset of each note, in the file's ticks.
  std::map<int64_t, size_t> noteAt;
  int64_t onset = 0;  // at kTicksPerQuarter
  for (size_t i = 0; i < events.size(); ++i) {
    const ScoreFields& f = events[i];
    // Multiplied before dividing, so that the division loses less than one tick. Of notes on the
    // same tick, emplace keeps the first.
    if (f[0] != 0) noteAt.emplace(onset * ticksPerQuarter / kTicksPerQuarter, i);
    onset += LengthTicks(BarTimeLength(f[1], f.extras));
  }
  // At 480 ticks per quarter this is 120; at least 1 for divisions below 4.
  const int64_t tolerance = std::max(ticksPerQuarter / 4, 1);
  int dropped = 0;
  bool continued = false;
  for (const TimedSyllable& s : syllables) {
    const auto after = noteAt.lower_bound(s.tick);
    auto at = after;
    if (after != noteAt.begin()) {
      const auto before = std::prev(after);
      // With notes at 480 and 960, a syllable at 500 is 20 from the first and 460 from the second,
      // so it goes to the first. A tie goes to the later note.
      if (after == noteAt.end() || s.tick - before->first < after->first - s.tick) at = before;
    }
    if (at == noteAt.end()) {
      ++dropped;
      continue;
    }
    EventExtras& x = events[at->second].extras;
    if (std::abs(at->first - s.tick) > tolerance || !x.lyric.empty()) {
      ++dropped;
      continue;
    }
    x.lyric = s.text;
    x.syllabic =
        continued ? (s.goesOn ? Syllabic::kMiddle : Syllabic::kEnd) : (s.goesOn ? Syllabic::kBegin : Syllabic::kSingle);
    // Dropped syllables do not get here, so the flag is that of the last one placed. Flags true,
    // true, false give begin, middle, end.
    continued = s.goesOn;
  }
  return dropped;
}

}  // namespace pentara

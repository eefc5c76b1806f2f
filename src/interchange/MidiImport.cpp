// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiImport.h"

#include <smf.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "interchange/MelodyReduction.h"
#include "interchange/MidiDynamics.h"
#include "interchange/MidiFileCheck.h"
#include "interchange/MidiLyrics.h"
#include "interchange/MidiPickup.h"
#include "model/KeyEstimate.h"
#include "model/ScoreProperties.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

// smf_delete takes each event out of its track by searching the track's array
// for it, which for the thousands of events of a long melody takes longer than
// everything else the import does. The events are freed here first, detached,
// and the arrays emptied, so that smf_delete has only the tracks left to free.
struct SmfDeleter {
  void operator()(smf_t* smf) const {
    for (int t = 1; t <= smf->number_of_tracks; ++t) {
      smf_track_t* track = smf_get_track_by_number(smf, t);
      if (!track) continue;
      for (guint i = 0; i < track->events_array->len; ++i) {
        auto* event = static_cast<smf_event_t*>(g_ptr_array_index(track->events_array, i));
        event->track = nullptr;
        smf_event_delete(event);
      }
      g_ptr_array_set_size(track->events_array, 0);
      track->number_of_events = 0;
    }
    smf_delete(smf);
  }
};

constexpr int kChannels = 16;
constexpr int kNoteNumbers = 128;

// The notes of one track and channel, paired from their Note On and Note Off
// (or Note On with velocity 0).
struct ChannelNotes {
  std::vector<TimedNote> notes;
  // Indices into `notes` of the notes each pitch has sounding, oldest first.
  std::array<std::vector<size_t>, kNoteNumbers> open;
  int program = -1;  // the first program change
};

// Notes by channel of one track; notes still sounding at the track's end end there.
std::array<ChannelNotes, kChannels> CollectNotes(smf_track_t* track, int64_t* endTick) {
  std::array<ChannelNotes, kChannels> channels;
  *endTick = 0;
  for (int i = 1; i <= track->number_of_events; ++i) {
    const smf_event_t* event = smf_track_get_event_by_number(track, i);
    if (!event || event->midi_buffer_length < 1) continue;
    const int64_t tick = event->time_pulses;
    *endTick = std::max(*endTick, tick);
    if (event->midi_buffer_length == 2 && (event->midi_buffer[0] & 0xF0) == 0xC0) {
      ChannelNotes& channel = channels[event->midi_buffer[0] & 0x0F];
      if (channel.program < 0) channel.program = event->midi_buffer[1] & 0x7F;
    }
    if (event->midi_buffer_length != 3) continue;
    const int status = event->midi_buffer[0] & 0xF0;
    if (status != 0x80 && status != 0x90) continue;
    ChannelNotes& channel = channels[event->midi_buffer[0] & 0x0F];
    const int note = event->midi_buffer[1] & 0x7F;
    std::vector<size_t>& open = channel.open[static_cast<size_t>(note)];
    if (status == 0x90 && event->midi_buffer[2] != 0) {
      channel.notes.push_back({tick, tick, note});
      open.push_back(channel.notes.size() - 1);
    } else if (!open.empty()) {
      channel.notes[open.front()].end = tick;
      open.erase(open.begin());
    }
  }
  for (ChannelNotes& channel : channels)
    for (std::vector<size_t>& open : channel.open)
      for (const size_t n : open) channel.notes[n].end = *endTick;
  return channels;
}

// The length of a bar of the file's metre when the editor offers it, else zero.
Fraction OfferedBarLength(const CheckedMidiFile& file) {
  for (const Metre& metre : kOfferedMetres)
    if (!metre.IsNone() && metre.beats == file.timeNumerator && metre.beatUnit == file.timeDenominator)
      return metre.BarLength();
  return {};
}

// The notes `ticks` earlier, none before the start.
void TakeOff(int64_t ticks, std::vector<TimedNote>& notes) {
  for (TimedNote& n : notes) {
    n.start = std::max<int64_t>(0, n.start - ticks);
    n.end = std::max<int64_t>(n.start, n.end - ticks);
  }
}

// A track name as a title; none for the names writers put in place of one,
// this program's export among them ("Untitled", "<No Title>").
QString TitleOrNone(const QString& name) {
  const QString title = name.trimmed();
  if (title.compare(QLatin1String("Untitled"), Qt::CaseInsensitive) == 0 ||
      title.compare(QLatin1String("<No Title>"), Qt::CaseInsensitive) == 0)
    return {};
  return title;
}

// In a key with flats the black keys are written as flats, as the editor
// enters them in that key.
void SpellForKey(std::vector<ScoreFields>& events, int keyFifths) {
  if (keyFifths >= 0) return;
  for (ScoreFields& f : events) {
    if (f[0] == 0) continue;
    const int alter = AlterForKey(f[0], keyFifths);
    if (alter == UnspelledAlter(f[0])) continue;
    f.extras.spelled = true;
    f.extras.alter = static_cast<int8_t>(alter);
  }
}

// Why a file yields no melody at all.
QString NoMelodyReason(bool truncated, int percussionNotes) {
  if (truncated) return QCoreApplication::translate("MidiImport", "il file MIDI è troncato prima della sua prima nota");
  if (percussionNotes > 0)
    return QCoreApplication::translate("MidiImport", "il file MIDI contiene solo note di percussione (canale 10)");
  return QCoreApplication::translate("MidiImport", "il file MIDI non contiene note");
}

}  // namespace

Result<ImportedMelody> ImportMidi(const QByteArray& fileBytes, const MidiImportChoice& choice) {
  const auto refuse = [](const QString& reason) { return Fail(reason, kMidiRefused); };
  const Result<CheckedMidiFile> check = CheckMidiFile(fileBytes);
  if (!check) return refuse(check.reason());
  const CheckedMidiFile& file = check.value();
  const QByteArray& clean = file.cleanFile;
  const std::unique_ptr<smf_t, SmfDeleter> smf(smf_load_from_memory(clean.constData(), static_cast<int>(clean.size())));
  if (!smf) return refuse(QCoreApplication::translate("MidiImport", "il file MIDI non può essere letto"));

  ImportedMelody result;
  struct Notes {
    std::vector<TimedNote> notes;
    int64_t end = 0;
  };
  std::vector<Notes> candidateNotes;
  int percussionNotes = 0;
  for (int t = 1; t <= smf->number_of_tracks; ++t) {
    smf_track_t* track = smf_get_track_by_number(smf.get(), t);
    if (!track) continue;
    int64_t endTick = 0;
    std::array<ChannelNotes, kChannels> channels = CollectNotes(track, &endTick);
    for (int c = 0; c < kChannels; ++c) {
      ChannelNotes& channel = channels[static_cast<size_t>(c)];
      if (channel.notes.empty()) continue;
      if (c == kPercussionChannel) {
        percussionNotes += static_cast<int>(channel.notes.size());
        continue;
      }
      MelodyCandidate candidate = DescribeCandidate(t, c, channel.notes, file.ticksPerQuarter);
      candidate.program = channel.program;
      if (static_cast<size_t>(t - 1) < file.trackNames.size())
        candidate.trackName = file.trackNames[static_cast<size_t>(t - 1)];
      result.candidates.push_back(candidate);
      candidateNotes.push_back({std::move(channel.notes), endTick});
    }
  }
  if (result.candidates.empty()) return refuse(NoMelodyReason(file.truncated, percussionNotes));

  int chosen = -1;
  if (choice.track == 0) {
    chosen = ProposeMelody(result.candidates);
  } else {
    // The best of the candidates the choice names.
    std::vector<MelodyCandidate> named;
    std::vector<int> index;
    for (int i = 0; i < static_cast<int>(result.candidates.size()); ++i) {
      const MelodyCandidate& c = result.candidates[static_cast<size_t>(i)];
      if (c.track == choice.track && (choice.channel < 0 || c.channel == choice.channel)) {
        named.push_back(c);
        index.push_back(i);
      }
    }
    const int best = ProposeMelody(named);
    if (best < 0) {
      QStringList tracks;
      for (const MelodyCandidate& c : result.candidates) tracks << QString::number(c.track);
      tracks.removeDuplicates();
      return refuse(QCoreApplication::translate("MidiImport",
                                                "la traccia %1 non contiene note da importare (tracce con note: %2)")
                        .arg(choice.track)
                        .arg(tracks.join(QStringLiteral(", "))));
    }
    chosen = index[static_cast<size_t>(best)];
  }
  const MelodyCandidate& taken = result.candidates[static_cast<size_t>(chosen)];
  Notes& notes = candidateNotes[static_cast<size_t>(chosen)];
  // Bar lines where the file's metre puts them, when the editor offers it; an
  // upbeat opened with rests becomes a pickup bar.
  const Fraction barLength = OfferedBarLength(file);
  if (const std::optional<MidiPickup> pickup = FindMidiPickup(notes.notes, file.ticksPerQuarter, barLength)) {
    result.pickup = pickup->length;
    result.report.pickupFromRests = true;
    notes.end = 0;  // the last bar ends with the last note
    TakeOff(pickup->leadingTicks, notes.notes);
  }
  Result<ReducedMelody> melody =
      ReduceToMelody(std::move(notes.notes), file.ticksPerQuarter, notes.end, barLength, result.pickup);
  if (!melody) return refuse(melody.reason());
  const ReducedMelody& reduced = melody.value();
  result.events = std::move(melody.value().events);
  result.keyFifths = file.keyFifths;
  result.hasKey = file.hasKey;
  if (!file.hasKey) {
    // No key signature: the key the pitches suggest, if any stands out
    // (EstimateMelodyKey leaves short or keyless melodies in C).
    if (const std::optional<KeyEstimate> key = EstimateMelodyKey(result.events)) {
      result.keyFifths = key->fifths;
      result.keyEstimated = true;
      result.report.keyEstimated = true;
      result.report.estimatedKeyFifths = key->fifths;
      result.report.estimatedKeyMinor = key->minor;
    }
  }
  SpellForKey(result.events, result.keyFifths);
  AttachMidiLyrics(result.events, ReadMidiLyrics(file.texts), file.ticksPerQuarter);
  AttachMidiDynamics(result.events, ReadNoteVelocities(smf.get(), taken.track, taken.channel), file.ticksPerQuarter);
  result.shortenedNotes = reduced.shortenedNotes;
  result.movedNotes = reduced.movedNotes;
  result.track = taken.track;
  result.channel = taken.channel;
  result.chosen = chosen;
  result.timeNumerator = file.timeNumerator;
  result.timeDenominator = file.timeDenominator;
  result.microsecondsPerQuarter = file.microsecondsPerQuarter;
  // The sequence name (the first track's), else the melody track's name.
  result.title = !file.trackNames.empty() ? TitleOrNone(file.trackNames.front()) : QString();
  if (result.title.isEmpty()) result.title = TitleOrNone(taken.trackName);

  ImportReport& report = result.report;
  report.format = ImportReport::Format::Midi;
  report.track = taken.track;
  report.trackName = taken.trackName;
  report.channel = taken.channel;
  report.program = taken.program;
  report.candidates = static_cast<int>(result.candidates.size());
  report.shortenedNotes = reduced.shortenedNotes;
  report.movedNotes = reduced.movedNotes;
  report.droppedChordNotes = reduced.droppedChordNotes;
  report.graceNotes = reduced.mergedGraceNotes;
  report.movedOnsets = reduced.movedOnsets;
  report.skippedStatusBytes = file.skippedStatusBytes;
  report.truncated = file.truncated;
  return result;
}

Result<ImportedMelody> ImportMidiFile(const QString& path, const MidiImportChoice& choice) {
  // The same bounded read of regular files as for scores; the bound is the same.
  static_assert(kMaxMidiFileBytes == kMaxScoreFileBytes);
  const Result<QByteArray> bytes = ReadInputFile(path);
  if (!bytes)
    return Fail(bytes.reason(), bytes.code() == kScoreCannotOpen ? kMidiCannotOpen
                                : bytes.code() == kScoreTooLarge ? kMidiRefused
                                                                 : kMidiCannotRead);
  return ImportMidi(bytes.value(), choice);
}

}  // namespace pentara

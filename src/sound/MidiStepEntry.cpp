// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiStepEntry.h"

#include <QCoreApplication>
#include <utility>

#include "model/MusicTables.h"

namespace pentara {

namespace {
// Turns keyboard messages into key lights and note entries. Receive lights and unlights keys at
// once, but a played note only joins the pending chord, which EnterPending turns into one entry.
// Either a late Note On in Receive or a Poll past Deadline triggers that, so someone has to keep
// polling for the last chord to be entered.
constexpr int kLowestNote = MidiNoteForKey(1);           // F3
constexpr int kHighestNote = MidiNoteForKey(kKeyCount);  // E6
}  // namespace

MidiStepEntry::MidiStepEntry(Now now) : now_(std::move(now)) {}

int MidiStepEntry::KeyForNote(int midiNote, bool* moved) {
  // The range spans whole octaves, so one of the loops always lands inside it: a semitone below
  // the lowest note becomes key 12, a semitone above the highest becomes key 25.
  int note = midiNote;
  while (note < kLowestNote) note += 12;
  while (note > kHighestNote) note -= 12;
  if (moved) *moved = note != midiNote;
  return note - MidiBaseNote;
}

QString MidiStepEntry::MovedIntoRangeText() {
  return QCoreApplication::translate("MidiStepEntry",
                                     "Le note fuori dall'estensione Fa3–Mi6 vengono spostate di ottava.");
}

std::vector<MidiEntryRequest> MidiStepEntry::Receive(const MidiInMessage& message) {
  std::vector<MidiEntryRequest> requests;
  // The bound on data1 keeps the index into held_ inside its 128 entries.
  if (message.size != 3 || message.data1 > 127) return requests;
  const int note = message.data1;
  bool moved = false;
  const int key = KeyForNote(note, &moved);
  if (message.IsNoteOn()) {
    // The window runs from the chord's first note and is not extended by later ones: notes at 0,
    // 20 and 30 ms make one chord, one at 31 ms enters it and starts the next.
    if (chordStart_ && message.arrived - *chordStart_ > kChordWindow) EnterPending(&requests);
    if (!chordStart_) chordStart_ = message.arrived;
    if (note > chordTop_) chordTop_ = note;
    ++held_[static_cast<size_t>(note)];
    // Notes octaves apart can fold onto the same key, so only the first one lights it and only the
    // last release puts it out.
    if (keyLights_[static_cast<size_t>(key)]++ == 0)
      requests.push_back({MidiEntryRequest::Kind::LightKey, key, moved, false});
  } else if (message.IsNoteOff()) {
    if (held_[static_cast<size_t>(note)] == 0) return requests;  // its Note On came before the input opened
    --held_[static_cast<size_t>(note)];
    if (--keyLights_[static_cast<size_t>(key)] == 0)
      requests.push_back({MidiEntryRequest::Kind::UnlightKey, key, moved, false});
  }
  return requests;
}

std::vector<MidiEntryRequest> MidiStepEntry::Poll() {
  std::vector<MidiEntryRequest> requests;
  if (chordStart_ && now_() > *Deadline()) EnterPending(&requests);
  return requests;
}

std::optional<Clock::time_point> MidiStepEntry::Deadline() const {
  if (!chordStart_) return std::nullopt;
  return *chordStart_ + kChordWindow;
}

std::vector<MidiEntryRequest> MidiStepEntry::Reset() {
  std::vector<MidiEntryRequest> requests;
  // moveAnnounced_ stays as it is, so the announcement is not repeated after a reset.
  chordStart_.reset();
  chordTop_ = -1;
  held_.fill(0);
  for (int key = 1; key <= kKeyCount; ++key) {
    if (keyLights_[static_cast<size_t>(key)] > 0) requests.push_back({MidiEntryRequest::Kind::UnlightKey, key});
  }
  keyLights_.fill(0);
  return requests;
}

void MidiStepEntry::EnterPending(std::vector<MidiEntryRequest>* requests) {
  bool moved = false;
  // The top is chosen by the note as played, before folding: a semitone above the range wins over
  // key 36, yet enters key 25.
  const int key = KeyForNote(chordTop_, &moved);
  const bool announce = moved && !moveAnnounced_;
  if (moved) moveAnnounced_ = true;
  requests->push_back({MidiEntryRequest::Kind::EnterNote, key, moved, announce});
  chordStart_.reset();
  chordTop_ = -1;
}

}  // namespace pentara

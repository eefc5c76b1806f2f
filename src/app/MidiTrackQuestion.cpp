// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MidiTrackQuestion.h"

#include <QCoreApplication>

namespace pentara {

namespace {

// Decides which track and channel of an opened MIDI file supply the melody, asking the user only
// when there are at least two candidates. The request lists candidates in their stored order, so
// the row that comes back is directly an index into midiCandidates.
QString Tr(const char* text) { return QCoreApplication::translate("MidiTrackQuestion", text); }

// "Do4" for MIDI note 60.
QString NoteName(int midiNote) {
  static const char* const kNames[] = {"Do", "Do#", "Re", "Mib", "Mi", "Fa", "Fa#", "Sol", "Lab", "La", "Sib", "Si"};
  // Integer division gives the octave: 70 is Sib4, from 70 % 12 = 10 and 70 / 12 - 1 = 4. A
  // negative note would index outside the table.
  return QString::fromLatin1(kNames[midiNote % 12]) + QString::number(midiNote / 12 - 1);
}

}  // namespace

ListChoiceRequest MidiTrackRequest(const OpenedScore& opened) {
  ListChoiceRequest request;
  request.title = Tr("Traccia della melodia");
  request.text = Tr("Il file MIDI contiene più tracce e canali con note. Scegli quello da cui prendere la melodia:");
  request.columns = {Tr("Traccia"), Tr("Nome"), Tr("Canale"), Tr("Strumento"), Tr("Note"), Tr("Estensione")};
  for (const MelodyCandidate& c : opened.midiCandidates) {
    // Channels are stored from 0 and shown from 1; the choice returned later keeps the stored
    // number.
    request.rows.push_back({QString::number(c.track), c.trackName, QString::number(c.channel + 1),
                            GeneralMidiProgramName(c.program), QString::number(c.noteCount),
                            NoteName(c.lowestNote) + QStringLiteral("–") + NoteName(c.highestNote)});
  }
  request.preselected = opened.midiChosen;
  return request;
}

std::optional<MidiImportChoice> AskMidiTrack(Platform& platform, const OpenedScore& opened) {
  const auto choiceOf = [&opened](int index) {
    const MelodyCandidate& c = opened.midiCandidates[static_cast<size_t>(index)];
    return MidiImportChoice{c.track, c.channel};
  };
  const int count = static_cast<int>(opened.midiCandidates.size());
  if (count == 0) return MidiImportChoice{};
  if (count == 1) return choiceOf(0);
  const std::optional<int> row = platform.ChooseFromList(MidiTrackRequest(opened));
  if (!row) return std::nullopt;
  // A row outside the table falls back to the proposed candidate; only an empty answer counts as
  // cancelling.
  if (*row < 0 || *row >= count) return choiceOf(opened.midiChosen);
  return choiceOf(*row);
}

}  // namespace pentara

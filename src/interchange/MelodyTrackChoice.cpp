// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MelodyTrackChoice.h"

#include <algorithm>
#include <array>

namespace pentara {

// Measures how much a track and channel pair overlaps itself and how high it lies, then picks the
// pair most like a tune. DescribeCandidate sorts a copy of the notes by onset and sweeps it once,
// carrying the latest end so far; at 480 ticks per quarter a note begun 120 ticks before that end
// counts as overlapping, one begun 119 before does not. No notes leave the figures at zero.
// ProposeMelody works on these figures alone, so they must be filled in first.
// GeneralMidiProgramName is a separate lookup that neither of the two uses.
MelodyCandidate DescribeCandidate(int track, int channel, const std::vector<TimedNote>& notes, int ticksPerQuarter) {
  MelodyCandidate c;
  c.track = track;
  c.channel = channel;
  c.noteCount = static_cast<int>(notes.size());
  if (notes.empty()) return c;
  // The sweep needs onset order, and the caller's vector is const, so a copy is sorted.
  std::vector<TimedNote> sorted = notes;
  // Order among equal onsets can change the count: at 480 per quarter, a note 0..60 before one
  // 0..480 gives no overlap, the reverse gives one. A stable sort keeps the input order, so the
  // same notes give the same figures.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TimedNote& a, const TimedNote& b) { return a.start < b.start; });
  // The lower limit of 1 matters below 4 ticks per quarter, where the division gives 0: a note
  // starting exactly at the end of the one before would then count as overlapping.
  const int64_t sixteenth = std::max(ticksPerQuarter / 4, 1);
  // Starting from the first onset makes the first difference 0, below any threshold, so the first
  // note never counts.
  int64_t soundingUntil = sorted.front().start;  // latest end of the notes begun so far
  int64_t sum = 0;
  // Seeded from a real note: the default 0 would remain the minimum whatever the notes were.
  c.lowestNote = sorted.front().midiNote;
  c.highestNote = sorted.front().midiNote;
  for (const TimedNote& n : sorted) {
    // Tested before this note's own end is taken in, or a long note would overlap itself. Of three
    // equal notes struck together the first is free and the other two count.
    if (soundingUntil - n.start >= sixteenth) ++c.overlappingNotes;
    // The maximum keeps a long note in view past shorter ones: with a note held 0..1920, those at
    // 480..960 and 960..1440 both count, though the second only touches its neighbour.
    soundingUntil = std::max(soundingUntil, n.end);
    sum += n.midiNote;
    c.lowestNote = std::min(c.lowestNote, n.midiNote);
    c.highestNote = std::max(c.highestNote, n.midiNote);
  }
  // The empty case has returned above, so the divisor is at least 1; the casts keep the fraction,
  // as in 60 and 61 giving 60.5.
  c.meanPitch = static_cast<double>(sum) / static_cast<double>(sorted.size());
  return c;
}

// Three passes, each needing the result of the one before: the largest note count, the lowest
// overlap share among the candidates large enough, then the highest of those near that share.
int ProposeMelody(const std::vector<MelodyCandidate>& candidates) {
  if (candidates.empty()) return -1;
  int most = 0;
  for (const MelodyCandidate& c : candidates) most = std::max(most, c.noteCount);
  // Multiplying instead of dividing keeps the limit exact: with 100 notes as the most, 25 are
  // enough and 24 are not. The candidate holding the most always qualifies, so the later passes
  // have something to work on.
  const auto large = [most](const MelodyCandidate& c) { return 4 * c.noteCount >= most; };
  // A candidate without notes gets the worst share, which also avoids dividing zero by zero. It
  // gets this far only when no candidate has any notes, since otherwise it is not large.
  const auto share = [](const MelodyCandidate& c) {
    return c.noteCount == 0 ? 1.0 : static_cast<double>(c.overlappingNotes) / c.noteCount;
  };
  // DescribeCandidate never counts the first note, so its shares stay below 1 and this start value
  // gives way to the first large candidate with notes.
  double lowestShare = 1.0;
  // Small candidates must stay out here too: a track of three clean notes would set the lowest
  // share to 0 and could shut out every large one.
  for (const MelodyCandidate& c : candidates)
    if (large(c)) lowestShare = std::min(lowestShare, share(c));
  int best = -1;
  for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
    const MelodyCandidate& c = candidates[static_cast<size_t>(i)];
    // The margin is added, not a proportion: with 0.05 as the lowest share, 0.28 passes and 0.40
    // does not. The candidate that set the lowest share passes its own test.
    if (!large(c) || share(c) > lowestShare + 0.25) continue;
    // The first candidate to pass is taken without a comparison, since -1 cannot index the vector.
    if (best < 0) {
      best = i;
      continue;
    }
    const MelodyCandidate& b = candidates[static_cast<size_t>(best)];
    // Pitch decides unless the means are exactly equal: 72.0 with 90 notes beats 71.9 with 300.
    // Both comparisons are strict, so a complete tie keeps the earlier candidate.
    if (c.meanPitch > b.meanPitch || (c.meanPitch == b.meanPitch && c.noteCount > b.noteCount)) best = i;
  }
  // An index into the caller's vector, valid only while its order is unchanged.
  return best;
}

// The function is one table of the 128 names.
QString GeneralMidiProgramName(int program) {  // NOLINT(readability-function-size)
  // The position is the program number counted from 0, so "Flute" is 73. Leaving out a name would
  // shift those after it and leave a null pointer in the last place, because the size is fixed at
  // 128.
  static constexpr std::array<const char*, 128> kNames = {"Acoustic Grand Piano",
                                                          "Bright Acoustic Piano",
                                                          "Electric Grand Piano",
                                                          "Honky-tonk Piano",
                                                          "Electric Piano 1",
                                                          "Electric Piano 2",
                                                          "Harpsichord",
                                                          "Clavinet",
                                                          "Celesta",
                                                          "Glockenspiel",
                                                          "Music Box",
                                                          "Vibraphone",
                                                          "Marimba",
                                                          "Xylophone",
                                                          "Tubular Bells",
                                                          "Dulcimer",
                                                          "Drawbar Organ",
                                                          "Percussive Organ",
                                                          "Rock Organ",
                                                          "Church Organ",
                                                          "Reed Organ",
                                                          "Accordion",
                                                          "Harmonica",
                                                          "Tango Accordion",
                                                          "Acoustic Guitar (nylon)",
                                                          "Acoustic Guitar (steel)",
                                                          "Electric Guitar (jazz)",
                                                          "Electric Guitar (clean)",
                                                          "Electric Guitar (muted)",
                                                          "Overdriven Guitar",
                                                          "Distortion Guitar",
                                                          "Guitar Harmonics",
                                                          "Acoustic Bass",
                                                          "Electric Bass (finger)",
                                                          "Electric Bass (pick)",
                                                          "Fretless Bass",
                                                          "Slap Bass 1",
                                                          "Slap Bass 2",
                                                          "Synth Bass 1",
                                                          "Synth Bass 2",
                                                          "Violin",
                                                          "Viola",
                                                          "Cello",
                                                          "Contrabass",
                                                          "Tremolo Strings",
                                                          "Pizzicato Strings",
                                                          "Orchestral Harp",
                                                          "Timpani",
                                                          "String Ensemble 1",
                                                          "String Ensemble 2",
                                                          "Synth Strings 1",
                                                          "Synth Strings 2",
                                                          "Choir Aahs",
                                                          "Voice Oohs",
                                                          "Synth Voice",
                                                          "Orchestra Hit",
                                                          "Trumpet",
                                                          "Trombone",
                                                          "Tuba",
                                                          "Muted Trumpet",
                                                          "French Horn",
                                                          "Brass Section",
                                                          "Synth Brass 1",
                                                          "Synth Brass 2",
                                                          "Soprano Sax",
                                                          "Alto Sax",
                                                          "Tenor Sax",
                                                          "Baritone Sax",
                                                          "Oboe",
                                                          "English Horn",
                                                          "Bassoon",
                                                          "Clarinet",
                                                          "Piccolo",
                                                          "Flute",
                                                          "Recorder",
                                                          "Pan Flute",
                                                          "Blown Bottle",
                                                          "Shakuhachi",
                                                          "Whistle",
                                                          "Ocarina",
                                                          "Lead 1 (square)",
                                                          "Lead 2 (sawtooth)",
                                                          "Lead 3 (calliope)",
                                                          "Lead 4 (chiff)",
                                                          "Lead 5 (charang)",
                                                          "Lead 6 (voice)",
                                                          "Lead 7 (fifths)",
                                                          "Lead 8 (bass + lead)",
                                                          "Pad 1 (new age)",
                                                          "Pad 2 (warm)",
                                                          "Pad 3 (polysynth)",
                                                          "Pad 4 (choir)",
                                                          "Pad 5 (bowed)",
                                                          "Pad 6 (metallic)",
                                                          "Pad 7 (halo)",
                                                          "Pad 8 (sweep)",
                                                          "FX 1 (rain)",
                                                          "FX 2 (soundtrack)",
                                                          "FX 3 (crystal)",
                                                          "FX 4 (atmosphere)",
                                                          "FX 5 (brightness)",
                                                          "FX 6 (goblins)",
                                                          "FX 7 (echoes)",
                                                          "FX 8 (sci-fi)",
                                                          "Sitar",
                                                          "Banjo",
                                                          "Shamisen",
                                                          "Koto",
                                                          "Kalimba",
                                                          "Bagpipe",
                                                          "Fiddle",
                                                          "Shanai",
                                                          "Tinkle Bell",
                                                          "Agogo",
                                                          "Steel Drums",
                                                          "Woodblock",
                                                          "Taiko Drum",
                                                          "Melodic Tom",
                                                          "Synth Drum",
                                                          "Reverse Cymbal",
                                                          "Guitar Fret Noise",
                                                          "Breath Noise",
                                                          "Seashore",
                                                          "Bird Tweet",
                                                          "Telephone Ring",
                                                          "Helicopter",
                                                          "Applause",
                                                          "Gunshot"};
  // Checked before the cast to an unsigned index, which would turn -1, the value for no program
  // change, into a huge one.
  if (program < 0 || program >= static_cast<int>(kNames.size())) return {};
  // The names are plain ASCII, so reading them as Latin-1 is exact.
  return QString::fromLatin1(kNames[static_cast<size_t>(program)]);
}

}  // namespace pentara

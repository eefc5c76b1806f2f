#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the MIDI files that MidiImportTest reads, with mido (python3-mido).

Usage: make_fixtures.py [OUTPUT_DIR]   (default: the folder of this script)

They are made by a writer no one here wrote, with what other programs put in
their files: overlapping notes, notes outside F3..E6, 480 and 96 ticks per
quarter, lengths a little off the sixteenth grid, tempo changes, other tracks
and channels with fewer notes. MidiImportTest.cpp lists what each must give.
"""

import pathlib
import sys

import mido


def track_of(notes, channel, end_tick, extra=()):
    """notes: (start, end, note) in absolute ticks; extra: (tick, message)."""
    timed = []
    for start, end, note in notes:
        timed.append((start, 1, mido.Message("note_on", channel=channel, note=note, velocity=80)))
        # Half of the ends as Note On with velocity 0, as many writers do.
        off = (mido.Message("note_off", channel=channel, note=note, velocity=64) if note % 2
               else mido.Message("note_on", channel=channel, note=note, velocity=0))
        timed.append((end, 0, off))
    for tick, message in extra:
        timed.append((tick, 0, message))
    # At the same tick, ends before onsets, and the sort keeps the order of
    # equal entries (the first of two ends of one pitch stays first).
    timed.sort(key=lambda item: (item[0], item[1]))
    track = mido.MidiTrack()
    now = 0
    for tick, _, message in timed:
        track.append(message.copy(time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=end_tick - now))
    return track


def overlaps_480():
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("set_tempo", tempo=500000, time=0))
    conductor.append(mido.MetaMessage("time_signature", numerator=4, denominator=4, time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=300000, time=1920))
    conductor.append(mido.MetaMessage("end_of_track", time=0))
    f.tracks.append(conductor)
    melody = [
        (0, 480, 72), (0, 960, 64),        # C5 over a longer E4
        (965, 1435, 67), (1430, 1685, 69),  # off the grid, overlapping by a little
        (1680, 2520, 40),                   # E2, seven sixteenths long
        (3120, 3360, 100),                  # after a gap of five sixteenths: E7
        (3360, 3840, 62), (3600, 3840, 62),  # D4 struck again while it sounds
        (3840, 3850, 74),                   # D5 far shorter than a sixteenth
        (3960, 4080, 77),
    ]
    f.tracks.append(track_of(melody, 0, 4320,
                             [(0, mido.MetaMessage("track_name", name="Melodia"))]))
    f.tracks.append(track_of([(0, 960, 48), (960, 1920, 43), (1920, 3840, 45)], 1, 3840))
    return f


def offgrid_96():
    f = mido.MidiFile(type=0, ticks_per_beat=96)
    melody = [
        (2, 95, 65), (97, 140, 66), (143, 240, 68),
        (240, 600, 71),    # fifteen sixteenths
        (610, 1000, 84),   # seventeen sixteenths
        (1000, 1010, 30),  # F#1, shorter than half a sixteenth
    ]
    drums = [(0, 48, 36), (96, 144, 38)]
    track = track_of(melody, 0, 1010, [
        (0, mido.MetaMessage("set_tempo", tempo=600000)),
        (480, mido.MetaMessage("set_tempo", tempo=250000)),
        (0, mido.Message("program_change", channel=0, program=73)),
    ])
    drum_track = track_of(drums, 9, 1010)
    merged = mido.merge_tracks([track, drum_track])
    f.tracks.append(merged)
    return f


def scale(start_note, length=480, count=8, steps=(2, 2, 1, 2, 2, 2, 1)):
    notes, note = [], start_note
    for i in range(count):
        notes.append((i * length, (i + 1) * length, note))
        note += steps[i % len(steps)]
    return notes


def real_world_shapes():
    """Format 1 at 480 ticks per quarter, one track per shape:
    2: a C major scale from C5 in quarters on channel 1, "Melody";
    3: a hi-hat in eighths on channel 10 (more notes than anything else);
    4: chords of three notes in halves on channel 2, above the melody's mean
       pitch ("Piano");
    5: the scale a sixth lower as a second voice on channel 3, "Trombone"
       (program 57), whose notes the melody's are higher than;
    6: a legato C major scale down from C5 on channel 4 whose notes last 60 ticks
       into the next one."""
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("time_signature", numerator=3, denominator=4, time=0))
    conductor.append(mido.MetaMessage("key_signature", key="G", time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=600000, time=0))
    conductor.append(mido.MetaMessage("end_of_track", time=0))
    f.tracks.append(conductor)
    f.tracks.append(track_of(scale(72), 0, 3840, [
        (0, mido.MetaMessage("track_name", name="Melody")),
        (0, mido.Message("program_change", channel=0, program=56)),
    ]))
    f.tracks.append(track_of([(i * 240, i * 240 + 120, 42) for i in range(16)], 9, 3840))
    chords = []
    for i, root in enumerate((76, 77, 79, 76)):
        chords += [(i * 960, (i + 1) * 960, root), (i * 960, (i + 1) * 960, root + 4),
                   (i * 960, (i + 1) * 960, root + 7)]
    f.tracks.append(track_of(chords, 1, 3840, [(0, mido.MetaMessage("track_name", name="Piano"))]))
    f.tracks.append(track_of(scale(63), 2, 3840, [
        (0, mido.MetaMessage("track_name", name="Trombone")),
        (0, mido.Message("program_change", channel=2, program=57)),
    ]))
    legato = [(i * 480, min((i + 1) * 480 + 60, 3840), n) for i, n in enumerate((72, 71, 69, 67, 65, 64, 62, 60))]
    f.tracks.append(track_of(legato, 3, 3840, [(0, mido.MetaMessage("track_name", name="Legato"))]))
    return f


def jig_with_upbeat():
    """6/8 at 480 ticks per quarter, laid out in full bars: five eighths of rests
    and an upbeat eighth, a dotted quarter and eighths, a note tied over a bar
    line, and a last bar of five eighths. The conductor track has no name; the
    melody's track is "Giga"."""
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("time_signature", numerator=6, denominator=8, time=0))
    conductor.append(mido.MetaMessage("end_of_track", time=0))
    f.tracks.append(conductor)
    melody = [
        (1200, 1440, 74),                                                   # the upbeat
        (1440, 2160, 67), (2160, 2400, 69), (2400, 2640, 71), (2640, 2880, 72),
        (2880, 3360, 74), (3360, 3840, 76), (3840, 4560, 78),               # over the bar line
        (4560, 5520, 79),                                                   # the last bar ends here
    ]
    f.tracks.append(track_of(melody, 0, 5760, [(0, mido.MetaMessage("track_name", name="Giga"))]))
    return f


def triplets_played():
    """4/4 at 480 ticks per quarter, as played: eighth triplets and quarter
    triplets a little off their places, a quarter, a dotted quarter and an
    eighth; chords below on another track. The conductor track names the
    sequence "Canzone", sets 90 quarters a minute; the melody is a flute
    (program 73)."""
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("track_name", name="Canzone", time=0))
    conductor.append(mido.MetaMessage("time_signature", numerator=4, denominator=4, time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=666667, time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=500000, time=1920))
    conductor.append(mido.MetaMessage("end_of_track", time=0))
    f.tracks.append(conductor)
    melody = [
        (0, 150, 72), (170, 310, 74), (315, 470, 76),      # eighth triplets
        (480, 950, 77),                                    # a quarter
        (965, 1270, 79), (1285, 1590, 81), (1600, 1910, 79),  # quarter triplets
        (1920, 2640, 77), (2640, 2880, 76), (2880, 3840, 74),
    ]
    f.tracks.append(track_of(melody, 0, 3840, [
        (0, mido.MetaMessage("track_name", name="Flauto")),
        (0, mido.Message("program_change", channel=0, program=73)),
        (960, mido.Message("program_change", channel=0, program=40)),
    ]))
    chords = []
    for i, root in enumerate((48, 53, 55, 48)):
        chords += [(i * 960, (i + 1) * 960, root), (i * 960, (i + 1) * 960, root + 4),
                   (i * 960, (i + 1) * 960, root + 7)]
    f.tracks.append(track_of(chords, 1, 3840, [(0, mido.MetaMessage("track_name", name="Piano"))]))
    return f


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent
    out.mkdir(parents=True, exist_ok=True)
    overlaps_480().save(out / "overlaps_480.mid")
    offgrid_96().save(out / "offgrid_96.mid")
    real_world_shapes().save(out / "real_world_480.mid")
    jig_with_upbeat().save(out / "jig_upbeat_480.mid")
    triplets_played().save(out / "triplets_480.mid")


if __name__ == "__main__":
    main()

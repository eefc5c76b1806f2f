#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the ABC import and export with the reference ABC readers.

Usage: check_abc_readers.py --check {abc2midi,abcm2ps,import} [--pentara PENTARA]
                            FIXTURE_DIR TUNE.abc...

FIXTURE_DIR holds, for each TUNE, what write_abc_fixture made of its first tune:
NAME.abc (exported again), NAME.mid (the MIDI export) and NAME.events (the
imported events: MIDI note or 0, length in quarters, tie, grace, repeat start,
repeat end, ending). The examples are the TUNEs outside this folder; the
abc_elements tune beside this script is Pentara's own.

  abc2midi  abc2midi reads every exported NAME.abc without an error, and its
            notes (guitar chords, grace notes and fermatas left out) are the
            imported events played through their repeats, tied notes as one,
            at the same onsets; and for each example, `PENTARA --export-midi`
            of the example plays the notes of abc2midi's MIDI of the same
            example: the same pitches at the same onsets, both with the repeats
            and endings played out (what Pentara reduces, and counts in its
            notice, left out as LEFT_OUT says)
  abcm2ps   abcm2ps typesets every exported NAME.abc without an error
  import    abc2midi's melody track of each example has the imported events'
            pitches, at the same onsets (LEFT_OUT applied as above)
Exit 77 (skipped) when the program is not installed.
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

SKIP = 77
GRID = 96  # onsets compared to 1/96 of a quarter: abc2midi starts notes a tick late
# Pentara's MIDI export and abc2midi's MIDI of the same tune: onsets within a
# 32nd of a quarter, far less than the shortest value a score holds (a sixteenth
# triplet, a sixth of a quarter). abc2midi starts each note a tick late (1/480 of
# a quarter) and takes a grace note's time out of its main note in its own
# proportion (the main notes of daramud's grace notes start 1/160 apart).
ONSET_TOLERANCE = Fraction(1, 32)


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def read_events(path):
    events = []
    for line in path.read_text().splitlines():
        midi, quarters, tie, grace, start, end, ending = line.split()
        events.append(dict(midi=int(midi), length=Fraction(quarters), tie=tie == "1", grace=grace == "1",
                           start=start == "1", end=end == "1", ending=int(ending)))
    return events


def played(events):
    """The events in playing order: each repeat once more, the first ending only the first time."""
    out = []
    i, start, second, repeated = 0, 0, False, set()
    while i < len(events):
        e = events[i]
        if e["start"] and not (second and i == start):
            start, second = i, False
        if second and e["ending"] == 1:
            i += 1
            continue
        if e["ending"] == 0 and second and not e["start"]:
            second = second and not (i > start and events[i - 1]["ending"] == 2)
        out.append(e)
        if e["end"] and i not in repeated:
            repeated.add(i)
            i, second = start, True
            continue
        i += 1
    return out


def sounding(events):
    """[(onset, midi)] in quarters, grace notes left out, tied notes as one."""
    notes, now, tied = [], Fraction(0), False
    for e in events:
        if e["grace"]:
            continue
        if e["midi"] and not tied:
            notes.append((now, e["midi"]))
        tied = e["midi"] != 0 and e["tie"]
        now += e["length"]
    return notes


def midi_notes(path, track_filter=None, grid=None):
    import mido
    midi = mido.MidiFile(str(path))
    tracks = []
    for track in midi.tracks:
        now, notes = 0, []
        for message in track:
            now += message.time
            if message.type == "note_on" and message.velocity > 0:
                if track_filter and not track_filter(message):
                    continue
                onset = Fraction(now, midi.ticks_per_beat)
                notes.append((Fraction(round(onset * grid), grid) if grid else onset, message.note))
        tracks.append(notes)
    return tracks


def midi_spans(path, track_filter):
    """Of each track, [(onset, end, midi)] in quarters, the notes track_filter keeps."""
    import mido
    midi = mido.MidiFile(str(path))
    tracks = []
    for track in midi.tracks:
        now, sounding_since, spans = 0, {}, []
        for message in track:
            now += message.time
            if message.type not in ("note_on", "note_off") or not track_filter(message):
                continue
            key = (message.channel, message.note)
            if key in sounding_since:
                spans.append((Fraction(sounding_since.pop(key), midi.ticks_per_beat), Fraction(now, midi.ticks_per_beat),
                              message.note))
            if message.type == "note_on" and message.velocity > 0:
                sounding_since[key] = now
        tracks.append(sorted(spans))
    return tracks


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=60, **kwargs)


def reported_errors(output):
    return [line for line in output.splitlines() if re.search(r"\berror\b", line, re.IGNORECASE)]


def compare(found, expected, what):
    expect(len(found) == len(expected), f"{what}: {len(found)} notes, expected {len(expected)}")
    for n, (got, want) in enumerate(zip(found, expected)):
        expect(got == want, f"{what}: note {n + 1} is (onset, note) ({got[0]}, {got[1]}), expected ({want[0]}, {want[1]})")


# abc2midi's switches: guitar chords (-NGUI) are no notes of the melody; grace
# notes (-NGRA) and fermatas (-NFER), left out where the notes are compared with
# the imported events, which give neither a time of their own.
MELODY_ONLY = ("-NGUI", "-NGRA", "-NFER")


def abc2midi_of(abc, out, switches=MELODY_ONLY):
    result = run(["abc2midi", str(abc), "-o", str(out), "-quiet", *switches])
    expect(result.returncode == 0 and out.exists(), f"abc2midi failed on {abc.name}: {result.stdout}{result.stderr}")
    errors = reported_errors(result.stdout + result.stderr)
    expect(not errors, f"abc2midi reports errors in {abc.name}: {errors}")
    return result


def check_abc2midi(fixture, names, scratch):
    for name in names:
        events = read_events(fixture / f"{name}.events")
        expected = sounding(played(events))
        abc2midi_of(fixture / f"{name}.abc", scratch / f"{name}.mid")
        tracks = [t for t in midi_notes(scratch / f"{name}.mid") if t]
        expect(len(tracks) == 1, f"{name}: abc2midi wrote {len(tracks)} tracks of notes")
        start = tracks[0][0][0] - expected[0][0] if expected else 0
        compare([(t - start, m) for t, m in tracks[0]], expected, f"{name}: abc2midi")
        print(f"{name}: abc2midi reads the export, {len(expected)} notes as imported")


def check_midi_export(pentara, tunes, scratch):
    """Pentara's MIDI export of each example against abc2midi's MIDI of it."""
    for tune in tunes:
        name = tune.stem
        ours_path = scratch / f"{name}.pentara.mid"
        result = run([str(pentara), "--export-midi", str(tune), str(ours_path)],
                     env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        expect(result.returncode == 0 and ours_path.exists(),
               f"pentara --export-midi failed on {tune.name}: {result.stdout}{result.stderr}")
        ours = sorted(n for t in midi_notes(ours_path, off_drums) for n in t)
        # Both play the grace notes; only abc2midi's guitar chords are left out.
        reference, left_out = reference_melody(tune, scratch, ("-NGUI",))
        compare_near(ours, reference, f"{name}: MIDI export")
        print(f"{name}: the MIDI export plays abc2midi's {len(reference)} notes{left_out}")


def check_abcm2ps(fixture, names, scratch):
    for name in names:
        result = run(["abcm2ps", "-O", str(scratch / f"{name}.ps"), str(fixture / f"{name}.abc")])
        output = result.stdout + result.stderr
        expect(result.returncode == 0, f"abcm2ps failed on {name}.abc: {output}")
        errors = reported_errors(output)
        expect(not errors, f"abcm2ps reports errors in {name}.abc: {errors}")
        expect((scratch / f"{name}.ps").stat().st_size > 0, f"abcm2ps wrote nothing for {name}.abc")
        print(f"{name}: abcm2ps typesets the export")


def moved(midi):
    while midi < 53:
        midi += 12
    while midi > 88:
        midi -= 12
    return midi


def top_notes(spans):
    """Of the notes that sound together, the highest, from the first one's onset.

    abc2midi breaks a chord, starting its notes a few ticks apart; the notes of
    a melody follow each other without overlapping."""
    chords = []
    for onset, end, midi in sorted(spans):
        if chords and onset < chords[-1][1]:
            first, last, top = chords[-1]
            chords[-1] = (first, max(last, end), max(top, midi))
        else:
            chords.append((onset, end, midi))
    return chords


# What the import reduces, and counts in its notice, taken out of abc2midi's
# melody before it is compared: (what, how it is taken out, why). Each check
# says how many notes each one changed.
LEFT_OUT = [
    ("lower chord notes", top_notes,
     "a chord [CEG] is read as its top note, counted as a chord"),
    ("notes moved by octaves", lambda spans: [(t, end, moved(m)) for t, end, m in spans],
     "pitches outside F3..E6 are moved by octaves into it, counted"),
]


def off_drums(message):
    return message.channel != 9


def for_abc2midi(tune, scratch):
    """The example as abc2midi reads it, with only the edits it needs."""
    text = tune.read_text(encoding="latin-1")
    # abc2midi reports an error ("Unknown mode") for a key with explicit
    # accidentals and no space before them (K:C^f^c), and drops them.
    text = re.sub(r"^(K:\s*[A-G][#b]?)(?=[_^=])", r"\1 ", text, flags=re.MULTILINE)
    # Trills (T) and rolls (~) are decorations the score has no sign for: the
    # import keeps the note and counts the mark, where abc2midi plays several
    # notes in its place. Field lines and comments keep their letters.
    text = "\n".join(line if re.match(r"^[A-Za-z+]:|^%", line) else re.sub(r"[T~](?=[_^=A-Ga-g])", "", line)
                     for line in text.split("\n"))
    source = scratch / f"{tune.stem}.abc2midi.abc"
    source.write_text(text, encoding="latin-1")
    return source


def reference_melody(tune, scratch, switches, grid=None):
    """abc2midi's melody of an example, with LEFT_OUT applied: ([(onset, midi)], what was left out)."""
    out = scratch / f"{tune.stem}.abc2midi.mid"
    abc2midi_of(for_abc2midi(tune, scratch), out, switches)
    # The melody: the first track with notes off the drum channel (the drum
    # voices and %%MIDI drum play on channel 10). Voices after the first are
    # not imported, and counted.
    tracks = [t for t in midi_spans(out, off_drums) if t]
    expect(tracks, f"{tune.stem}: abc2midi wrote no notes")
    spans, said = sorted(tracks[0]), []
    for what, leave_out, why in LEFT_OUT:
        after = leave_out(spans)
        changed = len(spans) - len(after) or sum(a != b for a, b in zip(spans, after))
        if changed:
            said.append(f"{changed} {what}: {why}")
        spans = after
    notes = [(Fraction(round(onset * grid), grid) if grid else onset, midi) for onset, _, midi in spans]
    return notes, f" (left out: {'; '.join(said)})" if said else ""


def compare_near(found, expected, what):
    """The same pitches in the same order, each onset within ONSET_TOLERANCE."""
    expect(len(found) == len(expected), f"{what}: {len(found)} notes, expected {len(expected)}")
    for n, (got, want) in enumerate(zip(found, expected)):
        expect(got[1] == want[1] and abs(got[0] - want[0]) <= ONSET_TOLERANCE,
               f"{what}: note {n + 1} is (onset, note) ({float(got[0]):.3f}, {got[1]}), "
               f"expected ({float(want[0]):.3f}, {want[1]})")


def check_import(fixture, tunes, scratch):
    for tune in tunes:
        name = tune.stem
        melody, left_out = reference_melody(tune, scratch, MELODY_ONLY, GRID)
        expected = sounding(played(read_events(fixture / f"{name}.events")))
        start = melody[0][0] - expected[0][0]
        compare([(t - start, m) for t, m in melody], expected, f"{name}: import")
        print(f"{name}: {len(expected)} notes as abc2midi plays the tune{left_out}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", required=True, choices=["abc2midi", "abcm2ps", "import"])
    parser.add_argument("fixture", type=pathlib.Path)
    parser.add_argument("tunes", type=pathlib.Path, nargs="+")
    parser.add_argument("--pentara", type=pathlib.Path, help="the pentara program, for the abc2midi check")
    args = parser.parse_args()
    if args.check == "abc2midi" and not args.pentara:
        parser.error("the abc2midi check needs --pentara")
    program = "abcm2ps" if args.check == "abcm2ps" else "abc2midi"
    if not shutil.which(program):
        print(f"SKIPPED: {program} is not installed")
        return SKIP
    if args.check != "abcm2ps":
        try:
            import mido  # noqa: F401
        except ImportError:
            print("SKIPPED: mido is not installed")
            return SKIP
    names = [t.stem for t in args.tunes]
    examples = [t for t in args.tunes if t.resolve().parent != pathlib.Path(__file__).resolve().parent]
    try:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            if args.check == "abc2midi":
                check_abc2midi(args.fixture, names, scratch)
                check_midi_export(args.pentara, examples, scratch)
            elif args.check == "abcm2ps":
                check_abcm2ps(args.fixture, names, scratch)
            else:
                check_import(args.fixture, examples, scratch)
    except CheckFailed as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

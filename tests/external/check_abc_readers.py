#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the ABC import and export with the reference ABC readers.

Usage: check_abc_readers.py --check {abc2midi,abcm2ps,import} FIXTURE_DIR TUNE.abc...

FIXTURE_DIR holds, for each TUNE, what write_abc_fixture made of its first tune:
NAME.abc (exported again), NAME.mid (the MIDI export) and NAME.events (the
imported events: MIDI note or 0, length in quarters, tie, grace, repeat start,
repeat end, ending).

  abc2midi  abc2midi reads every exported NAME.abc without an error; its notes
            (guitar chords, grace notes and fermatas left out) are the imported
            events played through their repeats, tied notes as one, at the same
            onsets; and the notes of Pentara's own MIDI export of the score have
            the same pitches in the same order (its repeats played or not)
  abcm2ps   abcm2ps typesets every exported NAME.abc without an error
  import    abc2midi's melody track of each original TUNE.abc (chords, drums and
            grace notes left out, its broken-rhythm ratio set to the standard
            3:1) has the imported events' pitches, moved into F3..E6 as the
            import moves them, at the same onsets
Exit 77 (skipped) when the program is not installed.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction

SKIP = 77
GRID = 96  # onsets compared to 1/96 of a quarter: abc2midi starts notes a tick late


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


def pitch_items(events):
    """[(midi, optional)]: grace notes and notes tied from the one before are optional."""
    items, tied = [], False
    for e in events:
        if e["midi"]:
            items.append((e["midi"], e["grace"] or tied))
        tied = e["midi"] != 0 and e["tie"] and not e["grace"]
    return items


def pitches_match(items, pitches):
    """True when `pitches` is `items` with some of the optional ones left out."""
    reachable = {0}
    for midi, optional in items:
        step = {j + 1 for j in reachable if j < len(pitches) and pitches[j] == midi}
        reachable = step | reachable if optional else step
        if not reachable:
            return False
    return len(pitches) in reachable


def midi_notes(path, track_filter=None):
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
                notes.append((Fraction(round(Fraction(now, midi.ticks_per_beat) * GRID), GRID), message.note))
        tracks.append(notes)
    return tracks


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=60, **kwargs)


def reported_errors(output):
    return [line for line in output.splitlines() if re.search(r"\berror\b", line, re.IGNORECASE)]


def compare(found, expected, what):
    expect(len(found) == len(expected), f"{what}: {len(found)} notes, expected {len(expected)}")
    for n, (got, want) in enumerate(zip(found, expected)):
        expect(got == want, f"{what}: note {n + 1} is (onset, note) ({got[0]}, {got[1]}), expected ({want[0]}, {want[1]})")


def abc2midi_of(abc, out, extra=()):
    result = run(["abc2midi", str(abc), "-o", str(out), "-NGUI", "-NGRA", "-NFER", "-quiet", *extra])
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
        # Pentara's own MIDI export: the same pitches in the same order, whether
        # it plays the repeats or not, and with or without its grace notes and
        # the second notes of ties.
        ours = [m for t in midi_notes(fixture / f"{name}.mid") for _, m in t]
        expect(any(pitches_match(pitch_items(played(events) if r else events), ours) for r in (True, False)), f"{name}: the MIDI export's {len(ours)} pitches are not the score's")
        print(f"{name}: abc2midi reads the export, {len(expected)} notes as imported; the MIDI export agrees")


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


def check_import(fixture, tunes, scratch):
    for tune in tunes:
        name = tune.stem
        text = tune.read_text(encoding="latin-1")
        # The standard broken rhythm, and no drums.
        text = re.sub(r"^%%MIDI ratio.*$", "%%MIDI ratio 3 1", text, flags=re.MULTILINE)
        text = re.sub(r"^%%MIDI drum.*$", "%", text, flags=re.MULTILINE)
        # abc2midi wants a space between a key and its explicit accidentals (K:C^f).
        text = re.sub(r"^(K:\s*[A-G][#b]?)(?=[_^=])", r"\1 ", text, flags=re.MULTILINE)
        # Ornaments the score has no sign for, which abc2midi plays as several notes.
        text = "\n".join(line if re.match(r"^[A-Za-z+]:|^%", line) else re.sub(r"[T~](?=[_^=A-Ga-g])", "", line)
                         for line in text.split("\n"))
        source = scratch / f"{name}.abc"
        source.write_text(text, encoding="latin-1")
        abc2midi_of(source, scratch / f"{name}.mid")
        # The melody: the first track with notes off the drum channel.
        tracks = [t for t in midi_notes(scratch / f"{name}.mid", lambda m: m.channel != 9) if t]
        expect(tracks, f"{name}: abc2midi wrote no notes")
        melody = [(t, moved(m)) for t, m in tracks[0]]
        expected = sounding(played(read_events(fixture / f"{name}.events")))
        start = melody[0][0] - expected[0][0]
        compare([(t - start, m) for t, m in melody], expected, f"{name}: import")
        print(f"{name}: {len(expected)} notes as abc2midi plays the tune")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", required=True, choices=["abc2midi", "abcm2ps", "import"])
    parser.add_argument("fixture", type=pathlib.Path)
    parser.add_argument("tunes", type=pathlib.Path, nargs="+")
    args = parser.parse_args()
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
    try:
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            if args.check == "abc2midi":
                check_abc2midi(args.fixture, names, scratch)
            elif args.check == "abcm2ps":
                check_abcm2ps(args.fixture, names, scratch)
            else:
                # The tune with every element is Pentara's own; the examples are abc2midi's.
                check_import(args.fixture, [t for t in args.tunes if t.resolve().parent != pathlib.Path(__file__).resolve().parent],
                             scratch)
    except CheckFailed as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

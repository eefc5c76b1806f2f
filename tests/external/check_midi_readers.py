#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks exported MIDI files with a reader written elsewhere.

Usage: check_midi_readers.py --reader {midicsv,mido} FIXTURE_DIR

FIXTURE_DIR holds NAME.mid files and NAME.json files from write_midi_fixture:
the notes and rests of track 2 (value, start tick, length in ticks), the tick
of its end of track and how long the editor plays the score. Every note and
every rest must last the ticks of its value at 240 ticks per quarter note, the
silences between the notes must be exactly the rests, and the file must last
as many seconds as the editor plays it. Every file must also read as format 1,
three tracks, 240 ticks per quarter note, tempo 320000, time signature 4/4.
"""

import argparse
import csv
import io
import json
import pathlib
import shutil
import struct
import subprocess
import sys

TICKS_PER_QUARTER = 240
TEMPO = 320000  # microseconds per quarter note: the editor plays a quarter in 320 ms
# Ticks of each value, sixteenth (0) to whole (4): a whole note is four quarters.
VALUE_TICKS = {value: 4 * TICKS_PER_QUARTER >> (4 - value) for value in range(5)}


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def check_chunks(data):
    """The chunk lengths must add up to the file exactly, with nothing left over."""
    pos = 0
    tags = []
    while pos < len(data):
        expect(pos + 8 <= len(data), f"truncated chunk header at byte {pos}")
        tag, length = struct.unpack(">4sI", data[pos:pos + 8])
        tags.append(tag)
        pos += 8 + length
        expect(pos <= len(data), f"chunk {tag!r} runs past the end of the file")
    expect(tags == [b"MThd", b"MTrk", b"MTrk", b"MTrk"], f"chunks {tags}")


def pair_notes(events):
    """events: (tick, note, velocity) in file order -> [(note, start, length)]."""
    sounding = {}
    notes = []
    for tick, note, velocity in events:
        if velocity > 0:
            expect(note not in sounding, f"note {note} starts twice at tick {tick}")
            sounding[note] = tick
        else:
            expect(note in sounding, f"note {note} ends at tick {tick} without starting")
            start = sounding.pop(note)
            notes.append((note, start, tick - start))
    expect(not sounding, f"notes never ended: {sorted(sounding)}")
    return notes


def read_with_midicsv(path):
    tool = shutil.which("midicsv")
    expect(tool is not None, "midicsv is not installed (Debian package midicsv)")
    run = subprocess.run([tool, str(path)], capture_output=True, text=True)
    expect(run.returncode == 0, f"midicsv exit status {run.returncode}: {run.stderr.strip()}")
    expect(run.stderr.strip() == "", f"midicsv complained: {run.stderr.strip()}")
    rows = [[field.strip() for field in row] for row in csv.reader(io.StringIO(run.stdout)) if row]

    headers = [r for r in rows if r[2] == "Header"]
    expect(headers == [["0", "0", "Header", "1", "3", str(TICKS_PER_QUARTER)]], f"header rows {headers}")
    expect(sum(1 for r in rows if r[2] == "Start_track") == 3, "not three tracks")
    tempos = [r for r in rows if r[2] == "Tempo"]
    expect(tempos == [["1", "0", "Tempo", str(TEMPO)]], f"tempo rows {tempos}")
    signatures = [r for r in rows if r[2] == "Time_signature"]
    expect(signatures == [["1", "0", "Time_signature", "4", "2", "24", "8"]], f"time signature rows {signatures}")

    note_rows = [r for r in rows if r[2] in ("Note_on_c", "Note_off_c")]
    expect(all(r[0] == "2" and r[3] == "0" for r in note_rows), "notes outside track 2 or channel 0")
    events = [(int(r[1]), int(r[4]), 0 if r[2] == "Note_off_c" else int(r[5])) for r in note_rows]
    expect(all(v in (0, 80) for _, _, v in events), "velocity other than 80 and 0")
    ends = {int(r[0]): int(r[1]) for r in rows if r[2] == "End_track"}
    # midicsv gives ticks only; the one tempo turns the last end of track into seconds.
    seconds = max(ends.values(), default=0) * TEMPO / TICKS_PER_QUARTER / 1e6
    return pair_notes(events), ends.get(2), seconds


def read_with_mido(path):
    try:
        import mido
    except ImportError:
        raise CheckFailed("Python module mido is not installed (Debian package python3-mido)")
    try:
        midi = mido.MidiFile(str(path), clip=False)
    except Exception as error:  # any refusal by the reader is a failure of the file
        raise CheckFailed(f"mido cannot read the file: {error!r}")
    expect(midi.type == 1, f"format {midi.type}")
    expect(len(midi.tracks) == 3, f"{len(midi.tracks)} tracks")
    expect(midi.ticks_per_beat == TICKS_PER_QUARTER, f"{midi.ticks_per_beat} ticks per quarter note")

    meta = [m for m in midi.tracks[0] if m.is_meta]
    tempos = [m.tempo for m in meta if m.type == "set_tempo"]
    expect(tempos == [TEMPO], f"tempos {tempos}")
    signatures = [(m.numerator, m.denominator) for m in meta if m.type == "time_signature"]
    expect(signatures == [(4, 4)], f"time signatures {signatures}")

    for index, track in enumerate(midi.tracks):
        expect(track and track[-1].type == "end_of_track", f"track {index + 1} does not end with end of track")
        expect(sum(1 for m in track if m.type == "end_of_track") == 1, f"track {index + 1}: several ends")
    expect(not any(m.type in ("note_on", "note_off") for i in (0, 2) for m in midi.tracks[i]),
           "notes outside track 2")

    tick = 0
    events = []
    for message in midi.tracks[1]:
        tick += message.time
        if message.type in ("note_on", "note_off"):
            expect(message.channel == 0, f"channel {message.channel}")
            velocity = message.velocity if message.type == "note_on" else 0
            expect(velocity in (0, 80), f"velocity {velocity}")
            events.append((tick, message.note, velocity))
    return pair_notes(events), tick, midi.length


def silences(notes, end):
    """[(start, length)] of the spans of track 2 where no note sounds."""
    spans = []
    cursor = 0
    for _, start, length in sorted(notes, key=lambda n: n[1]):
        if start > cursor:
            spans.append((cursor, start - cursor))
        cursor = max(cursor, start + length)
    if end > cursor:
        spans.append((cursor, end - cursor))
    return spans


def rest_spans(rests):
    """Rests that follow each other make one silence."""
    spans = []
    for rest in rests:
        if spans and sum(spans[-1]) == rest["start"]:
            spans[-1] = (spans[-1][0], spans[-1][1] + rest["length"])
        else:
            spans.append((rest["start"], rest["length"]))
    return spans


def check_file(reader, mid, expected):
    data = mid.read_bytes()
    check_chunks(data)
    notes, end, seconds = (read_with_midicsv if reader == "midicsv" else read_with_mido)(mid)
    for note in expected["notes"] + expected["rests"]:
        expect(note["length"] == VALUE_TICKS[note["value"]],
               f"fixture: value {note['value']} listed with {note['length']} ticks")
    want = [(n["note"], n["start"], n["length"]) for n in expected["notes"]]
    expect(notes == want, f"notes differ:\n  read     {notes}\n  expected {want}")
    expect(end == expected["end"], f"track 2 ends at tick {end}, expected {expected['end']}")
    gaps = silences(notes, end)
    want_gaps = rest_spans(expected["rests"])
    expect(gaps == want_gaps, f"silences differ:\n  read     {gaps}\n  rests    {want_gaps}")
    want_seconds = expected["duration_ms"] / 1000
    expect(abs(seconds - want_seconds) < 1e-6,
           f"the file lasts {seconds:.6f} s, the editor plays it in {want_seconds:.3f} s")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--reader", choices=["midicsv", "mido"], required=True)
    parser.add_argument("fixture_dir", type=pathlib.Path)
    args = parser.parse_args()

    files = sorted(args.fixture_dir.glob("*.mid"))
    if not files:
        print(f"no .mid files in {args.fixture_dir}", file=sys.stderr)
        return 1
    failed = 0
    for mid in files:
        expected = json.loads(mid.with_suffix(".json").read_text())
        try:
            check_file(args.reader, mid, expected)
            print(f"ok   {mid.name} ({args.reader}): {len(expected['notes'])} notes, end tick {expected['end']}")
        except CheckFailed as failure:
            failed += 1
            print(f"FAIL {mid.name} ({args.reader}): {failure}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

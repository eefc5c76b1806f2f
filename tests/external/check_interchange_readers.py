#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the MusicXML and LilyPond exports with programs written elsewhere.

Usage: check_interchange_readers.py --check {schema,musicxml2ly,music21,lilypond}
           --score SCORE.tvm --schema-dir DIR FIXTURE_DIR

FIXTURE_DIR holds SCORE.musicxml and SCORE.ly from write_interchange_fixture.
What the readers must find comes from SCORE.tvm itself: every note with its
MIDI note (key + 52), onset and length in quarters, tied notes summed; the rests
only as the time between the notes, and whole measures of 4/4 in all.

  schema       xmllint validates the MusicXML file against the MusicXML 4.0
               schema in DIR (skipped, exit 77, when DIR is absent)
  musicxml2ly  LilyPond's converter reads the MusicXML file; its output is
               read back note by note
  music21      music21 reads the MusicXML file (skipped, exit 77, when the
               module cannot be imported)
  lilypond     lilypond compiles the exported .ly into a PDF and a MIDI file
               without a warning; pdfinfo reads the PDF, mido the MIDI file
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
QUARTER_MS = 320
BAR = Fraction(4)


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def score_notes(tvm):
    """[(onset, midi note, length)] in quarters, and the score's total length."""
    notes = []
    now = Fraction(0)
    for line in tvm.read_bytes().decode("ascii").split("\r\n"):
        if not line:
            continue
        key, duration = (int(v) for v in line.split("*")[:2])
        length = Fraction(1 << duration, 4)
        if key:
            notes.append((now, key + 52, length))
        now += length
    return notes, now


def compare(found, total, expected, expected_total, reader):
    """found: [(onset, midi, length)] with tied notes already summed."""
    expect(len(found) == len(expected),
           f"{reader}: {len(found)} notes, expected {len(expected)}")
    for i, (got, want) in enumerate(zip(found, expected)):
        expect(got == want, f"{reader}: note {i + 1} is (onset, note, quarters) "
               f"{fmt(got)}, expected {fmt(want)}")
    expect(total % BAR == 0, f"{reader}: {total} quarters is not a whole number of 4/4 measures")
    expect(expected_total <= total < expected_total + BAR,
           f"{reader}: {total} quarters in all for a score of {expected_total}")
    print(f"{reader}: {len(found)} notes as written, {total / BAR} measures")


def fmt(note):
    onset, midi, length = note
    return f"({onset}, {midi}, {length})"


def merge_ties(pieces):
    """pieces: [(onset, midi or None, length, tie_start, tie_stop)] in order."""
    notes = []
    for onset, midi, length, _, tie_stop in pieces:
        if midi is None:
            continue
        if tie_stop and notes and notes[-1][1] == midi and notes[-1][0] + notes[-1][2] == onset:
            last = notes[-1]
            notes[-1] = (last[0], midi, last[2] + length)
        else:
            notes.append((onset, midi, length))
    return notes


def check_schema(args, musicxml):
    schema_dir = pathlib.Path(args.schema_dir)
    if not (schema_dir / "musicxml.xsd").is_file():
        skip(f"the MusicXML 4.0 schema folder {schema_dir} is not there")
    tool = shutil.which("xmllint")
    expect(tool is not None, "xmllint is not installed (Debian package libxml2-utils)")
    env = dict(os.environ, XML_CATALOG_FILES=str(schema_dir / "catalog.xml"))
    run = subprocess.run([tool, "--noout", "--nonet", "--schema", str(schema_dir / "musicxml.xsd"),
                          str(musicxml)], capture_output=True, text=True, env=env)
    expect(run.returncode == 0, f"xmllint: {run.stderr.strip()}")
    print(run.stderr.strip())


LILY_NOTE = re.compile(r"([a-g](?:isis|eses|is|es)?|r|R|s)([',]*)(\d+)?(\.*)|(~)|(\|)")
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


def read_lilypond_music(text):
    """Notes and rests of one voice in absolute LilyPond pitches."""
    text = re.sub(r"%.*", "", text)
    text = re.sub(r'"[^"]*"', "", text)
    text = re.sub(r"\\key\s+\S+\s+\\\w+", "", text)
    text = re.sub(r"\\time\s+\d+/\d+", "", text)
    text = re.sub(r"\\tempo\s+\d+\s*=\s*[\d.]+", "", text)
    text = re.sub(r"\\[A-Za-z]+", "", text)
    pieces = []
    now = Fraction(0)
    length = Fraction(1)
    tie_pending = False
    for m in LILY_NOTE.finditer(text):
        name, octaves, number, dots, tie, _bar = m.groups()
        if tie:
            expect(pieces, "a tie before any note")
            tie_pending = True
            continue
        if name is None:
            continue
        if number:
            length = Fraction(4, int(number))
            for i in range(len(dots)):
                length += Fraction(4, int(number)) / (2 << i)
        if name in ("r", "R", "s"):
            midi = None
        else:
            midi = 48 + STEPS[name[0]] + (1 if name.endswith("is") else 0) * len(name[1:]) // 2 \
                - (1 if name.endswith("es") else 0) * len(name[1:]) // 2
            midi += 12 * (octaves.count("'") - octaves.count(","))
        pieces.append((now, midi, length, False, tie_pending and midi is not None))
        tie_pending = False
        now += length
    return pieces, now


def check_musicxml2ly(args, musicxml):
    tool = shutil.which("musicxml2ly")
    expect(tool is not None, "musicxml2ly is not installed (Debian package lilypond)")
    expected, expected_total = score_notes(pathlib.Path(args.score))
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "converted.ly"
        run = subprocess.run([tool, "--absolute", "--output", str(out), str(musicxml)],
                             capture_output=True, text=True)
        expect(run.returncode == 0, f"musicxml2ly exit status {run.returncode}: {run.stderr.strip()}")
        complaints = [l for l in run.stderr.splitlines() if re.search(r"warning|error", l, re.I)]
        expect(not complaints, f"musicxml2ly complained: {complaints}")
        text = out.read_text()
    expect('title =  "interchange_score.tvm"' in text or 'title = "interchange_score.tvm"' in text,
           "musicxml2ly found no work title")
    expect('instrumentName = "Melodia"' in text, "musicxml2ly found no part named Melodia")
    expect(r"\time 4/4" in text and r'\clef "treble"' in text, "no 4/4 time or treble clef")
    voice = re.search(r"PartPOneVoiceOne\s*=\s*\{(.*?)\n\s*\}", text, re.S)
    expect(voice is not None, "no voice in the converted file")
    pieces, total = read_lilypond_music(voice.group(1))
    compare(merge_ties(pieces), total, expected, expected_total, "musicxml2ly")


def check_music21(args, musicxml):
    try:
        import music21  # noqa: F401 (not a Debian package; runs where it is installed)
    except ImportError as error:
        skip(f"music21 cannot be imported here ({error}); it is not packaged for Debian 12 "
             "and PyPI cannot be reached")
    expected, expected_total = score_notes(pathlib.Path(args.score))
    score = music21.converter.parse(str(musicxml), format="musicxml")
    parts = score.parts
    expect(len(parts) == 1, f"{len(parts)} parts")
    expect(parts[0].partName == "Melodia", f"part name {parts[0].partName!r}")
    expect(score.metadata.title == "interchange_score.tvm", f"title {score.metadata.title!r}")
    flat = parts[0].stripTies().flatten()
    found = [(Fraction(n.offset), n.pitch.midi, Fraction(n.quarterLength)) for n in flat.notes]
    total = Fraction(flat.highestTime)
    compare(found, total, expected, expected_total, "music21")


def check_lilypond(args, ly):
    tool = shutil.which("lilypond")
    expect(tool is not None, "lilypond is not installed (Debian package lilypond)")
    pdfinfo = shutil.which("pdfinfo")
    expect(pdfinfo is not None, "pdfinfo is not installed (Debian package poppler-utils)")
    expected, expected_total = score_notes(pathlib.Path(args.score))
    with tempfile.TemporaryDirectory() as tmp:
        base = pathlib.Path(tmp) / "engraved"
        run = subprocess.run([tool, "--loglevel=WARNING", "--pdf", "-o", str(base), str(ly)],
                             capture_output=True, text=True)
        expect(run.returncode == 0, f"lilypond exit status {run.returncode}: {run.stderr.strip()}")
        expect(run.stderr.strip() == "" and run.stdout.strip() == "",
               f"lilypond warned: {(run.stdout + run.stderr).strip()}")
        pdf = base.with_suffix(".pdf")
        expect(pdf.is_file(), "lilypond wrote no PDF")
        info = subprocess.run([pdfinfo, str(pdf)], capture_output=True, text=True)
        expect(info.returncode == 0, f"pdfinfo: {info.stderr.strip()}")
        fields = dict(line.split(":", 1) for line in info.stdout.splitlines() if ":" in line)
        fields = {k.strip(): v.strip() for k, v in fields.items()}
        expect(int(fields.get("Pages", "0")) >= 1, f"pdfinfo: {info.stdout}")
        expect(fields.get("Title") == "interchange_score.tvm", f"PDF title {fields.get('Title')!r}")
        print(f"lilypond: {pdf.stat().st_size} bytes of PDF, {fields['Pages']} page(s), "
              f"title {fields['Title']!r}")
        midi = base.with_suffix(".midi")
        expect(midi.is_file(), "lilypond wrote no MIDI file")
        check_lilypond_midi(midi, expected, expected_total)


def check_lilypond_midi(path, expected, expected_total):
    """LilyPond plays tied notes as one note. The file asks for 375 eighths a
    minute (320 ms per quarter); LilyPond's MIDI output rounds a tempo to whole
    quarters a minute, 187, which is 320.855 ms."""
    import mido
    f = mido.MidiFile(str(path))
    tempos = [m.tempo for t in f.tracks for m in t if m.type == "set_tempo"]
    expect(tempos and all(abs(t - QUARTER_MS * 1000) < 1000 for t in tempos), f"tempos {tempos}")
    tpq = f.ticks_per_beat
    found = []
    for track in f.tracks:
        now = 0
        sounding = {}
        for m in track:
            now += m.time
            if m.type == "note_on" and m.velocity > 0:
                sounding[m.note] = now
            elif m.type in ("note_off", "note_on") and m.note in sounding:
                start = sounding.pop(m.note)
                found.append((Fraction(start, tpq), m.note, Fraction(now - start, tpq)))
    found.sort()
    total = expected_total + (-expected_total) % BAR  # the MIDI file ends with the last note
    compare(found, total, expected, expected_total, "lilypond midi")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", required=True, choices=["schema", "musicxml2ly", "music21", "lilypond"])
    parser.add_argument("--score", required=True)
    parser.add_argument("--schema-dir", required=True)
    parser.add_argument("fixture_dir")
    args = parser.parse_args()
    stem = pathlib.Path(args.score).stem
    fixture = pathlib.Path(args.fixture_dir)
    try:
        if args.check == "lilypond":
            check_lilypond(args, fixture / f"{stem}.ly")
        else:
            {"schema": check_schema, "musicxml2ly": check_musicxml2ly,
             "music21": check_music21}[args.check](args, fixture / f"{stem}.musicxml")
    except CheckFailed as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the exports of notated scores (metre, pickup, key, dots, triplets,
ties, spellings, repeats and endings, and the marks around the notes: slurs,
articulations, dynamics, hairpins, grace notes, chord symbols and lyrics) with
programs written elsewhere.

Usage: check_notated_readers.py --check CHECK --schema-dir DIR SCORE.tvm FIXTURE_DIR

FIXTURE_DIR holds STEM.musicxml, STEM.ly and STEM.mid from write_interchange_fixture.
What the readers must find is worked out here from SCORE.tvm itself, not from
the exporters: each event's exact length (a dot 3/2, a triplet 2/3), tied notes
of one pitch summed, and the order the notes sound in (each repeat twice, the
first ending the first time, the second ending the second time). Where the
score has marks, each reader is also checked for the marks it shows, and the
notes as they sound follow the score's playback rules: a grace note takes its
time from the start of its main note, staccato sounds half its value, a
fermata holds twice its value, and the velocities follow the dynamics, the
hairpins and the accents.

  mido         mido reads the MIDI file: time and key signature, tempo,
               program, velocity and the notes as they sound, to the tick;
               each lyric syllable as a lyric meta event at its note's onset
  schema       xmllint validates the MusicXML file against the MusicXML 4.0
               schema in DIR (skipped, exit 77, when DIR is absent)
  musicxml2ly  LilyPond's converter reads the MusicXML file: metre, key,
               pickup, repeats, endings, title, every note as written, and
               the slurs, articulations, dynamics, hairpins, grace notes,
               lyrics and chord names
  lilypond     lilypond compiles the exported .ly without a warning; its MIDI
               file plays the notes as they sound
  musescore    MuseScore 3 reads the MusicXML file: its own score file has the
               metre, key, pickup, repeats, endings, triplets, dots, ties and
               accidentals, slurs, articulations, dynamics, hairpins, grace
               notes, lyrics and chord symbols, and its MIDI file plays the
               notes as they sound
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
import xml.etree.ElementTree as ET
from fractions import Fraction

SKIP = 77
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
SHARP_ORDER = "FCGDAEB"


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


class Score:
    """The events and properties of a .tvm file, read by its documented format."""

    def __init__(self, path):
        self.events = []
        self.props = {}
        for line in path.read_bytes().decode("utf-8").splitlines():
            if not line:
                continue
            if line.startswith("#pentara "):
                for pair in line[len("#pentara "):].split(";"):
                    name, _, value = pair.partition("=")
                    self.props[name] = urllib.parse.unquote(value)
                continue
            fields = line.split("*")
            extras = {}
            if len(fields) > 6:
                for pair in fields[6].split(";"):
                    name, _, value = pair.partition("=")
                    extras[name] = value
            self.events.append((int(fields[0]), int(fields[1]), extras))
        metre = self.props.get("metre", "")
        self.metre = tuple(int(v) for v in metre.split("/")) if metre else None
        self.pickup = Fraction(self.props.get("pickup", "0"))
        self.key = int(self.props.get("key", "0"))
        self.tempo = float(self.props.get("tempo", "187.5"))
        self.program = int(self.props.get("program", "0"))
        self.velocity = int(self.props.get("velocity", "0"))

    @staticmethod
    def length(duration, extras):
        """In quarters."""
        length = Fraction(1 << duration, 4)
        if extras.get("dot") == "1":
            length *= Fraction(3, 2)
        if extras.get("tuplet") == "3":
            length *= Fraction(2, 3)
        return length

    def sounding_order(self):
        """Indices as a musician plays them."""
        order, start = [], 0
        for i, (_, _, x) in enumerate(self.events):
            if x.get("repeat-start") == "1":
                start = i
            order.append(i)
            if x.get("repeat-end") == "1":
                order += [k for k in range(start, i + 1) if self.events[k][2].get("ending") != "1"]
                start = i + 1
        return order

    def notes(self, order):
        """[(onset, midi note, length)] in quarters, tied notes of one pitch
        summed; grace notes, which take no time in the bar, left out."""
        notes, now, tied = [], Fraction(0), False
        for i in order:
            key, duration, x = self.events[i]
            if x.get("grace") == "1":
                continue
            length = self.length(duration, x)
            if key and tied and notes and notes[-1][1] == key + 52:
                onset, midi, held = notes[-1]
                notes[-1] = (onset, midi, held + length)
            elif key:
                notes.append((now, key + 52, length))
            tied = bool(key) and x.get("tie") == "1"
            now += length
        return notes

    def written(self):
        return self.notes(range(len(self.events)))

    def sounding(self):
        return self.notes(self.sounding_order())

    # Marks around the notes.
    STACCATO, ACCENT, TENUTO, FERMATA = 1, 2, 4, 8
    DYNAMICS = {"pp": 33, "p": 49, "mp": 64, "mf": 80, "f": 96, "ff": 112}

    def has_marks(self):
        names = ("slur-start", "art", "dyn", "hairpin", "grace", "chord", "lyric")
        return any(name in x for _, _, x in self.events for name in names)

    def marked(self, name):
        """The values of one mark, in score order."""
        return [urllib.parse.unquote(x[name]) for _, _, x in self.events if name in x]

    def articulated(self, flag):
        return sum(1 for _, _, x in self.events if int(x.get("art", "0")) & flag)

    def graces(self):
        return sum(1 for _, _, x in self.events if x.get("grace") == "1")

    def lyric_words(self):
        """The syllables as LilyPond's lyric mode spells them: "--" between the
        syllables of a word, "__" after one with an extender line."""
        words = []
        for _, _, x in self.events:
            if "lyric" in x:
                words.append(urllib.parse.unquote(x["lyric"]))
                if x.get("syl") in ("begin", "middle"):
                    words.append("--")
                if x.get("extend") == "1":
                    words.append("__")
        return words

    def velocities(self):
        """The velocity of each event: the last dynamic's, moved evenly over a
        hairpin's notes toward the next dynamic after it (16 steps when none
        follows), an accent 20 louder."""
        n = len(self.events)
        level, current = [], self.velocity or 80
        for _, _, x in self.events:
            current = self.DYNAMICS.get(x.get("dyn"), current)
            level.append(current)
        i = 0
        while i < n:
            kind = self.events[i][2].get("hairpin")
            if kind not in ("cresc", "dim"):
                i += 1
                continue
            end = next((j for j in range(i + 1, n) if self.events[j][2].get("hairpin") == "end"), n - 1)
            target = level[i] + (16 if kind == "cresc" else -16)
            target = next((self.DYNAMICS[x["dyn"]] for _, _, x in self.events[max(end, i + 1):] if "dyn" in x),
                          min(max(target, 1), 127))
            for j in range(i, end + 1):
                step = Fraction(j - i, end - i) if end > i else Fraction(1)
                level[j] = int(level[i] + (target - level[i]) * step + Fraction(1, 2)) if j > i else level[i]
            i = end + 1
        return [min(max(v + (20 if int(x.get("art", "0")) & self.ACCENT else 0), 1), 127)
                for v, (_, _, x) in zip(level, self.events)]

    def performed(self):
        """[(onset, midi note, length, velocity, lyric)] as the editor plays the
        score in written order: a fermata holds twice its value, staccato sounds
        half its slot, and a grace note sounds for 60 ms or a quarter of its main
        note, whichever is shorter, from the main note's start, which follows."""
        grace_most = Fraction(60, 1000) * Fraction(self.tempo).limit_denominator(1000) / 60
        velocities = self.velocities()
        notes, now, grace_note = [], Fraction(0), None
        for i, (key, duration, x) in enumerate(self.events):
            grace = x.get("grace") == "1"
            slot = Fraction(0) if grace else self.length(duration, x)
            if int(x.get("art", "0")) & self.FERMATA:
                slot *= 2
            sound = slot / 2 if int(x.get("art", "0")) & self.STACCATO else slot
            syllable = urllib.parse.unquote(x.get("lyric", ""))
            if syllable and x.get("syl") in ("begin", "middle"):
                syllable += "-"
            if grace_note is not None and not grace:
                taken = min(grace_most, slot / 4)
                grace_note[2] = taken
                now += taken
                slot -= taken
                sound = max(Fraction(0), sound - taken)
                grace_note = None
            if key:
                notes.append([now, key + 52, sound, velocities[i], syllable])
                if grace:
                    grace_note = notes[-1]
            now += slot
        return [tuple(n) for n in notes]

    def repeat_count(self):
        return sum(1 for i, (_, _, x) in enumerate(self.events)
                   if x.get("repeat-end") == "1" and x.get("ending") != "2")

    def has_endings(self):
        return any(x.get("ending") for _, _, x in self.events)


def compare(found, expected, reader, length_tolerance=Fraction(0), onset_tolerance=Fraction(0)):
    expect(len(found) == len(expected), f"{reader}: {len(found)} notes, expected {len(expected)}:\n"
           f"  found    {fmt_all(found)}\n  expected {fmt_all(expected)}")
    for i, (got, want) in enumerate(zip(found, expected)):
        same = (abs(got[0] - want[0]) <= onset_tolerance and got[1] == want[1]
                and abs(got[2] - want[2]) <= length_tolerance)
        expect(same, f"{reader}: note {i + 1} is (onset, note, quarters) {fmt(got)}, expected {fmt(want)}")
    print(f"{reader}: {len(found)} notes as expected")


def fmt(note):
    return f"({note[0]}, {note[1]}, {note[2]})"


def without_graces(found, score):
    """The notes a reader plays, less those as short as the score's grace
    notes: readers play a grace note each their own way."""
    if not score.graces():
        return found
    return [n for n in found if n[2] > Fraction(1, 4)]


def fmt_all(notes):
    return " ".join(fmt(n) for n in notes)


def midi_notes(path, tolerance_ticks=0, melody_only=False):
    """[(onset, note, length)] in quarters from every track of a MIDI file, or
    only from those where no two notes begin together (not the chords')."""
    import mido
    f = mido.MidiFile(str(path))
    tpq = f.ticks_per_beat
    found = []
    for track in f.tracks:
        if melody_only:
            now, onsets = 0, []
            for m in track:
                now += m.time
                if m.type == "note_on" and m.velocity > 0:
                    onsets.append(now)
            if len(set(onsets)) < len(onsets):
                continue
        now, sounding = 0, {}
        for m in track:
            now += m.time
            if m.type == "note_on" and m.velocity > 0:
                sounding[m.note] = now
            elif m.type in ("note_off", "note_on") and m.note in sounding:
                start = sounding.pop(m.note)
                found.append((Fraction(start, tpq), m.note, Fraction(now - start, tpq)))
    found.sort()
    return f, found


def compare_played(found, score, reader, length_tolerance=Fraction(0)):
    """The notes another program plays against the score. Readers play the
    marks their own way (a grace note before or on the beat, staccato shorter
    or not, a fermata longer or not): for a score with marks, each grace note
    must sound, short, and the other notes begin within a sixteenth of their
    time, each at least half its length."""
    if not score.has_marks():
        compare(found, score.sounding(), reader, length_tolerance=length_tolerance)
        return
    graces = [n for n in found if n[2] <= Fraction(1, 4)]
    expect(len(graces) == score.graces(), f"{reader}: {len(graces)} grace notes, expected {score.graces()}")
    main = [n for n in found if n[2] > Fraction(1, 4)]
    compare(main, score.sounding(), reader, length_tolerance=Fraction(1, 2), onset_tolerance=Fraction(1, 4))


def key_name(fifths):
    majors = ["Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C", "G", "D", "A", "E", "B", "F#", "C#"]
    return majors[fifths + 7]


def check_mido(score, fixture):
    import mido
    f, found = midi_notes(fixture.with_suffix(".mid"))
    expect(f.type == 1 and len(f.tracks) == 3 and f.ticks_per_beat == 240,
           f"format {f.type}, {len(f.tracks)} tracks, {f.ticks_per_beat} ticks")
    meta = [m for m in f.tracks[0] if m.is_meta]
    sig = [(m.numerator, m.denominator) for m in meta if m.type == "time_signature"]
    expect(sig == [score.metre or (4, 4)], f"time signatures {sig}")
    keys = [m.key for m in meta if m.type == "key_signature"]
    expect(keys == ([key_name(score.key)] if score.key else []), f"key signatures {keys}")
    tempos = [m.tempo for m in meta if m.type == "set_tempo"]
    expect(tempos == [round(60_000_000 / score.tempo)], f"tempos {tempos}")
    programs = [m.program for m in f.tracks[1] if m.type == "program_change"]
    expect(programs == ([score.program] if score.program else []), f"programs {programs}")
    names = [m.name.encode("latin-1").decode("utf-8") for m in f.tracks[1] if m.type == "track_name"]
    expect(names == [score.props.get("title", "Untitled")], f"track names {names}")
    velocities = [m.velocity for m in f.tracks[1] if m.type == "note_on" and m.velocity > 0]
    if not score.has_marks():
        expect(set(velocities) <= {score.velocity or 80}, f"velocities {set(velocities)}")
        compare(found, score.sounding(), "mido")
        return
    # Marks: the notes to a tick (each start and end is rounded once), each
    # with the velocity its dynamics give it and its syllable at its onset.
    performed = score.performed()
    tick = Fraction(1, f.ticks_per_beat)
    compare(found, [n[:3] for n in performed], "mido", length_tolerance=tick, onset_tolerance=tick)
    wanted = [n[3] for n in performed]
    expect(velocities == wanted, f"velocities {velocities}, expected {wanted}")
    now, lyrics, onsets = 0, [], []
    for m in f.tracks[1]:
        now += m.time
        if m.type == "lyrics":
            lyrics.append((Fraction(now, f.ticks_per_beat), m.text.encode("latin-1").decode("utf-8")))
        elif m.type == "note_on" and m.velocity > 0:
            onsets.append(Fraction(now, f.ticks_per_beat))
    wanted = [(n[0], n[4]) for n in performed if n[4]]
    expect(len(lyrics) == len(wanted) and all(abs(a[0] - b[0]) <= tick and a[1] == b[1]
                                              for a, b in zip(lyrics, wanted)),
           f"lyric events {lyrics}, expected {wanted}")
    expect(all(at in onsets for at, _ in lyrics), "a lyric event stands where no note begins")
    print(f"mido: {len(velocities)} velocities and {len(lyrics)} lyric events as expected")


def check_schema(args, fixture):
    schema_dir = pathlib.Path(args.schema_dir)
    if not (schema_dir / "musicxml.xsd").is_file():
        skip(f"the MusicXML 4.0 schema folder {schema_dir} is not there")
    tool = shutil.which("xmllint")
    expect(tool is not None, "xmllint is not installed (Debian package libxml2-utils)")
    env = dict(os.environ, XML_CATALOG_FILES=str(schema_dir / "catalog.xml"))
    run = subprocess.run([tool, "--noout", "--nonet", "--schema", str(schema_dir / "musicxml.xsd"),
                          str(fixture.with_suffix(".musicxml"))], capture_output=True, text=True, env=env)
    expect(run.returncode == 0, f"xmllint: {run.stderr.strip()}")
    print(run.stderr.strip())


LILY_TOKEN = re.compile(r"\\(?:times\s+(\d+)/(\d+)|tuplet\s+(\d+)/(\d+))\s*\{|(\{)|(\})"
                        r"|(?<![A-Za-z])([a-g](?:isis|eses|is|es|s)?|r|R|s)(?![a-z])([',]*)(\d+)?(\.*)|(~)")


def read_lilypond_music(text):
    """Notes of one voice in absolute pitches, as written, tied notes summed;
    \\times and \\tuplet scale what they enclose."""
    text = re.sub(r"%.*", "", text)
    text = re.sub(r'\\bar\s*"[^"]*"', "", text)
    text = re.sub(r'"[^"]*"', "", text)
    text = re.sub(r"\\(key|time|partial|clef|tempo|repeat\s+volta)\s+[^\s{]+(\s+\\\w+)?", "", text)
    # Grace notes take no time in the bar.
    text = re.sub(r"\\(?:acciaccatura|appoggiatura|slashedGrace|grace)\s*(?:\{[^{}]*\}|\S+)", "", text)
    text = re.sub(r"\\(?!times|tuplet)[A-Za-z]+", "", text)
    notes, now, length, scale, tied = [], Fraction(0), Fraction(1), [Fraction(1)], False
    for m in LILY_TOKEN.finditer(text):
        tn, td, un, ud, opening, closing, name, octaves, number, dots, tie = m.groups()
        if tn:
            scale.append(scale[-1] * Fraction(int(tn), int(td)))
        elif un:
            scale.append(scale[-1] * Fraction(int(ud), int(un)))
        elif opening:
            scale.append(scale[-1])
        elif closing:
            scale.pop()
        elif tie:
            tied = True
        elif name:
            if number:
                base = Fraction(4, int(number))
                length = base * (2 - Fraction(1, 2 ** len(dots)))
            played = length * scale[-1]
            if name in ("r", "R", "s"):
                tied = False
            else:
                midi = 48 + STEPS[name[0]] + 12 * (octaves.count("'") - octaves.count(","))
                suffix = name[1:]
                midi += suffix.count("is") - suffix.count("es") - (1 if suffix == "s" else 0)
                if tied and notes and notes[-1][1] == midi:
                    notes[-1] = (notes[-1][0], midi, notes[-1][2] + played)
                else:
                    notes.append((now, midi, played))
                tied = False
            now += played
    return notes


def check_musicxml2ly(score, fixture):
    tool = shutil.which("musicxml2ly")
    expect(tool is not None, "musicxml2ly is not installed (Debian package lilypond)")
    with tempfile.TemporaryDirectory() as tmp:
        out = pathlib.Path(tmp) / "converted.ly"
        run = subprocess.run([tool, "--absolute", "--output", str(out), str(fixture.with_suffix(".musicxml"))],
                             capture_output=True, text=True)
        expect(run.returncode == 0, f"musicxml2ly exit status {run.returncode}: {run.stderr.strip()}")
        # musicxml2ly 2.24 leaves the marker of a start-repeat that directly
        # follows an ending unprocessed, having written the repeats right.
        complaints = [line for line in run.stderr.splitlines() if re.search(r"warning|error", line, re.I)
                      and "unprocessed marker" not in line]
        expect(not complaints, f"musicxml2ly complained: {complaints}")
        text = out.read_text()
    title = score.props.get("title") or fixture.name + ".tvm"
    expect(re.search(r'title\s*=\s*"?' + re.escape(title), text), f"musicxml2ly found no title {title!r}")
    if "composer" in score.props:
        expect(re.search(r'composer\s*=\s*"?' + re.escape(score.props["composer"]), text), "no composer")
    beats, unit = score.metre or (4, 4)
    expect(rf"\time {beats}/{unit}" in text, f"no \\time {beats}/{unit}")
    tonic = ["ces", "ges", "des", "as", "es", "bes", "f", "c", "g", "d", "a", "e", "b", "fis", "cis"][score.key + 7]
    expect(re.search(rf"\\key {tonic} \\major", text), f"no \\key {tonic} \\major")
    if score.pickup:
        expect(r"\partial" in text, "no \\partial")
    volte = len(re.findall(r"\\repeat\s+volta\s+2", text))
    expect(volte == score.repeat_count(), f"{volte} repeats, expected {score.repeat_count()}")
    expect((r"\alternative" in text) == score.has_endings(), "alternatives not as written")
    voice = re.search(r"PartPOneVoiceOne\s*=\s*\{(.*?)\n\s*\}\s*\n", text, re.S)
    expect(voice is not None, "no voice in the converted file")
    compare(read_lilypond_music(voice.group(1)), score.written(), "musicxml2ly")
    if score.has_marks():
        check_musicxml2ly_marks(score, voice.group(1), text)


# Chord kinds as musicxml2ly's \chordmode writes them.
LILY_CHORD_KINDS = {"": "5", "m": "m5", "7": "7", "m7": "m7", "maj7": "maj7", "dim": "dim5", "aug": "aug5",
                    "sus2": "sus2", "sus4": "sus4", "6": "6", "9": "9"}


def lily_pitch_name(name):
    """"F#" -> "fis", "Bb" -> "bes"."""
    return name[0].lower() + name[1:].replace("#", "is").replace("b", "es").replace("♯", "is").replace("♭", "es")


def check_musicxml2ly_marks(score, music, text):
    music = re.sub(r"%.*", "", music)
    counts = {"slur starts (": (music.count("("), len(score.marked("slur-start"))),
              "slur ends )": (music.count(")"), len(score.marked("slur-end"))),
              "staccato -.": (music.count("-."), score.articulated(Score.STACCATO)),
              "accents ->": (music.count("->"), score.articulated(Score.ACCENT)),
              "tenuto --": (music.count("--"), score.articulated(Score.TENUTO)),
              "fermatas": (music.count("\\fermata"), score.articulated(Score.FERMATA)),
              "crescendos \\<": (music.count("\\<"), score.marked("hairpin").count("cresc")),
              "diminuendos \\>": (music.count("\\>"), score.marked("hairpin").count("dim")),
              "hairpin ends \\!": (music.count("\\!"), score.marked("hairpin").count("end")),
              "grace notes": (len(re.findall(r"\\(?:acciaccatura|slashedGrace|grace)\b", music)), score.graces())}
    for what, (found, wanted) in counts.items():
        expect(found == wanted, f"musicxml2ly wrote {found} {what}, expected {wanted}")
    dynamics = re.findall(r"\\(ppp|pp|p|mp|mf|f|ff|fff)(?![A-Za-z])", music)
    expect(dynamics == score.marked("dyn"), f"musicxml2ly wrote the dynamics {dynamics}, expected {score.marked('dyn')}")
    lyrics = re.search(r"\\lyricmode\s*\{(.*?)\n\s*\}", text, re.S)
    expect(lyrics is not None, "musicxml2ly wrote no \\lyricmode")
    words = re.sub(r"\\set\s+\w+\s*=\s*##\w|\\skip\s*\d+", " ", lyrics.group(1))
    words = [w.strip('"').strip() for w in re.findall(r'"[^"]*"|\S+', words)]
    expect(words == score.lyric_words(), f"musicxml2ly wrote the lyrics {words}, expected {score.lyric_words()}")
    chords = re.search(r"\\chordmode\s*\{(.*?)\n\s*\}", text, re.S)
    expect(chords is not None, "musicxml2ly wrote no \\chordmode")
    found = re.findall(r"(?<![a-z\\])([a-g](?:is|es)?)\d*:([^\s/]*)(?:/\+?([a-g](?:is|es)?))?", chords.group(1))
    wanted = []
    for symbol in score.marked("chord"):
        m = re.fullmatch(r"([A-G][#b♯♭]?)([^/]*)(?:/([A-G][#b♯♭]?))?", symbol)
        wanted.append((lily_pitch_name(m.group(1)), LILY_CHORD_KINDS[m.group(2)],
                       lily_pitch_name(m.group(3)) if m.group(3) else ""))
    expect(found == wanted, f"musicxml2ly wrote the chords {found}, expected {wanted}")
    print(f"musicxml2ly: {sum(w for _, w in counts.values())} marks, {len(dynamics)} dynamics, "
          f"{len(words)} lyric words and {len(found)} chords as expected")


def check_lilypond(score, fixture):
    tool = shutil.which("lilypond")
    expect(tool is not None, "lilypond is not installed (Debian package lilypond)")
    with tempfile.TemporaryDirectory() as tmp:
        base = pathlib.Path(tmp) / "engraved"
        run = subprocess.run([tool, "--loglevel=WARNING", "--pdf", "-o", str(base), str(fixture.with_suffix(".ly"))],
                             capture_output=True, text=True)
        expect(run.returncode == 0, f"lilypond exit status {run.returncode}: {run.stderr.strip()}")
        expect(run.stderr.strip() == "" and run.stdout.strip() == "",
               f"lilypond warned: {(run.stdout + run.stderr).strip()}")
        expect(base.with_suffix(".pdf").is_file(), "lilypond wrote no PDF")
        midi = base.with_suffix(".midi")
        expect(midi.is_file(), "lilypond wrote no MIDI file")
        _, found = midi_notes(midi, melody_only=score.has_marks())
    compare_played(found, score, "lilypond midi")


def check_musescore(score, fixture):
    tool = shutil.which("musescore3") or shutil.which("mscore3")
    expect(tool is not None, "MuseScore 3 is not installed (Debian package musescore3)")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        env["XDG_RUNTIME_DIR"] = tmp
        env["HOME"] = tmp
        outputs = {}
        for suffix in (".mscx", ".mid"):
            out = pathlib.Path(tmp) / ("read" + suffix)
            run = subprocess.run([tool, "-o", str(out), str(fixture.with_suffix(".musicxml"))],
                                 capture_output=True, text=True, env=env, timeout=120)
            expect(run.returncode == 0 and out.is_file(),
                   f"musescore3 exit status {run.returncode}: {(run.stdout + run.stderr).strip()}")
            outputs[suffix] = out
        root = ET.parse(outputs[".mscx"]).getroot()
        _, found = midi_notes(outputs[".mid"])
    staff = root.find("./Score/Staff")
    expect(staff is not None, "no staff in MuseScore's score")
    measures = staff.findall("Measure")
    sig = staff.find(".//TimeSig")
    beats, unit = score.metre or (4, 4)
    expect(sig is not None and (sig.findtext("sigN"), sig.findtext("sigD")) == (str(beats), str(unit)),
           "MuseScore read another time signature")
    key = staff.find(".//KeySig")
    fifths = int(key.findtext("accidental", "0")) if key is not None else 0
    expect(fifths == score.key, f"MuseScore read the key {fifths}, expected {score.key}")
    if score.pickup:
        first = measures[0]
        expect(first.get("len") == str(score.pickup) and first.findtext("irregular") == "1",
               f"MuseScore read no pickup measure of {score.pickup}")
    ends = sum(1 for m in measures if m.find("endRepeat") is not None)
    expect(ends == score.repeat_count(), f"MuseScore read {ends} end-repeats, expected {score.repeat_count()}")
    volte = sorted(v.findtext("endings") for v in staff.iter("Volta"))
    wanted = sorted({x["ending"] for _, _, x in score.events if x.get("ending")})
    expect(volte == wanted, f"MuseScore read the endings {volte}, expected {wanted}")
    triplets = sum(1 for _ in staff.iter("Tuplet"))
    expect((triplets > 0) == any(x.get("tuplet") == "3" for _, _, x in score.events), "triplets not read")
    expect(sum(1 for _ in staff.iter("Tie")) > 0 or not any(x.get("tie") for _, _, x in score.events),
           "ties not read")
    if "tempo" in score.props:
        # The metronome mark: MuseScore keeps beats per second and the mark's text.
        marks = [(float(t.findtext("tempo", "0")) * 60, "".join(t.find("text").itertext()) if t.find("text") is not None else "")
                 for t in staff.iter("Tempo")]
        expect(len(marks) == 1 and abs(marks[0][0] - score.tempo) < 0.01, f"MuseScore read the tempo marks {marks}")
        # 6/8, 9/8 and 12/8 are marked in dotted quarters.
        beats, unit = score.metre or (4, 4)
        compound = unit == 8 and beats % 3 == 0 and beats > 3
        number = f"{round(score.tempo / 1.5 if compound else score.tempo, 2):g}"
        text = marks[0][1]
        expect(f"= {number}" in text and "metNoteQuarterUp" in text and ("metAugmentationDot" in text) == compound,
               f"MuseScore shows the tempo mark as {text!r}")
    if "title" in score.props:
        title = root.findtext("./Score/metaTag[@name='workTitle']")
        expect(title == score.props["title"], f"MuseScore read the title {title!r}")
    # MuseScore plays each note a little shorter than its value.
    compare_played(found, score, "musescore3 midi", length_tolerance=Fraction(1, 16))
    if score.has_marks():
        check_musescore_marks(score, staff)


# MuseScore's tonal pitch classes: F is 13, C 14, G 15 and so on by fifths; a
# sharp adds 7, a flat takes 7.
def tonal_pitch_class(name):
    tpc = {"F": 13, "C": 14, "G": 15, "D": 16, "A": 17, "E": 18, "B": 19}[name[0]]
    return tpc + 7 * (name[1:] in ("#", "♯")) - 7 * (name[1:] in ("b", "♭"))


def check_musescore_marks(score, staff):
    slurs = sum(1 for s in staff.iter("Spanner") if s.get("type") == "Slur" and s.find("Slur") is not None)
    expect(slurs == len(score.marked("slur-start")), f"MuseScore read {slurs} slurs")
    subtypes = [a.findtext("subtype", "") for a in staff.iter("Articulation")]
    for flag, name in ((Score.STACCATO, "Staccato"), (Score.ACCENT, "Accent"), (Score.TENUTO, "Tenuto")):
        found = sum(1 for s in subtypes if s.startswith("artic" + name))
        expect(found == score.articulated(flag), f"MuseScore read {found} {name} marks: {subtypes}")
    fermatas = sum(1 for _ in staff.iter("Fermata"))
    expect(fermatas == score.articulated(Score.FERMATA), f"MuseScore read {fermatas} fermatas")
    dynamics = [d.findtext("subtype") for d in staff.iter("Dynamic")]
    expect(dynamics == score.marked("dyn"), f"MuseScore read the dynamics {dynamics}")
    hairpins = [h.findtext("subtype") for h in staff.iter("HairPin")]
    wanted = ["0" if kind == "cresc" else "1" for kind in score.marked("hairpin") if kind != "end"]
    expect(hairpins == wanted, f"MuseScore read the hairpins {hairpins}, expected {wanted}")
    graces = sum(1 for c in staff.iter("Chord") if c.find("acciaccatura") is not None)
    expect(graces == score.graces(), f"MuseScore read {graces} grace notes")
    lyrics = [(l.findtext("text"), l.findtext("syllabic", "single"), l.find("ticks") is not None)
              for l in staff.iter("Lyrics")]
    wanted = [(urllib.parse.unquote(x["lyric"]), x.get("syl", "single"), x.get("extend") == "1")
              for _, _, x in score.events if "lyric" in x]
    expect(lyrics == wanted, f"MuseScore read the lyrics {lyrics}, expected {wanted}")
    chords = [(int(h.findtext("root", "0")), h.findtext("name", ""), int(h.findtext("base", "0")))
              for h in staff.iter("Harmony")]
    wanted = []
    for symbol in score.marked("chord"):
        m = re.fullmatch(r"([A-G][#b♯♭]?)([^/]*)(?:/([A-G][#b♯♭]?))?", symbol)
        wanted.append((tonal_pitch_class(m.group(1)), m.group(2), tonal_pitch_class(m.group(3)) if m.group(3) else 0))
    expect(chords == wanted, f"MuseScore read the chord symbols {chords}, expected {wanted}")
    print(f"musescore3: {slurs} slurs, {len(subtypes) + fermatas} articulations, {len(dynamics)} dynamics, "
          f"{len(hairpins)} hairpins, {graces} grace notes, {len(lyrics)} syllables, {len(chords)} chords as expected")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", required=True, choices=["mido", "schema", "musicxml2ly", "lilypond", "musescore"])
    parser.add_argument("--schema-dir", required=True)
    parser.add_argument("score")
    parser.add_argument("fixture_dir")
    args = parser.parse_args()
    score_path = pathlib.Path(args.score)
    score = Score(score_path)
    fixture = pathlib.Path(args.fixture_dir) / score_path.stem
    try:
        if args.check == "schema":
            check_schema(args, fixture)
        else:
            {"mido": check_mido, "musicxml2ly": check_musicxml2ly, "lilypond": check_lilypond,
             "musescore": check_musescore}[args.check](score, fixture)
    except CheckFailed as failure:
        print(f"FAILED {score_path.name}: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

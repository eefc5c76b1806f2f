#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders an exported MIDI file with FluidSynth and checks how long it lasts.

Usage: check_midi_render.py SOUNDFONT FIXTURE_DIR

FIXTURE_DIR is write_midi_fixture's output. silent_end.mid holds every value as
a note and as a rest and ends with three whole rests; its JSON file says how
long the editor plays the score (duration_ms).

How the length is measured: `fluidsynth -F` plays the file to its last event,
then on until no voice sounds any more, then another fixed grace time (2 s in
FluidSynth 2.3) for reverb. The trailing rests outlast the release of the last
note, so the render ends that grace time after the file's end. The grace time
is taken from the render of the empty file (empty.mid, which lasts 0 s), so
render(silent_end) - render(empty) is the file's own length. Reverb and chorus
are off, so that the audio is digital silence once the last voice has ended;
the check that the sound dies out before the file's end shows that no release
tail went into the measurement. FluidSynth renders whole periods of 64 frames,
so the lengths must agree within one period.
"""

import array
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 48000
PERIOD_FRAMES = 64


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def render(tool, soundfont, mid, wav):
    run = subprocess.run([tool, "-F", str(wav), "-ni", "-R", "0", "-C", "0", "-r", str(RATE),
                          "-o", f"audio.period-size={PERIOD_FRAMES}", str(soundfont), str(mid)],
                         capture_output=True, text=True)
    if run.returncode != 0 or not wav.exists():
        fail(f"fluidsynth could not render {mid.name}: {run.stderr.strip()}")
    with wave.open(str(wav)) as w:
        if w.getframerate() != RATE or w.getsampwidth() != 2:
            fail(f"{wav.name}: {w.getframerate()} Hz, {8 * w.getsampwidth()} bit")
        channels = w.getnchannels()
        frames = w.getnframes()
        samples = array.array("h", w.readframes(frames))
    sounding = [i // channels for i, v in enumerate(samples) if v != 0]
    return frames, (sounding[0], sounding[-1]) if sounding else None


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    soundfont = pathlib.Path(sys.argv[1])
    fixture = pathlib.Path(sys.argv[2])
    tool = shutil.which("fluidsynth")
    if tool is None:
        fail("fluidsynth is not installed (Debian package fluidsynth)")
    if not soundfont.is_file():
        fail(f"no soundfont {soundfont} (Debian package timgm6mb-soundfont)")
    expected = json.loads((fixture / "silent_end.json").read_text())
    want_frames = expected["duration_ms"] * RATE // 1000

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        grace_frames, grace_sound = render(tool, soundfont, fixture / "empty.mid", work / "empty.wav")
        if grace_sound is not None:
            fail("the empty file renders sound")
        frames, sound = render(tool, soundfont, fixture / "silent_end.mid", work / "silent_end.wav")

    if sound is None:
        fail("silent_end.mid renders no sound")
    first, last = sound
    if first > RATE // 100:  # the sample's own attack may start with a few silent frames
        fail(f"the first note sounds only after {first} frames")
    if last >= want_frames:
        fail(f"sound until frame {last}, past the file's end at {want_frames}: the trailing "
             "rests no longer outlast the release, so the render length says nothing")
    length = frames - grace_frames
    print(f"render {frames} frames, grace after the end {grace_frames}, file {length} frames "
          f"= {1000 * length / RATE:.3f} ms; the editor plays it in {expected['duration_ms']} ms")
    if abs(length - want_frames) > PERIOD_FRAMES:
        fail(f"the rendering lasts {length} frames, expected {want_frames} within {PERIOD_FRAMES}")
    print("ok   silent_end.mid (fluidsynth)")
    return 0


if __name__ == "__main__":
    sys.exit(main())

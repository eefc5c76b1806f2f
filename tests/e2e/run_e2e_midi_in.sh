#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The MIDI keyboard in a real X window under Xvfb, on a JACK server of the test's
# own with its dummy driver (no sound hardware): a keyboard client connects to
# "Pentara:ingresso" and plays a note with its velocity, a chord, a note below
# F3 and the sustain pedal; then Ctrl+S saves the score. The MIDI log must hold
# what was played, once each (the thru, with the keyboard's velocities, and no
# second sound of the entry), and the saved score the entered notes: the note,
# the chord's top note, the low note moved into range, and nothing for the pedal.
#
#   run_e2e_midi_in.sh PENTARA_EXECUTABLE PENTARA_JACK_KEYS
#
# Exit status 0 on success, 77 when Xvfb or jackd is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_midi_in.sh PENTARA_EXECUTABLE PENTARA_JACK_KEYS}
keys=${2:?usage: run_e2e_midi_in.sh PENTARA_EXECUTABLE PENTARA_JACK_KEYS}
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
if ! command -v jackd >/dev/null 2>&1 || ! command -v jack_wait >/dev/null 2>&1; then
  echo "SKIP: jackd is not installed (package jackd2)"
  exit 77
fi
x_session_start e2e-midi-in

# The server is this test's alone; the program and the keyboard find it by name.
export JACK_DEFAULT_SERVER="pentara-e2e-$$" JACK_NO_AUDIO_RESERVATION=1
# -S: a late client delays the cycle instead of losing its messages.
jackd -r -S -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 128 >"$work/jackd.txt" 2>&1 &
jack_pid=$!
stop_jack() {
  kill "$jack_pid" 2>/dev/null
  wait "$jack_pid" 2>/dev/null
}
trap 'x_cleanup; stop_jack' EXIT
# jack_wait -c says "running" or "not running", and exits 0 either way.
jack_up() { [ "$(jack_wait -c 2>/dev/null)" = running ]; }
wait_until 10 jack_up || fail "jackd did not come up: $(cat "$work/jackd.txt")"

# A score of one note, so that Ctrl+S saves without a dialog.
printf '5*4*0*18*15*4\r\n' >"$work/song.tvm"
start_app "$work/song.tvm"
lines() { grep -c '' "$work/midi.log" 2>/dev/null; }
mark=$(lines)

# C4 with velocity 90, the chord D4+F4, C2 (two octaves below the range), the pedal.
"$keys" --wait 10000 --hold 40 --gap 120 60/90 62+65 36 cc64=127 >"$work/keys.txt" 2>&1 ||
  fail "the keyboard could not play (status $?): $(cat "$work/keys.txt")"
expected="91 3C 5A|81 3C 00|91 3E 64|91 41 64|81 3E 00|81 41 00|91 24 64|81 24 00|B1 40 7F"
log_since() { tail -n +$((mark + 1)) "$work/midi.log" | cut -d' ' -f2- | paste -sd'|'; }
heard_all() { [ "$(lines)" -ge $((mark + 9)) ]; }
wait_until 10 heard_all || fail "the MIDI log holds $(log_since) after the keyboard played"
[ "$(log_since)" = "$expected" ] || fail "the MIDI log: expected $expected, got $(log_since)"

# Entered: C4 (key 8), the chord's top F4 (key 13), C2 moved to C4 (key 8).
saved_keys() { tr -d '\r' <"$work/song.tvm" | grep -v '^#' | cut -d'*' -f1 | paste -sd' '; }
type_keys ctrl+s
saved() { [ "$(saved_keys)" != 5 ]; }
wait_until 10 saved || fail "the score was not saved: $(cat -A "$work/song.tvm")"
[ "$(saved_keys)" = "5 8 13 8" ] || fail "saved keys: expected 5 8 13 8, got $(saved_keys)"
# The log holds nothing more: no note of the entry's own sound came later.
[ "$(log_since)" = "$expected" ] || fail "the MIDI log after the save: $(log_since)"
echo "PASS: played notes entered, heard once each through the thru, and saved"

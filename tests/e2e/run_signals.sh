#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP sent to the real program while a note sounds during
# entry and during a playback: every Note On in the MIDI log gets its Note Off,
# the exit status is 128 + the signal number, the unsaved score is in the
# recovery file, and the next start offers it.
#   run_signals.sh PENTARA_EXECUTABLE
set -u
set -m  # background jobs keep SIGINT (without job control the shell has them ignore it)
exe=${1:?usage: run_signals.sh PENTARA_EXECUTABLE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# shellcheck source=lib/wait.sh
. "${BASH_SOURCE[0]%/*}/lib/wait.sh"
NOTE_ON=' 91 .. [1-7][0-9A-F]$'  # a Note On, at the score's velocity
ended() { ! kill -0 "$1" 2>/dev/null; }
# Every Note On has a later Note Off of the same note.
balanced() {
  awk '$2 == "91" { on[$3]++ } $2 == "81" { if (on[$3] > 0) on[$3]-- }
       END { for (n in on) if (on[n] > 0) { print "note " n " left sounding"; exit 1 } }' "$1"
}

# Case: SIGNAL WHEN KEYS PLAY ONS EXPECTED_FIRST_LINES
#   ONS: the Note On count after which the signal is sent.
run_case() {
  local signal=$1 when=$2 keys=$3 play=$4 ons=$5 expected_lines=$6
  local dir="$work/$signal-$when"
  mkdir -p "$dir/home"
  local number
  number=$(kill -l "$signal")
  HOME="$dir/home" XDG_DATA_HOME="$dir/data" XDG_RUNTIME_DIR="$dir" PENTARA_AUTOSAVE_MS=600000 \
    PENTARA_TEST_ENTER_KEY=$keys PENTARA_TEST_PLAY=$play \
    "$exe" --midi-out "log:$dir/midi.log" >"$dir/out.txt" 2>&1 &
  local pid=$!
  wait_until 8 log_holds "$dir/midi.log" "$ons" "$NOTE_ON" ||
    { fail "$signal $when: no note sounded"; kill -KILL $pid; return; }
  sleep 0.1  # well inside the sounding note (1280 ms)
  kill "-$signal" "$pid"
  local status
  if ! wait_until 5 ended "$pid"; then fail "$signal $when: still running 5 s after the signal"; kill -KILL $pid; return; fi
  wait "$pid"
  status=$?
  [ "$status" -eq $((128 + number)) ] || fail "$signal $when: exit status $status, expected $((128 + number))"
  balanced "$dir/midi.log" || fail "$signal $when: $(paste -sd'|' "$dir/midi.log")"
  local recovery
  recovery=$(find "$dir/data/pentara" -name "recovery-*.tvm" 2>/dev/null | head -n 1)
  if [ -z "$recovery" ] || [ ! -f "$recovery" ]; then fail "$signal $when: no recovery file"; return; fi
  local got
  got=$(tr -d '\r' <"$recovery" | head -n "$(echo "$expected_lines" | wc -l)")
  [ "$got" = "$expected_lines" ] || fail "$signal $when: recovery file holds $(paste -sd'|' <"$recovery")"
  # The next start asks about it (unattended: answered No, which deletes it).
  HOME="$dir/home" XDG_DATA_HOME="$dir/data" XDG_RUNTIME_DIR="$dir" PENTARA_EXIT_AFTER_SHOWN=1 \
    timeout 30 "$exe" --midi-out "log:$dir/midi2.log" >"$dir/out2.txt" 2>&1
  grep -q "È stata trovata una partitura non salvata del .*Vuoi ripristinarla?" "$dir/out2.txt" ||
    fail "$signal $when: the next start did not offer the score: $(cat "$dir/out2.txt")"
  [ -e "$recovery" ] && fail "$signal $when: the recovery file is still there after No"
  echo "ok: $signal during $when"
}

first_note="10*4*0*9*15*4"
all_notes=$(printf '10*4*0*9*15*4\n12*4*0*6*15*4\n13*4*0*3*15*4')
# One case after the other, from this shell: its background jobs get SIGINT.
for signal in TERM INT HUP; do
  # The first whole note of the entry sounds; the score holds it already.
  run_case "$signal" entry 10,12,13 0 1 "$first_note"
  # The second note of the playback sounds: all three are entered.
  run_case "$signal" playback 10,12,13 1 5 "$all_notes"
done
if [ $failures -ne 0 ]; then
  echo "$failures signal check(s) failed"
  exit 1
fi
echo "all signal checks passed"

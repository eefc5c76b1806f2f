#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Entry at typing speed and playback in a real X window under Xvfb, with the
# player on its own thread:
#   1. 16 whole notes typed 100 ms apart are all in the MIDI log and on the page
#      soon after the last key, in order, each cut by the next one;
#   2. "c d Home space" typed fast sounds each note once, then plays from the start;
#   3. "Stop" clicked 300 ms into a whole note ends it there;
#   4. during a playback of whole notes the File menu opens and the page repaints
#      (the marker moves on the screen), and every note is played.
# Each step waits for the program's state (the MIDI log, the screen), and prints
# the delays it saw.
#
#   run_e2e_typing.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_typing.sh PENTARA_EXECUTABLE}
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e-typing
start_app
start_without_metre  # the whole notes one after the other, 18 px apart from x 40

SCROLL=15
lines() { grep -c '' "$work/midi.log" 2>/dev/null; }
log_since() {  # the messages after line $1 of the log, '|'-separated
  tail -n +$(($1 + 1)) "$work/midi.log" | cut -d' ' -f2- | paste -sd'|'
}
times_since() { tail -n +$(($1 + 1)) "$work/midi.log" | cut -d' ' -f1 | paste -sd' '; }
wait_for_lines() {  # waits until the log holds $1 lines; fails after $2 tries of 20 ms
  for _ in $(seq "${2:-250}"); do
    [ "$(lines)" -ge "$1" ] && return 0
    sleep 0.02
  done
  fail "expected $1 lines in the MIDI log, got $(lines)"
}
now_ms() { date +%s%3N; }
dark_on_page() {  # x y w h
  dark_pixels "$3" "$4" $((client_x + PAGE_X + $1)) $((client_y + PAGE_Y + $2 - SCROLL))
}
green_x() {  # leftmost column of the play marker's green on the page, or nothing
  convert "$shot" -crop "760x100+$((client_x + PAGE_X))+$((client_y + PAGE_Y))" +repage \
    -fx 'r<0.2 && g>0.3 && g<0.7 && b<0.2' -format '%@' info: 2>/dev/null | sed -n 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/p'
}
new_score() {
  menu_item New
  answer n
  sleep 0.3
}
hex() { printf '%02X' "$1"; }

# 1. The whole-note value ("5"), then 16 letters 100 ms apart: C4 up the white
#    keys to D6 (keys 8 .. 34, notes 3C .. 56).
type_keys 5
mark=$(lines)
xdotool windowfocus --sync "$window" key --delay 100 c d e f g a b c d e f g a b c d
typed_at=$(now_ms)
wait_for_lines $((mark + 31)) 150
seen_at=$(now_ms)
echo "typed: the 16th note's Note On was in the log $((seen_at - typed_at)) ms after the last key"
expected="" k=0
for n in 60 62 64 65 67 69 71 72 74 76 77 79 81 83 84 86; do
  expected="$expected|91 $(hex $n) 50|81 $(hex $n) 00"
  k=$((k + 1))
done
expected=${expected#|}
wait_for_lines $((mark + 32)) 150  # the last note sounds its whole value
got=$(log_since "$mark")
[ "$got" = "$expected" ] || fail "16 typed notes: expected $expected, got $got"
# shellcheck disable=SC2046 # the two numbers are meant to be split into $1 and $2
set -- $(times_since "$mark")
first=$1
i=1
while [ $# -ge 4 ]; do  # each Note Off at the next Note On
  [ "$2" -le "$3" ] && [ $(($3 - $2)) -le 1 ] || fail "note $i was not cut by the next: $(times_since "$mark")"
  shift 2; i=$((i + 1))
done
[ $(($1 - first)) -le 2000 ] || fail "the 16th note started $(($1 - first)) ms after the first"
screenshot
empty=$(dark_on_page 700 15 12 80)
for i in $(seq 0 15); do
  x=$((40 + 18 * i))
  n=$(dark_on_page "$x" 15 12 80)
  [ "$n" -ge $((empty + 8)) ] || fail "no whole note at x $x ($n dark pixels, $empty in an empty band)"
done

# 2. "c d Home space" typed fast: each note once, then the playback from the first.
new_score
type_keys 3  # quarter notes
mark=$(lines)
xdotool windowfocus --sync "$window" key --delay 20 c d Home space
wait_for_lines $((mark + 8))
sleep 0.3
got=$(log_since "$mark")
[ "$got" = "91 3C 50|81 3C 00|91 3E 50|81 3E 00|91 3C 50|81 3C 00|91 3E 50|81 3E 00" ] ||
  fail "c d Home space: got $got"

# 3. A whole note played, "Stop" (Command5) clicked 300 ms into it.
new_score
type_keys 5 c
sleep 1.5
mark=$(lines)
click 544 308  # "Ascolta"
wait_for_lines $((mark + 1))
on_seen=$(now_ms)
sleep 0.3
click 616 308  # "Stop"
clicked=$(now_ms)
wait_for_lines $((mark + 2))
# shellcheck disable=SC2046 # the two numbers are meant to be split into $1 and $2
set -- $(times_since "$mark")
sounded=$(($2 - $1))
echo "stop: the note sounded $sounded ms; the click came $((clicked - on_seen)) ms after its Note On was seen"
[ "$sounded" -lt 1200 ] || fail "Stop did not end the whole note ($sounded ms)"
sleep 0.3
[ "$(lines)" -eq $((mark + 2)) ] || fail "something sounded after Stop: $(log_since "$mark")"

# 4. Four whole notes played; the File menu opened and closed during the second,
#    and the marker seen at two places on the screen.
new_score
type_keys 5 c d e f
sleep 1.5
mark=$(lines)
click 544 308
wait_for_lines $((mark + 3))  # the second note sounds
click 20 -10                  # "File"
sleep 0.3
menu=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n 1)
[ -n "$menu" ] || fail "the File menu did not open during the playback"
xdotool key Escape
screenshot
first_x=$(green_x)
wait_for_lines $((mark + 5))
sleep 0.2
screenshot
second_x=$(green_x)
[ -n "$first_x" ] && [ -n "$second_x" ] && [ "$second_x" -gt "$first_x" ] ||
  fail "the marker did not move on the screen (x '$first_x', then '$second_x')"
wait_for_lines $((mark + 8))
got=$(log_since "$mark")
[ "$got" = "91 3C 50|81 3C 00|91 3E 50|81 3E 00|91 40 50|81 40 00|91 41 50|81 41 00" ] ||
  fail "playback with the menu opened: got $got"

echo "ok"

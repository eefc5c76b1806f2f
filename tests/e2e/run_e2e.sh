#!/bin/bash
# End-to-end check of the editor in a real X window: starts a private Xvfb
# display, runs pentara with its MIDI output going to a log, clicks piano keys, a
# selector and buttons with xdotool (as a user would, through the X server),
# then checks the page on a screenshot and the messages in the log, and closes
# the program through File > Exit and its questions.
#
#   run_e2e.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e.sh PENTARA_EXECUTABLE}
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in xdotool import convert xdpyinfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "files kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/pentara-e2e-failed.png" &&
    echo "screenshot: ${TMPDIR:-/tmp}/pentara-e2e-failed.png"
  echo "--- MIDI log"; cat "$work/midi.log" 2>/dev/null
  echo "--- program output"; cat "$work/out.txt" 2>/dev/null
  exit 1
}

# A free display number: no lock file and no socket, and an Xvfb that starts on
# it (another run may take the same number at the same moment: then the next).
display=
for n in $(seq 93 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && { display=$n; break; }
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
done
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export DISPLAY=":$display"

unset QT_QPA_PLATFORM
PENTARA_LAYOUT_FILE="$work/layout.txt" "$exe" --midi-out "log:$work/midi.log" >"$work/out.txt" 2>&1 &
app_pid=$!
for _ in $(seq 200); do [ -s "$work/layout.txt" ] && break; sleep 0.05; done
[ -s "$work/layout.txt" ] || fail "the window was not shown"
window=$(xdotool search --onlyvisible --name '^Pentara$' | head -n 1)
[ -n "$window" ] || fail "no window named Pentara"
read -r client_x client_y <"$work/layout.txt"

# Clicks at client-area coordinates (the positions of the controls).
click() {
  xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1
}
key_x() {  # centre of a white key's lower half, by the key's left edge
  echo $(($1 + 12))
}
KEY_Y=470            # lower half of the white keys (392 + 97), below the black keys
PAGE_X=24 PAGE_Y=16  # page frame
note_ons() { grep -c ' 91 .. 7F$' "$work/midi.log" 2>/dev/null; }
wait_for_note_offs() {  # waits until the log holds $1 Note Offs
  for _ in $(seq 150); do
    [ "$(grep -c ' 81 .. 00$' "$work/midi.log" 2>/dev/null)" -ge "$1" ] && return 0
    sleep 0.05
  done
  fail "expected $1 Note Offs in the log"
}

shot="$work/shot.png"
# Dark pixels in a rectangle of the page (page coordinates; the first staff's
# band is shown with the page scrolled up by 15 px, as the scroll-follow puts it).
SCROLL=15
dark_on_page() {  # x y w h
  convert "$shot" -crop "$3x$4+$((client_x + PAGE_X + $1))+$((client_y + PAGE_Y + $2 - SCROLL))" +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}

# 1. Key 8 (Picture13, x 256): a quarter note at x 40 of the first staff.
click "$(key_x 256)" $KEY_Y
wait_for_note_offs 1
# 2. The whole-rest selector Picture37(4) and "Inserisci Pausa" (Command6): a
#    whole rest at x 58.
click 134 374
click 76 420
# 3. The whole-note selector Picture46(4), then key 10 (Picture14, x 280). While
#    its note sounds (1280 ms, the program blocked in its wait) keys 12
#    (Picture16, x 304) and 13 (Picture18, x 328) are clicked: both clicks wait
#    until key 10's entry is done and are then entered in the order they were
#    made: 10, 12, 13.
click 136 312
click "$(key_x 280)" $KEY_Y
for _ in $(seq 100); do [ "$(note_ons)" -ge 2 ] && break; sleep 0.02; done
sleep 0.2
click "$(key_x 304)" $KEY_Y
click "$(key_x 328)" $KEY_Y
wait_for_note_offs 4
sleep 0.3

# 4. "Ascolta" (Command3), and "Stop" (Command5) clicked during the whole rest
#    that follows the first note. The program is blocked in the rest's wait; the
#    click waits in the queue. Right after the wait, the playback yields once and
#    then looks whether it was stopped: that single yield has to deliver the
#    click, or the next note would still sound.
click 544 308
wait_for_note_offs 5
sleep 0.3
click 616 308
sleep 2.5
played=$(grep -c '' "$work/midi.log")

# 5. The messages, in order: the four entered notes, then the one played.
expected="91 3C 7F|81 3C 00|91 3E 7F|81 3E 00|91 40 7F|81 40 00|91 41 7F|81 41 00|91 3C 7F|81 3C 00"
got=$(cut -d' ' -f2- "$work/midi.log" | paste -sd'|')
[ "$got" = "$expected" ] || fail "MIDI log: expected $expected, got $got"

# 6. The page on the screen: glyphs at x 40 (note), 58 (rest), 76, 94 and 112
#    (notes) of the first staff, nothing after them. Staff lines count alike in
#    every column band, so each band is compared with an empty one.
import -window root "$shot" || fail "no screenshot"
line=$(dark_on_page 300 38 100 1)
[ "$line" -eq 100 ] || fail "the first staff line is not where the layout puts it ($line of 100 dark)"
empty=$(dark_on_page 400 25 12 70)
for x in 40 58 76 94 112; do
  n=$(dark_on_page "$x" 25 12 70)
  [ "$n" -ge $((empty + 15)) ] || fail "no glyph at x $x ($n dark pixels, $empty in an empty band)"
done
n=$(dark_on_page 132 25 12 70)
[ "$n" -eq "$empty" ] || fail "something drawn after the rest ($n dark pixels, $empty expected)"

# 7. File > Exit, "Vuoi veramente uscire dal programma?" Yes, "Vuoi Salvare?" No.
#    Qt's buttons speak Italian: "&Sì" and "&No", so the keys are s and n.
answer() {  # presses a key in the message box that is open over the window
  local box=
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Pentara$' | grep -vx "$window" | head -n 1)
    [ -n "$box" ] && break
    sleep 0.05
  done
  [ -n "$box" ] || fail "no question box"
  xdotool windowfocus --sync "$box" key "$1"
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^Pentara$' | grep -qx "$box" || return 0; sleep 0.05; done
  fail "the question box did not close"
}
click 20 -10     # "File" in the menu bar, just above the client area
sleep 0.3
xdotool key Up Return   # the last item, "Exit"
answer s
answer n
status=
for _ in $(seq 100); do
  if ! kill -0 "$app_pid" 2>/dev/null; then wait "$app_pid"; status=$?; break; fi
  sleep 0.05
done
[ -n "$status" ] || fail "the program did not end after the close was confirmed"
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(grep -c '' "$work/midi.log")" -eq "$played" ] || fail "messages sent while closing"
echo "PASS: e2e window test"

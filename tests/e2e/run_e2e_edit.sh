#!/bin/bash
# End-to-end check of editing in a real X window under Xvfb: five notes typed on
# the computer keyboard, the third selected by clicking its glyph, changed with a
# typed letter, the change undone and redone with Ctrl+Z and Ctrl+Y, a note
# inserted before the selection with Shift and a click on a piano key, and the
# selected note deleted with Delete. After each step the MIDI log and the page on
# a screenshot must be right. The program is closed with Ctrl+Q.
#
#   run_e2e_edit.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_edit.sh PENTARA_EXECUTABLE}
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in xdotool import convert xdpyinfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
# Settings and a recovery file of other runs stay out: this run keeps its own.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME/pentara"
printf '[view]\nfit=false\nzoom=100\n' >"$XDG_CONFIG_HOME/pentara/pentara.conf"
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

# Xvfb picks a free display number itself and writes it to the pipe, so that
# runs side by side never share a display.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
xvfb_pid=$!
display=
read -r -t 10 display <&3
exec 3<&-
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
for _ in $(seq 100); do DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
export DISPLAY=":$display"

unset QT_QPA_PLATFORM
PENTARA_LAYOUT_FILE="$work/layout.txt" "$exe" --midi-out "log:$work/midi.log" >"$work/out.txt" 2>&1 &
app_pid=$!
for _ in $(seq 200); do [ -s "$work/layout.txt" ] && break; sleep 0.05; done
[ -s "$work/layout.txt" ] || fail "the window was not shown"
window=$(xdotool search --onlyvisible --name '^Pentara$' | head -n 1)
[ -n "$window" ] || fail "no window named Pentara"
read -r client_x client_y <"$work/layout.txt"

click() {  # at client-area coordinates
  xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1
}
type_keys() {  # keys typed into the window
  xdotool windowfocus --sync "$window" key --delay 50 "$@"
}
PAGE_X=24 PAGE_Y=16  # page frame
SCROLL=15            # the first staff's band is shown with the page scrolled up by 15 px
messages() { cut -d' ' -f2- "$work/midi.log" 2>/dev/null | paste -sd'|'; }
wait_for_messages() {  # waits until the log holds $1 messages, then a little more
  for _ in $(seq 150); do
    [ "$(grep -c '' "$work/midi.log" 2>/dev/null)" -ge "$1" ] && break
    sleep 0.05
  done
  sleep 0.4
}
expect_messages() {  # the whole log so far
  local got
  got=$(messages)
  [ "$got" = "$1" ] || fail "$2: MIDI log expected $1, got $got"
}
shot="$work/shot.png"
screenshot() { sleep 0.3; import -window root "$shot" || fail "no screenshot"; }
# Pixels of a rectangle of the page (page coordinates): dark ones, and blue ones.
count_pixels() {  # fx-expression x y w h
  convert "$shot" -crop "$4x$5+$((client_x + PAGE_X + $2))+$((client_y + PAGE_Y + $3 - SCROLL))" +repage \
    -fx "$1" -format '%[fx:round(mean*w*h)]' info:
}
dark() { count_pixels 'r<0.5 && g<0.5 && b<0.5' "$@"; }
blue() { count_pixels 'r<0.3 && g<0.3 && b>0.7' "$@"; }
# Note heads of a stem-up quarter note at x: rows 18..23 of its glyph, columns 1..6.
head_blue() {  # x band-offset
  blue $(($1 + 1)) $((35 + $2 + 18)) 6 6
}
head_dark() {
  dark $(($1 + 1)) $((35 + $2 + 18)) 6 6
}
note() { printf '91 %s 7F|81 %s 00' "$1" "$1"; }

# 1. Five notes typed: C D E F G walk up from C4 (keys 8, 10, 12, 13, 15) at x 40,
#    58, 76, 94 and 112 of the first staff.
type_keys c d e f g
wait_for_messages 10
five="$(note 3C)|$(note 3E)|$(note 40)|$(note 41)|$(note 43)"
expect_messages "$five" "typed notes"
screenshot
for place in 40:12 58:9 76:6 94:3 112:0; do  # x and the note's offset
  x=${place%:*} offset=${place#*:}
  [ "$(head_dark "$x" "$offset")" -ge 10 ] || fail "no note head at x $x"
done
[ "$(blue 0 20 729 200)" -eq 0 ] || fail "blue pixels before anything is selected"

# 2. A click on the head of the third note (E4: offset 6) selects it: its glyph turns blue.
click $((PAGE_X + 79)) $((PAGE_Y + 35 + 6 + 20 - SCROLL))
screenshot
[ "$(head_blue 76 6)" -ge 10 ] || fail "the third note is not shown selected ($(head_blue 76 6) blue)"
[ "$(blue 0 20 70 200)" -eq 0 ] || fail "blue pixels on the first notes"
[ "$(blue 90 20 100 200)" -eq 0 ] || fail "blue pixels on the notes after the selection"

# 3. "a" replaces it with the A nearest the note before it (D4): A3, key 5,
#    offset 18, sounded once.
type_keys a
wait_for_messages 12
expect_messages "$five|$(note 39)" "changed note"
screenshot
[ "$(head_blue 76 18)" -ge 10 ] || fail "the changed note is not at A3 ($(head_blue 76 18) blue)"
[ "$(head_blue 76 6)" -eq 0 ] || fail "the old head is still drawn"

# 4. Ctrl+Z puts E4 back, Ctrl+Y A3 again; neither sounds.
type_keys ctrl+z
screenshot
[ "$(head_blue 76 6)" -ge 10 ] || fail "undo did not bring E4 back"
[ "$(head_blue 76 18)" -eq 0 ] || fail "undo left A3 on the page"
type_keys ctrl+y
screenshot
[ "$(head_blue 76 18)" -ge 10 ] || fail "redo did not bring A3 back"
expect_messages "$five|$(note 39)" "undo and redo"

# 5. Shift with a click on key 20 (C5, Picture25 at x 424) inserts C5 (offset -9)
#    before the selected note; the selection moves on with A3 to x 94.
xdotool mousemove --sync $((client_x + 436)) $((client_y + 470)) keydown shift click 1 keyup shift
wait_for_messages 14
expect_messages "$five|$(note 39)|$(note 48)" "inserted note"
screenshot
[ "$(head_dark 76 -9)" -ge 10 ] || fail "no C5 at x 76"
[ "$(head_blue 76 -9)" -eq 0 ] || fail "the inserted note is shown selected"
[ "$(head_blue 94 18)" -ge 10 ] || fail "the selection did not move on with A3"

# 6. Delete removes A3; the selection moves to the next note, F4 (offset 3), now at
#    x 94, and G4 at x 112 is the last glyph.
type_keys Delete
screenshot
[ "$(head_blue 94 3)" -ge 10 ] || fail "F4 is not selected at x 94 after the deletion"
[ "$(head_blue 94 18)" -eq 0 ] || fail "A3 is still on the page"
[ "$(head_dark 112 0)" -ge 10 ] || fail "no G4 at x 112"
empty=$(dark 300 25 12 70)
[ "$(dark 130 25 12 70)" -eq "$empty" ] || fail "something drawn after the last note"
expect_messages "$five|$(note 39)|$(note 48)" "deletion"

# 7. Ctrl+Q: "Vuoi veramente uscire dal programma?" Yes, "Vuoi Salvare?" No.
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
type_keys ctrl+q
answer s   # "Sì": the dialogs speak Italian
answer n
status=
for _ in $(seq 100); do
  if ! kill -0 "$app_pid" 2>/dev/null; then wait "$app_pid"; status=$?; break; fi
  sleep 0.05
done
[ -n "$status" ] || fail "the program did not end after the close was confirmed"
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: e2e editing test"

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e-edit
start_app
start_without_metre  # the glyphs 18 px apart from x 40, no bar lines

SCROLL=15            # the first staff's band is shown with the page scrolled up by 15 px
wait_for_messages() {  # waits until the log holds $1 messages, then a little more
  wait_until 8 log_holds "$work/midi.log" "$1" '' || fail "expected $1 messages in the MIDI log"
  sleep 0.4
}
expect_messages() {  # the whole log so far
  local got
  got=$(midi_messages)
  [ "$got" = "$1" ] || fail "$2: MIDI log expected $1, got $got"
}
repainted_screenshot() { sleep 0.3; screenshot; }  # once the window has repainted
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
note() { printf '91 %s 50|81 %s 00' "$1" "$1"; }

# 1. Five notes typed: C D E F G walk up from C4 (keys 8, 10, 12, 13, 15) at x 40,
#    58, 76, 94 and 112 of the first staff.
type_keys c d e f g
wait_for_messages 10
five="$(note 3C)|$(note 3E)|$(note 40)|$(note 41)|$(note 43)"
expect_messages "$five" "typed notes"
repainted_screenshot
for place in 40:12 58:9 76:6 94:3 112:0; do  # x and the note's offset
  x=${place%:*} offset=${place#*:}
  [ "$(head_dark "$x" "$offset")" -ge 10 ] || fail "no note head at x $x"
done
[ "$(blue 0 20 729 200)" -eq 0 ] || fail "blue pixels before anything is selected"

# 2. A click on the head of the third note (E4: offset 6) selects it: its glyph turns blue.
click $((PAGE_X + 79)) $((PAGE_Y + 35 + 6 + 20 - SCROLL))
repainted_screenshot
[ "$(head_blue 76 6)" -ge 10 ] || fail "the third note is not shown selected ($(head_blue 76 6) blue)"
[ "$(blue 0 20 70 200)" -eq 0 ] || fail "blue pixels on the first notes"
[ "$(blue 90 20 100 200)" -eq 0 ] || fail "blue pixels on the notes after the selection"

# 3. "a" replaces it with the A nearest the note before it (D4): A3, key 5,
#    offset 18, sounded once.
type_keys a
wait_for_messages 12
expect_messages "$five|$(note 39)" "changed note"
repainted_screenshot
[ "$(head_blue 76 18)" -ge 10 ] || fail "the changed note is not at A3 ($(head_blue 76 18) blue)"
[ "$(head_blue 76 6)" -eq 0 ] || fail "the old head is still drawn"

# 4. Ctrl+Z puts E4 back, Ctrl+Y A3 again; neither sounds.
type_keys ctrl+z
repainted_screenshot
[ "$(head_blue 76 6)" -ge 10 ] || fail "undo did not bring E4 back"
[ "$(head_blue 76 18)" -eq 0 ] || fail "undo left A3 on the page"
type_keys ctrl+y
repainted_screenshot
[ "$(head_blue 76 18)" -ge 10 ] || fail "redo did not bring A3 back"
expect_messages "$five|$(note 39)" "undo and redo"

# 5. Shift with a click on key 20 (C5, Picture25 at x 424) inserts C5 (offset -9)
#    before the selected note; the selection moves on with A3 to x 94.
xdotool mousemove --sync $((client_x + 436)) $((client_y + 470)) keydown shift click 1 keyup shift
wait_for_messages 14
expect_messages "$five|$(note 39)|$(note 48)" "inserted note"
repainted_screenshot
[ "$(head_dark 76 -9)" -ge 10 ] || fail "no C5 at x 76"
[ "$(head_blue 76 -9)" -eq 0 ] || fail "the inserted note is shown selected"
[ "$(head_blue 94 18)" -ge 10 ] || fail "the selection did not move on with A3"

# 6. Delete removes A3; the selection moves to the next note, F4 (offset 3), now at
#    x 94, and G4 at x 112 is the last glyph.
type_keys Delete
repainted_screenshot
[ "$(head_blue 94 3)" -ge 10 ] || fail "F4 is not selected at x 94 after the deletion"
[ "$(head_blue 94 18)" -eq 0 ] || fail "A3 is still on the page"
[ "$(head_dark 112 0)" -ge 10 ] || fail "no G4 at x 112"
empty=$(dark 300 25 12 70)
[ "$(dark 130 25 12 70)" -eq "$empty" ] || fail "something drawn after the last note"
expect_messages "$five|$(note 39)|$(note 48)" "deletion"

# 7. Ctrl+Q with unsaved notes asks one question: "Annulla" keeps the window and
#    the notes; the second time "Non salvare" ends the program. The buttons'
#    keys are their first letters.
type_keys ctrl+q
answer a
sleep 0.3
xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$window" || fail "Annulla closed the window"
type_keys ctrl+q
answer n
expect_app_exit
echo "PASS: e2e editing test"

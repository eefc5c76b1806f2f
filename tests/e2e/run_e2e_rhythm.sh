#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check of the rhythm keys and toggles in a real X window under Xvfb:
# a typed note selected and dotted with ".", the change undone with Ctrl+Z; "+"
# and Ctrl+3 enter no note; the "Punto" button dots the next note typed. The
# page on a screenshot and the MIDI log must be right after each step.
#
#   run_e2e_rhythm.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_rhythm.sh PENTARA_EXECUTABLE}
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e-rhythm
start_app
start_without_metre  # the notes at x 40 and 58, no bar line

SCROLL=15  # the first staff's band is shown with the page scrolled up by 15 px
wait_for_messages() {  # waits until the log holds $1 messages
  wait_until 8 log_holds "$work/midi.log" "$1" '' || fail "expected $1 messages in the MIDI log"
}
# Ink (black or the selection's blue) in a rectangle of the page: x y w h.
ink() {
  convert "$shot" -crop "$3x$4+$((client_x + PAGE_X + $1))+$((client_y + PAGE_Y + $2 - SCROLL))" +repage \
    -fx 'r<0.5' -format '%[fx:round(mean*w*h)]' info:
}
# The room right of a stem-up note head at x with the note's offset: where its dot goes.
dot_ink() { ink $(($1 + 8)) $((35 + $2 + 14)) 6 10; }
# A fresh screenshot of the running program shows ink there that compares with
# `test` as asked: x offset operator value.
dot_ink_is() {
  kill -0 "$app_pid" 2>/dev/null || fail "the program has ended"
  screenshot
  test "$(dot_ink "$1" "$2")" "$3" "$4"
}
note() { printf '91 %s 50|81 %s 00' "$1" "$1"; }

# 1. C4 typed at x 40 (offset 12), plain; its Note Off follows the drawing.
type_keys c
wait_for_messages 2
screenshot
plain=$(dot_ink 40 12)

# 2. Selected with Left and dotted with ".": the dot appears.
type_keys Left period
wait_until 5 dot_ink_is 40 12 -gt "$plain" || fail "no dot beside the selected note"
# "+" and Ctrl+3 change the selected note too; they enter no note (the log is
# checked after the next note below).
type_keys plus ctrl+3

# 3. Three undos take the triplet, the tie and the dot back.
type_keys ctrl+z ctrl+z ctrl+z
wait_until 5 dot_ink_is 40 12 -eq "$plain" || fail "the dot is still there after undoing"

# 4. Without a selection the "Punto" button dots the next note typed: D4 at x 58
#    (offset 9).
type_keys Escape
screenshot
empty=$(dot_ink 58 9)
click 195 308
type_keys d
wait_for_messages 4
wait_until 5 dot_ink_is 58 9 -gt "$empty" || fail "the note typed after \"Punto\" has no dot"
[ "$(midi_messages)" = "$(note 3C)|$(note 3E)" ] || fail "MIDI log: $(midi_messages)"

# 5. Ctrl+Q with unsaved work: one question, answered "Non salvare".
type_keys ctrl+q
answer n
expect_app_exit
echo "PASS: e2e rhythm test"

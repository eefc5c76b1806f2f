#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An ABC file of two tunes opened in a real window under Xvfb: the program asks
# which tune with its list ("Scegli il brano"), the second is picked with the
# keyboard, and the score saved from the window is that tune.
#
#   run_e2e_abc.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_abc.sh PENTARA_EXECUTABLE}
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e_abc

printf 'X:4\nT:Primo\nM:4/4\nL:1/4\nK:C\nC D E F|\n\nX:9\nT:Secondo\nM:3/4\nL:1/4\nK:G\nG A B|\n' >"$work/tunes.abc"

tune_list_open() {
  list=$(xdotool search --onlyvisible --name '^Scegli il brano$' 2>/dev/null | head -n 1)
  [ -n "$list" ]
}
# The list comes before the main window is shown, so start_app's wait is done here.
rm -f "$work/layout.txt"
PENTARA_LAYOUT_FILE="$work/layout.txt" "$exe" --midi-out "log:$work/midi.log" "$work/tunes.abc" >"$work/out.txt" 2>&1 &
app_pid=$!
list=
wait_until 20 tune_list_open || fail "no tune list: $(cat "$work/out.txt")"
xdotool windowfocus --sync "$list" 2>/dev/null
sleep 0.5
xdotool key Down Return
wait_until 20 window_shown
[ -s "$work/layout.txt" ] || fail "the window was not shown after the tune was picked"
window=$(xdotool search --onlyvisible --name 'Pentara$' | head -n 1)
[ -n "$window" ] || fail "no window named Pentara"
read -r client_x client_y <"$work/layout.txt"

# The imported score is unnamed: Save asks for a name.
menu_item Save
dialog=$(other_window) || fail "no save dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null
sleep 0.3
xdotool type --delay 5 "$work/picked.tvm"
xdotool key Return
wait_until 10 test -s "$work/picked.tvm"
[ -s "$work/picked.tvm" ] || fail "the score was not saved from the window"
grep -q "title=Secondo" "$work/picked.tvm" || fail "the saved score is not tune X:9: $(cat -A "$work/picked.tvm")"
[ "$(grep -c '\*' "$work/picked.tvm")" = 3 ] || fail "the saved score does not hold the three notes of X:9: $(cat -A "$work/picked.tvm")"

menu_item Exit
expect_app_exit
echo "PASS: e2e ABC tune list test"

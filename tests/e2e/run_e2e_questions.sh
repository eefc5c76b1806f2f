#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's questions in a real X window under Xvfb:
#  1. Save As (Ctrl+Shift+S) onto an existing file asks before replacing it:
#     No keeps the file as it was and returns to the dialog, Yes replaces it;
#  2. quitting with nothing unsaved asks nothing;
#  3. quitting with unsaved notes, answered "Annulla", keeps the window and writes
#     no file; "Non salvare" then ends the program.
#
#   run_e2e_questions.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_questions.sh PENTARA_EXECUTABLE}
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e-questions

title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
score_files() { find "$work" -maxdepth 1 -name '*.tvm' -printf '%f %s\n' | sort; }

# 1. Save As onto an existing file.
start_app
type_keys c d e
wait_until 8 log_holds "$work/midi.log" 6 '' || fail "the typed notes did not sound"
printf 'old score\r\n' >"$work/existing.tvm"
type_keys ctrl+shift+s
dialog=$(other_window) || fail "no Save As dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null
sleep 0.3
xdotool type --delay 5 "$work/existing.tvm"
xdotool key Return
answer n
[ "$(cat "$work/existing.tvm")" = "$(printf 'old score\r\n')" ] || fail "No replaced the file"
# No returns to the dialog, with the name still chosen; Yes replaces the file.
dialog=$(other_window) || fail "No did not return to the dialog"
xdotool windowfocus --sync "$dialog" key Return
answer s
wait_until 5 grep -q '\*' "$work/existing.tvm" || fail "Yes did not replace the file: $(cat "$work/existing.tvm")"
[ "$(tr -d '\r' <"$work/existing.tvm" | grep -c '\*')" = 3 ] || fail "saved score: $(cat -A "$work/existing.tvm")"
wait_until 5 title_is "existing.tvm - Pentara" || fail "title after Save As: $(xdotool getwindowname "$window")"
echo "ok: Save As onto an existing file asks; No keeps it, Yes replaces it"

# 2. Everything saved: Ctrl+Q ends the program without a question.
type_keys ctrl+q
expect_app_exit
echo "ok: quitting with nothing unsaved asks nothing"

# 3. Unsaved notes: Annulla keeps the window and writes nothing.
before=$(score_files)
start_app
type_keys g a
wait_until 8 log_holds "$work/midi.log" 4 '' || fail "the typed notes did not sound"
type_keys ctrl+q
answer a
app_ended && fail "Annulla ended the program"
xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -qx "$window" || fail "Annulla closed the window"
[ "$(score_files)" = "$before" ] || fail "Annulla wrote a file: $(score_files)"
type_keys ctrl+q
answer n
expect_app_exit
[ "$(score_files)" = "$before" ] || fail "Non salvare wrote a file: $(score_files)"
echo "ok: quitting with unsaved notes, Annulla keeps the window and writes nothing"
echo "PASS: e2e questions test"

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check of a score of two pages in the real window: starts a private
# Xvfb display, opens a 500-note score given on the command line, then checks on
# screenshots the page shown at the top, after Page Down (page 2, whose first
# staff holds notes 445 on) and at the end of the scroll range (the foot of page
# 2 with its number, nothing below it), and closes through File > Exit.
#
#   run_e2e_pages.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_pages.sh PENTARA_EXECUTABLE}
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e-pages

# 500 quarter notes of key 8 (no sharp): 444 fill page 1, 445..481 the first
# staff of page 2 and 482..500 part of its second.
for _ in $(seq 500); do printf '8*2*0*12*15*2\r\n'; done >"$work/long.tvm"

start_app "$work/long.tvm"

# Dark pixels in a rectangle of the frame (frame coordinates).
dark_in_frame() {  # x y w h
  dark_pixels "$3" "$4" $((client_x + PAGE_X + $1)) $((client_y + PAGE_Y + $2))
}
# Takes screenshots until the command succeeds on one (the window repaints in its
# own time), at most 5 s.
shows() {  # command...: on a fresh screenshot
  screenshot
  "$@"
}
await() { wait_until 5 shows "$@"; }
# The first staff line of a page at frame row 38: the view at a page's top.
at_page_top() { [ "$(dark_in_frame 400 38 100 1)" -eq 100 ] && [ "$(dark_in_frame 400 37 100 1)" -eq 0 ]; }
# The digit 2 after "Pag." at frame rows 95..101: the end of page 2's range.
at_range_end() { [ "$(dark_in_frame 360 101 5 1)" -eq 5 ] && [ "$(dark_in_frame 360 95 5 1)" -eq 3 ]; }
# Glyphs at the start of a band: more dark pixels than its five staff lines give
# (5 rows of 40 px in the 40 x 80 area from 10 rows above the band top).
has_glyphs() {  # band top (frame row)
  local at
  at=$(dark_in_frame 36 "$(($1 - 10))" 40 80)
  [ "$at" -ge 230 ]
}

# 1. After opening, the top of page 1: notes on its first three staves.
await at_page_top || fail "the top of page 1 is not shown"
has_glyphs 35 || fail "page 1: no notes on the first staff"
has_glyphs 179 || fail "page 1: no notes on the third staff"

# 2. Page Down: the top of page 2 (scroll 950), notes on its first two staves
#    only. The second ends after 19 notes, at x 364.
type_keys Next
await eval 'at_page_top && ! has_glyphs 179' || fail "Page Down did not show the top of page 2"
has_glyphs 35 || fail "page 2: no notes on its first staff (events 445 on)"
has_glyphs 107 || fail "page 2: no notes on its second staff"
has_glyphs 179 && fail "page 2: notes on its third staff, which is empty"
line=$(dark_in_frame 400 38 100 1)
[ "$line" -eq 100 ] || fail "page 2: the first staff line is not at frame row 38 ($line of 100 dark)"

# 3. Page Down again: the end of the range (950 + 830), the foot of page 2 with
#    "Pag." and the digit 2 at frame rows 95..101, paper below the last page.
type_keys Next
await at_range_end || fail "Page Down did not reach the end of the range"
two_bottom=$(dark_in_frame 360 101 5 1)
[ "$two_bottom" -eq 5 ] || fail "no page number 2 at the foot of page 2 ($two_bottom of 5)"
two_top=$(dark_in_frame 360 95 5 1)
[ "$two_top" -eq 3 ] || fail "the page number is not a 2 ($two_top of 3 in its top row)"
below=$(dark_in_frame 2 140 720 100)
[ "$below" -eq 0 ] || fail "something shown below the last page ($below dark pixels)"
type_keys Next  # already at the end: the view stays
sleep 0.5
screenshot
at_range_end || fail "Page Down went past the end of the range"

# 4. File > Exit: nothing to save, so nothing is asked.
menu_item Exit
expect_app_exit
echo "PASS: e2e pages test"

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check of the zoom in a real X window: on a private 1920 x 1080 Xvfb
# display, with private settings, runs pentara
#  1. at --zoom 200: the page's staff lines 12 px apart on screen, every page
#     pixel a 2 x 2 block, clicks on keys' zoomed places entering those keys
#     (MIDI log), Ctrl+0 back to 100 %;
#  2. again without --zoom: the choice made with Ctrl+0 was kept;
#  3. with fresh settings (fitting on): after each resize of the window the whole
#     layout is inside it, at the largest step that fits.
#
#   run_e2e_zoom.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e_zoom.sh PENTARA_EXECUTABLE}
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools compare
# The runs start without settings: the first with --zoom only, the third with
# fitting on; the choice made in the first is kept for the second.
x_session_start e2e-zoom --screen 1920x1080x24 --fresh-settings
export HOME="$work/home"  # nor anything in the home folder
mkdir -p "$HOME"

stop_app() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=
  # The program keeps a score it was ended with in its recovery file and would
  # offer it at the next start; these runs begin afresh.
  rm -rf "${XDG_DATA_HOME:?}/pentara"
}

pct=100
z() { echo $(((2 * $1 * pct + 100) / 200)); }  # a logical length at the zoom
sx() { echo $((client_x + $(z "$1"))); }        # screen x of a logical client x
sy() { echo $((client_y + $(z "$1"))); }
colour_at() {  # screen x y: "R,G,B"
  convert "$shot" -format "%[fx:round(255*p{$1,$2}.r)],%[fx:round(255*p{$1,$2}.g)],%[fx:round(255*p{$1,$2}.b)]" info:
}
spread() {  # w h x y: 0 when the screen rect is one colour
  convert "$shot" -crop "$1x$2+$3+$4" +repage -colorspace Gray -format '%[fx:round(1000*(maxima-minima))]' info:
}
# Waits until the layout is drawn at zoom $1: the white key Picture4 (x 640)
# shows white at the middle of its lower half.
zoomed_key_white() {
  screenshot
  [ "$(colour_at "$(sx 652)" "$(sy 470)")" = "255,255,255" ]
}
wait_for_zoom() {
  pct=$1
  wait_until 6 zoomed_key_white || fail "the layout is not shown at $1 %"
}

# 1. --zoom 200, in a window as large as the screen.
start_app --zoom 200
xdotool windowsize "$window" 1920 1080
wait_for_zoom 200
start_without_metre  # the notes at logical x 40 and 58, after no time signature
# The page frame Pic1 at (24, 16), 729 x 257, with a border of one logical pixel.
frame_x=$(sx 24) frame_y=$(sy 16)
inner_x=$((frame_x + 2)) inner_y=$((frame_y + 2)) inner_w=$((727 * 2)) inner_h=$((255 * 2))
convert "$shot" -crop "${inner_w}x${inner_h}+$inner_x+$inner_y" +repage "$work/page.png"
convert "$work/page.png" -sample 50% -sample 200% "$work/blocks.png"
differ=$(compare -metric AE "$work/page.png" "$work/blocks.png" null: 2>&1)
[ "$differ" = "0" ] || fail "page pixels are not 2 x 2 blocks ($differ screen pixels differ)"
# Staff lines in a column of the page away from the clef: runs of dark rows.
runs=$(convert "$work/page.png" -crop "1x$inner_h+800+0" +repage -colorspace Gray -threshold 50% txt:- |
  awk -F'[,:]' '/black|#000000/ { y = $2 + 0; if (y == last + 1) len++; else { if (len) print start, len; start = y; len = 1 } last = y }
                END { if (len) print start, len }')
[ "$(echo "$runs" | grep -c .)" -ge 5 ] || fail "fewer than five staff lines in view: $runs"
echo "$runs" | awk '$2 != 2 { bad = 1 } END { exit bad }' || fail "staff lines are not 2 px thick: $runs"
gaps=$(echo "$runs" | awk 'NR > 1 { printf "%d ", $1 - prev } { prev = $1 }')
case " $gaps" in *" 12 12 12 12 "*) ;; *) fail "no staff with lines 12 px apart (gaps $gaps)";; esac

# Clicks on zoomed keys: key 8 (Picture13, x 256, lower half) and the black key 2
# (Picture8, x 176), which lies in front of the white keys.
wait_for_log() {  # grep pattern
  wait_until 5 log_holds "$work/midi.log" 1 "$1" || fail "no '$1' in the MIDI log"
}
click_at "$(sx 268)" "$(sy 470)"
wait_for_log ' 91 3C 50$'
wait_for_log ' 81 3C 00$'
click_at "$(sx 184)" "$(sy 410)"
wait_for_log ' 91 36 50$'
wait_for_log ' 81 36 00$'
got=$(midi_messages)
[ "$got" = "91 3C 50|81 3C 00|91 36 50|81 36 00" ] || fail "MIDI log: $got"
# The two notes on the page, at logical x 40 and (sharp first) 58 of the first
# staff, shown with the page scrolled up by 15 px.
sleep 0.3
screenshot
band() { dark_pixels 24 140 "$((frame_x + 2 * $1))" "$((frame_y + 2 * (25 - 15)))"; }
empty=$(band 400)
for x in 40 58; do
  n=$(band "$x")
  [ "$n" -ge $((empty + 60)) ] || fail "no glyph at page x $x ($n dark pixels, $empty in an empty band)"
done

# Ctrl+0: back to 100 %, a choice that is kept.
type_keys ctrl+0
wait_for_zoom 100
stop_app

# 2. Without --zoom the kept choice holds: 100 %, fitting off, in a large window.
start_app
xdotool windowsize "$window" 1920 1080
sleep 0.5
wait_for_zoom 100
grep -q 'fit=false' "$XDG_CONFIG_HOME/pentara/pentara.conf" || fail "the choice was not kept"
stop_app

# 3. Fresh settings: fitting is on and follows the window. The whole layout
#    (792 x 521 logical) is inside the window: the rightmost control (the scroll
#    bar) and the lowest (the key names) are drawn, and nothing lies beyond it.
rm -rf "${XDG_CONFIG_HOME:?}/pentara"
start_app
for size_pct in 1000x700:125 700x450:75 640x400:50 1920x1080:200 1280x800:125; do
  size=${size_pct%%:*} want=${size_pct##*:}
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  wait_for_zoom "$want"
  sleep 0.2
  screenshot
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$(colour_at "$(sx 172)" "$(sy 470)")" = "255,255,192" ] || fail "$size: the yellow key Picture6 is not at $want %"
  [ "$(spread "$(z 17)" "$(z 200)" "$(sx 760)" "$(sy 40)")" -gt 0 ] || fail "$size: no scroll bar at $want %"
  [ "$(dark_pixels "$(z 505)" "$(z 17)" "$(sx 160)" "$(sy 496)")" -gt 0 ] || fail "$size: no key names at $want %"
  right=$((client_x + $(z 792))) bottom=$((client_y + $(z 521)))
  [ $((X + WIDTH)) -ge "$right" ] && [ $((Y + HEIGHT)) -ge "$bottom" ] || fail "$size: the layout is larger than the window"
  [ $((X + WIDTH)) -gt "$right" ] &&
    { [ "$(spread $((X + WIDTH - right)) $((bottom - client_y)) "$right" "$client_y")" -eq 0 ] ||
      fail "$size: something drawn right of the layout"; }
  [ $((Y + HEIGHT)) -gt "$bottom" ] &&
    { [ "$(spread "$WIDTH" $((Y + HEIGHT - bottom)) "$X" "$bottom")" -eq 0 ] ||
      fail "$size: something drawn below the layout"; }
done
stop_app
echo "PASS: e2e zoom test"

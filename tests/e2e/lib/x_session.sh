# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The machinery of the window tests, sourced by the run_e2e*.sh scripts: a private
# Xvfb display, private settings and data folders, the program started with its
# MIDI output going to a log, clicks and keys through the X server, answers to
# question boxes, and fail() with the last screenshot and the logs.
#
#   exe=${1:?usage: ...}
#   . "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
#   x_require_tools [TOOL...]      # exits 77 without Xvfb, 1 without a tool
#   x_session_start NAME [--screen WxHxD] [--fresh-settings]
#   start_app [ARGUMENTS...]
#   start_without_metre            # the score of the window without its 4/4
#
# Files of a run are in $work: shot.png (the last screenshot), midi.log, out.txt
# (the program's output), layout.txt (the client area's place on the screen).
# keep_work=1 keeps $work after the run.

# Exits 77 (skipped) without Xvfb, 1 without xdotool, ImageMagick's import and
# convert, xdpyinfo or another tool named.
x_require_tools() {
  local tool
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  for tool in xdotool import convert xdpyinfo "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed"; exit 1; }
  done
}

# shellcheck source=wait.sh
. "${BASH_SOURCE[0]%/*}/wait.sh"

x_test_name=e2e
work=
shot=
xvfb_pid=
app_pid=
window=
client_x=0 client_y=0
# shellcheck disable=SC2034  # for the scripts that source this file
PAGE_X=24 PAGE_Y=16  # the page frame in the client area, at 100 %

# Succeeds once Xvfb accepts clients (display set) or has ended (display empty).
x_display_ready() {
  display=$(tr -dc '0-9' <"$work/display.txt" 2>/dev/null)
  [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && return 0
  display=
  ! kill -0 "$xvfb_pid" 2>/dev/null
}
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
window_shown() { [ -s "$work/layout.txt" ] || app_ended; }
# The program's question box over the main window, into box.
question_box_open() {
  box=$(xdotool search --onlyvisible --name '^Pentara$' | grep -vx "$window" | head -n 1)
  [ -n "$box" ]
}
window_closed() { ! xdotool search --onlyvisible --name '^Pentara$' | grep -qx "$1"; }
# A window of the program other than the main window, into other.
other_window_open() {
  other=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$window" | head -n 1)
  [ -n "$other" ]
}

x_cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$app_pid" ] && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  [ -n "$work" ] || return 0
  if [ "${keep_work:-0}" = 1 ]; then echo "files kept in $work"; else rm -rf "$work"; fi
}

# Ends the test: the message, the last screenshot (copied next to the work
# folder's parent, so that it outlives the run), the MIDI log and the program's output.
fail() {
  local copy="${TMPDIR:-/tmp}/pentara-$x_test_name-failed.png"
  echo "FAIL: $*"
  if [ -n "$shot" ] && [ -f "$shot" ]; then
    cp "$shot" "$copy" && echo "screenshot: $copy"
  elif [ -n "${DISPLAY:-}" ] && import -window root "$copy" 2>/dev/null; then
    echo "screenshot (taken at the failure): $copy"
  fi
  echo "--- MIDI log"; cat "$work/midi.log" 2>/dev/null
  echo "--- program output"; cat "$work/out.txt" 2>/dev/null
  exit 1
}

# The work folder, settings and data of this run only, and a display of its own.
#   NAME              names the screenshot kept on a failure
#   --screen WxHxD    the screen (1280x800x24 unless given)
#   --fresh-settings  no settings file: the program starts with its defaults
#                     (otherwise one pins the zoom at 100 % and fitting off, where
#                     the tests' coordinates are)
x_session_start() {
  local screen=1280x800x24 settings=pinned display=
  x_test_name=$1; shift
  while [ $# -gt 0 ]; do
    case $1 in
      --screen) screen=$2; shift 2 ;;
      --fresh-settings) settings=fresh; shift ;;
      *) echo "FAIL: x_session_start: unknown option $1"; exit 1 ;;
    esac
  done
  work=$(mktemp -d)
  shot="$work/shot.png"
  trap x_cleanup EXIT

  # Settings and a recovery file of other runs stay out (a recovery file would be
  # offered at start-up), whatever HOME is.
  export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$XDG_CONFIG_HOME/pentara" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  [ "$settings" = pinned ] &&
    printf '[view]\nfit=false\nzoom=100\n' >"$XDG_CONFIG_HOME/pentara/pentara.conf"

  # Xvfb picks a free display number itself and writes it once it accepts
  # clients, so that runs side by side never share a display.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display.txt" >"$work/xvfb.txt" 2>&1 &
  xvfb_pid=$!
  wait_until 30 x_display_ready || display=
  [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
  export DISPLAY=":$display"
  unset QT_QPA_PLATFORM
  # A key held down by a slow machine must not repeat.
  command -v xset >/dev/null 2>&1 && xset r off
  return 0
}

# Starts pentara with its MIDI output going to $work/midi.log and waits until its
# window is shown; sets app_pid, window, client_x and client_y.
start_app() {  # arguments for pentara
  : "${exe:?the sourcing script sets exe to the program}"
  rm -f "$work/layout.txt"
  PENTARA_LAYOUT_FILE="$work/layout.txt" "$exe" --midi-out "log:$work/midi.log" "$@" >"$work/out.txt" 2>&1 &
  app_pid=$!
  wait_until 20 window_shown
  [ -s "$work/layout.txt" ] || fail "the window was not shown"
  # At the start the main window is the program's only one; its title ends with
  # the program's name (after the score's name when one was opened).
  window=$(xdotool search --onlyvisible --name 'Pentara$' | head -n 1)
  [ -n "$window" ] || fail "no window named Pentara"
  read -r client_x client_y <"$work/layout.txt"
}

# Waits until the program has ended by itself, with status 0.
expect_app_exit() {
  local status=
  wait_until 10 app_ended || fail "the program did not end after the close was confirmed"
  wait "$app_pid"
  status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "exit status $status"
}

click() {  # at client-area coordinates
  xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1
}
click_at() {  # at screen coordinates
  xdotool mousemove --sync "$1" "$2" click 1
}
type_keys() {  # keys typed into the main window
  xdotool windowfocus --sync "$window" key --delay 50 "$@"
}
# File menu item: "New", "Open" and "Save" from the top, "Exit" the last.
menu_item() {
  click 20 -10     # "File" in the menu bar, just above the client area
  sleep 0.3
  case $1 in
    New) xdotool key Down Return ;;
    Open) xdotool key Down Down Return ;;
    Save) xdotool key Down Down Down Return ;;
    Exit) xdotool key Up Return ;;
  esac
}

# Takes the metre off the score with Partitura > "Metro...": "Nessuno", the first
# of the list, and OK. The window starts with a new score, in 4/4; a test of the
# page of a score without a metre (no time signature and no bar lines, the first
# glyph at x 40 and each next one 18 px on) begins with this. The program makes
# the change before it takes the next input, so the closed dialog is the state
# to wait for.
metre_dialog_open() {
  dialog=$(xdotool search --onlyvisible --name '^Metro$' 2>/dev/null | head -n 1)
  [ -n "$dialog" ]
}
metre_dialog_closed() { ! xdotool search --onlyvisible --name '^Metro$' 2>/dev/null | grep -qx "$dialog"; }
start_without_metre() {
  dialog=
  click 20 -10  # "File" in the menu bar, just above the client area
  wait_until 5 other_window_open || fail "the File menu did not open"
  xdotool key Right Right Return  # "Partitura", its first item "Metro..."
  wait_until 5 metre_dialog_open || fail "no metre dialog"
  xdotool windowfocus --sync "$dialog" key Home Return
  wait_until 5 metre_dialog_closed || fail "the metre dialog did not close"
}

# Presses a key in the message box that is open over the window and waits until
# the box has closed. Qt's buttons speak Italian: "&Sì" and "&No", so the keys
# are s and n; the save question's are s, n and a ("Salva", "Non salvare",
# "Annulla").
answer() {
  box=
  wait_until 5 question_box_open || fail "no question box"
  xdotool windowfocus --sync "$box" key "$1"
  wait_until 5 window_closed "$box" || fail "the question box did not close"
}
# Waits for a window of the program other than the main window and prints it.
other_window() {
  other=
  wait_until 5 other_window_open || return 1
  echo "$other"
}

screenshot() {  # the whole screen into $shot
  import -window root "$shot" || fail "no screenshot"
}
dark_pixels() {  # w h x y: dark pixels in a rectangle of the screen on $shot
  convert "$shot" -crop "$1x$2+$3+$4" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}
midi_messages() {  # the messages of the log without their times, '|'-separated
  cut -d' ' -f2- "$work/midi.log" 2>/dev/null | paste -sd'|'
}

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check of the editor in a real X window: starts a private Xvfb
# display, runs pentara with its MIDI output going to a log, clicks piano keys, a
# selector and buttons with xdotool (as a user would, through the X server),
# then checks the page on a screenshot and the messages in the log, and closes
# the program through File > Exit and its questions. Also: the colours of the keys
# and selector boxes, entries clicked at a playing pace (taken in click order),
# and the page of a score saved from the window against --export-page.
#
#   run_e2e.sh PENTARA_EXECUTABLE
#
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
set -u

exe=${1:?usage: run_e2e.sh PENTARA_EXECUTABLE}
# shellcheck source=lib/x_session.sh
. "${BASH_SOURCE[0]%/*}/lib/x_session.sh"
x_require_tools
x_session_start e2e
start_app

key_x() {  # centre of a white key's lower half, by the key's left edge
  echo $(($1 + 12))
}
KEY_Y=470  # lower half of the white keys (392 + 97), below the black keys
NOTE_ON=' 91 .. [1-7][0-9A-F]$' NOTE_OFF=' 81 .. 00$'
note_offs() { log_count "$work/midi.log" "$NOTE_OFF"; }
wait_for_note_offs() {  # waits until the log holds $1 Note Offs
  wait_until 8 log_holds "$work/midi.log" "$1" "$NOTE_OFF" || fail "expected $1 Note Offs in the log"
}

pixel() {  # hex colour (RRGGBB) of a client-area pixel on the screenshot
  convert "$shot" -format "%[hex:p{$((client_x + $1)),$((client_y + $2))}]" info: 2>/dev/null | cut -c1-6
}

# 0. Colours as the window is built, from the key table (src/window/PianoLayout.h):
#    yellow FFFFC0, white FFFFFF, black keys the window-frame colour (000000 on
#    the standard theme), "window" the colour of documents (QPalette::Base: white
#    on the standard theme; the grey EFEFEF would be the dialog colour). The
#    selector boxes are "window" coloured, the quarter values red.
KEY_TABLE="160:Y 176:F 184:Y 200:F 208:Y 224:F 232:Y 256:W 272:F 280:W 296:F 304:W 328:W 344:F
352:W 368:F 376:W 392:F 400:W 424:Y 440:F 448:Y 464:F 472:Y 496:Y 512:F 520:Y 536:F 544:Y 560:F
568:Y 592:W 608:F 616:H 632:F 640:H"
WINDOW_COLOR=FFFFFF
colour_errors() {
  local errors="" entry x kind want got i
  for entry in $KEY_TABLE; do
    x=${entry%%:*} kind=${entry##*:}
    case $kind in
      Y) want=FFFFC0 ;; W) want=$WINDOW_COLOR ;; H) want=FFFFFF ;; F) want=000000 ;;
    esac
    # black keys in their upper part, white keys below the black ones
    if [ "$kind" = F ]; then got=$(pixel $((x + 8)) 420); else got=$(pixel $((x + 12)) 480); fi
    [ "$got" = "$want" ] || errors="$errors key@$x=$got(want $want)"
  done
  for i in 0 1 2 3 4; do
    x=$((32 + 24 * i)); want=$WINDOW_COLOR; [ $i -eq 2 ] && want=FF0000
    got=$(pixel $((x + 8)) 298); [ "$got" = "$want" ] || errors="$errors Picture46($i)=$got(want $want)"
    got=$(pixel $((x + 5)) 362); [ "$got" = "$want" ] || errors="$errors Picture37($i)=$got(want $want)"
  done
  echo "$errors"
}
colours_right() {
  errors=x
  import -window root "$shot" 2>/dev/null && errors=$(colour_errors)
  [ -z "$errors" ]
}
wait_until 5 colours_right || fail "colours of keys and selector boxes:$errors"
# Dark pixels in a rectangle of the page (page coordinates; the first staff's
# band is shown with the page scrolled up by 15 px, as the scroll-follow puts it).
SCROLL=15
dark_on_page() {  # x y w h
  dark_pixels "$3" "$4" $((client_x + PAGE_X + $1)) $((client_y + PAGE_Y + $2 - SCROLL))
}

# 0b. The window starts with a new score: its 4/4 stands after the clef of the
#     first staff (page x 24..31; the page is not scrolled yet). What follows is
#     entered into a score without a metre, taken off with the metre dialog.
time_signature_ink() {  # dark pixels where the time signature stands, beyond those of an empty band
  local at empty
  screenshot
  at=$(dark_pixels 10 30 $((client_x + PAGE_X + 24)) $((client_y + PAGE_Y + 36)))
  empty=$(dark_pixels 10 30 $((client_x + PAGE_X + 400)) $((client_y + PAGE_Y + 36)))
  echo $((at - empty))
}
no_time_signature() { [ "$(time_signature_ink)" -eq 0 ]; }
ink=$(time_signature_ink)
[ "$ink" -ge 10 ] || fail "no time signature on the page the window starts with ($ink dark pixels beyond an empty band)"
start_without_metre
wait_until 5 no_time_signature || fail "the time signature is still shown without a metre"

# 1. Key 8 (Picture13, x 256): a quarter note at x 40 of the first staff.
click "$(key_x 256)" $KEY_Y
wait_for_note_offs 1
# 2. The whole-rest selector Picture37(4) and "Inserisci Pausa" (Command6): a
#    whole rest at x 58.
click 134 374
click 76 420
# 3. The whole-note selector Picture46(4), then key 10 (Picture14, x 280). While
#    its note sounds keys 12 (Picture16, x 304) and 13 (Picture18, x 328) are
#    clicked: each is entered at once, in the order they were made, and cuts the
#    sound of the one before: 10, 12, 13.
click 136 312
click "$(key_x 280)" $KEY_Y
wait_until 2 log_holds "$work/midi.log" 2 "$NOTE_ON"
sleep 0.2
click "$(key_x 304)" $KEY_Y
click "$(key_x 328)" $KEY_Y
wait_for_note_offs 4
sleep 0.3

# 4. "Ascolta" (Command3), and "Stop" (Command5) clicked during the whole rest
#    that follows the first note: the next note never sounds.
click 544 308
wait_for_note_offs 5
sleep 0.3
click 616 308
sleep 2.5
played=$(grep -c '' "$work/midi.log")

# 5. The messages, in order: the four entered notes, then the one played.
# The entered notes and the played one all sound at the score's velocity (mezzo forte, 50).
expected="91 3C 50|81 3C 00|91 3E 50|81 3E 00|91 40 50|81 40 00|91 41 50|81 41 00|91 3C 50|81 3C 00"
got=$(midi_messages)
[ "$got" = "$expected" ] || fail "MIDI log: expected $expected, got $got"

# 6. The page on the screen: glyphs at x 40 (note), 58 (rest), 76, 94 and 112
#    (notes) of the first staff, nothing after them. Staff lines count alike in
#    every column band, so each band is compared with an empty one.
screenshot
line=$(dark_on_page 300 38 100 1)
[ "$line" -eq 100 ] || fail "the first staff line is not where the layout puts it ($line of 100 dark)"
empty=$(dark_on_page 400 25 12 70)
for x in 40 58 76 94 112; do
  n=$(dark_on_page "$x" 25 12 70)
  [ "$n" -ge $((empty + 15)) ] || fail "no glyph at x $x ($n dark pixels, $empty in an empty band)"
done
n=$(dark_on_page 132 25 12 70)
[ "$n" -eq "$empty" ] || fail "something drawn after the rest ($n dark pixels, $empty expected)"

log_since() {  # the messages after line $1 of the log, '|'-separated
  tail -n +$(($1 + 1)) "$work/midi.log" | cut -d' ' -f2- | paste -sd'|'
}
glyphs_at() {  # glyphs at the x positions given, nothing at the last one
  local empty n x last=${*: -1}
  screenshot
  empty=$(dark_on_page 400 25 12 70)
  for x in "$@"; do
    n=$(dark_on_page "$x" 25 12 70)
    if [ "$x" = "$last" ]; then
      [ "$n" -eq "$empty" ] || { echo "something drawn at x $x ($n dark pixels, $empty expected)"; return 1; }
    else
      [ "$n" -ge $((empty + 15)) ] || { echo "no glyph at x $x ($n dark pixels, $empty in an empty band)"; return 1; }
    fi
  done
}
WHOLE_X=136 HALF_X=112 SELECTOR_Y=312
DELETE_X=436 DELETE_Y=308 REST_X=76 REST_Y=420

# 7. File > New ("Vuoi Salvare?" No). Four whole notes clicked 300 ms apart
#    (keys 8, 10, 12, 13), the half-note selector and three quick half notes
#    (keys 15, 17, 19), "Inserisci Pausa" and "Cancella nota": all clicked while
#    the first notes still sound. They come in click order, each note's sound cut
#    by the next one, and the deletion takes the rest again.
menu_item New
answer n
sleep 0.3
mark=$(grep -c '' "$work/midi.log"); offs=$(note_offs)
click $WHOLE_X $SELECTOR_Y
for x in 256 280 304 328; do click "$(key_x $x)" $KEY_Y; sleep 0.3; done
click $HALF_X $SELECTOR_Y
for x in 352 376 400; do click "$(key_x $x)" $KEY_Y; done
click $REST_X $REST_Y
click $DELETE_X $DELETE_Y
wait_until 15 log_holds "$work/midi.log" $((offs + 7)) "$NOTE_OFF"
# The rest and the deletion, which sound nothing, follow the last Note Off at
# once: the page shows when they are done.
wait_until 5 glyphs_at 52 78 104 130 156 174 200 218 >/dev/null
expected="91 3C 50|81 3C 00|91 3E 50|81 3E 00|91 40 50|81 40 00|91 41 50|81 41 00|91 43 50|81 43 00|91 45 50|81 45 00|91 47 50|81 47 00"
got=$(log_since "$mark")
[ "$got" = "$expected" ] || fail "notes at a playing pace: expected $expected, got $got"
# Each note sounds until the next one starts, at most its value (whole notes
# 1280 ms, half notes 640 ms); the last one sounds its whole value.
times=$(tail -n +$((mark + 1)) "$work/midi.log" | cut -d' ' -f1 | paste -sd' ')
# shellcheck disable=SC2086  # one positional parameter per time
set -- $times
i=0; prev_off=
while [ $# -ge 2 ]; do
  on=$1 off=$2; shift 2
  want=1280; [ $i -ge 4 ] && want=640
  [ $((off - on)) -le $((want + 5)) ] || fail "note $((i + 1)) sounded $((off - on)) ms, longer than $want (log times: $times)"
  [ $# -ge 2 ] || [ $((off - on)) -ge $((want - 5)) ] || fail "the last note sounded $((off - on)) ms, expected $want ($times)"
  [ -z "$prev_off" ] || [ "$on" -ge "$prev_off" ] || fail "note $((i + 1)) started before the one before ended ($times)"
  prev_off=$off; i=$((i + 1))
done
# A new score is in 4/4: the glyphs follow its time signature, and a bar line
# after each whole note and after the second half note.
why=$(glyphs_at 52 78 104 130 156 174 200 218) || fail "page after the notes at a playing pace: $why"

# 8. File > New, the whole-note selector, key 2 (F#3, a black key: a whole note
#    with a sharp). While it sounds, "Cancella nota" and then key 5 (A3). The
#    deletion takes the sharp note, and key 5 follows in its place.
menu_item New
answer n
sleep 0.3
mark=$(grep -c '' "$work/midi.log"); offs=$(note_offs)
click $WHOLE_X $SELECTOR_Y
click $((176 + 8)) 420
log_since_is() { [ "$(log_since "$1")" = "$2" ]; }
wait_until 2 log_since_is "$mark" "91 36 50"
sleep 0.2
click $DELETE_X $DELETE_Y
click "$(key_x 208)" $KEY_Y
wait_until 10 log_holds "$work/midi.log" $((offs + 2)) "$NOTE_OFF"
wait_until 5 glyphs_at 52 78 >/dev/null
got=$(log_since "$mark")
[ "$got" = "91 36 50|81 36 00|91 39 50|81 39 00" ] || fail "deletion during a sharp note: got $got"
why=$(glyphs_at 52 78) || fail "page after the deletion during a sharp note: $why"

# 9. File > Save, typed into the file dialog; the window's page must be the page
#    --export-page draws from the saved score, pixel for pixel (inside the frame's
#    border, the page scrolled by SCROLL).
menu_item Save
dialog=$(other_window) || fail "no save dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null
sleep 0.3
xdotool type --delay 5 "$work/saved.tvm"
xdotool key Return
wait_until 5 test -s "$work/saved.tvm"
[ -s "$work/saved.tvm" ] || fail "the score was not saved from the window"
[ "$(tr -d '\r' <"$work/saved.tvm")" = "$(printf '5*4*0*18*15*4\n#pentara metre=4/4')" ] || fail "saved score: $(cat -A "$work/saved.tvm")"
QT_QPA_PLATFORM=offscreen "$exe" --export-page "$work/saved.tvm" "$work/exported.png" >/dev/null 2>&1 ||
  fail "--export-page of the saved score failed"
screenshot
convert "$shot" -crop "727x255+$((client_x + PAGE_X + 1))+$((client_y + PAGE_Y + 1))" +repage "$work/window-page.png"
convert "$work/exported.png" -crop "727x255+1+$((1 + SCROLL))" +repage "$work/exported-part.png"
differ=$(compare -metric AE "$work/window-page.png" "$work/exported-part.png" null: 2>&1)
[ "$differ" = 0 ] || { keep_work=1; fail "the window's page differs from --export-page in $differ pixels"; }

# 10. File > Exit: the score is saved, so nothing is asked.
played=$(grep -c '' "$work/midi.log")
menu_item Exit
expect_app_exit
[ "$(grep -c '' "$work/midi.log")" -eq "$played" ] || fail "messages sent while closing"
echo "PASS: e2e window test"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The commands that run without a window: page and MIDI export, their errors,
# and the option checks. Usage: run_cli.sh PENTARA_EXECUTABLE
set -u
# shellcheck source=lib/cli.sh
. "${BASH_SOURCE[0]%/*}/lib/cli.sh"
cli_start run_cli.sh "$@"

printf '1*2*0*24*15*2\r\n0*2*0*7*0*2\r\n2*1*1*24*15*1\r\n' > "$work/tune.tvm"
printf '1*2*0*24*15*2\r\n\r\n3*2*0*21*15*2\r\n' > "$work/partial.tvm"

"$exe" --version > "$work/version.txt" 2>&1
check "--version" 0 $?

"$exe" --export-midi "$work/tune.tvm" "$work/tune.mid" 2> "$work/err.txt"
check "--export-midi writes the file" 0 $?
# One quarter note on key 1, a quarter rest, an eighth note on key 2.
expected="4d546864000000060001000300f04d54726b0000001300ff580404021808\
00ff510304e20000ff2f004d54726b0000002600b0077f00ff0308556e7469746c6564\
009035508170903500817090365078903600\
00ff2f004d54726b0000001600b0077f00ff030a3c4e6f205469746c653e00ff2f00"
actual=$(od -An -tx1 -v "$work/tune.mid" | tr -d ' \n')
[ "$actual" = "$expected" ] || problem "MIDI bytes differ: $actual"

"$exe" --export-midi "$work/partial.tvm" "$work/partial.mid" 2> "$work/err.txt"
check "--export-midi refuses a score read only in part" 1 $?
[ -e "$work/partial.mid" ] && problem "partial.mid was written"
grep -q "line 2" "$work/err.txt" || problem "no line number in: $(cat "$work/err.txt")"

"$exe" --export-midi "$work/tune.tvm" "$work/no-such-folder/tune.mid" 2> "$work/err.txt"
check "--export-midi into a missing folder fails" 1 $?
[ -s "$work/err.txt" ] || problem "no message on standard error"

"$exe" --export-midi "$work/missing.tvm" "$work/m.mid" 2> "$work/err.txt"
check "--export-midi of a missing score fails" 1 $?
grep -q "missing.tvm" "$work/err.txt" || problem "message does not name the score"

"$exe" --export-page "$work/tune.tvm" "$work/page.png" 2> "$work/err.txt"
check "--export-page writes the picture" 0 $?
if command -v identify > /dev/null; then
  size=$(identify -format '%wx%h' "$work/page.png" 2>/dev/null)
  [ "$size" = "729x950" ] || problem "page picture is $size"
  # The first note's head (key 1, stem up) lies on rows 80..82 of column 45.
  dark=$(convert "$work/page.png" -crop 8x6+41+78 -format '%[fx:minima.r<0.5?1:0]' info: 2>/dev/null)
  [ "$dark" = "1" ] || problem "no note head at the first note's place"
fi

"$exe" --export-page "$work/missing.tvm" "$work/p2.png" 2> "$work/err.txt"
check "--export-page of a missing score fails" 1 $?
[ -e "$work/p2.png" ] && problem "p2.png was written"

# A folder the user may not write to, holding a file the user may write: neither
# that file nor a new one is written, and the reason is given.
# Run as a user without root: with runuser as nobody when the tests run as root.
ro="$work/readonly"
mkdir "$ro" && printf 'old bytes' > "$ro/tune.mid" && printf 'keep' > "$ro/locked.mid"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v runuser > /dev/null && id nobody > /dev/null 2>&1 &&
     runuser -u nobody -- true 2> /dev/null; then
    as_user=(runuser -u nobody --)
    chown nobody "$ro/tune.mid"
  else
    echo "SKIP: read-only folder checks: running as root and cannot run as nobody (runuser)"
    ro=
  fi
fi
if [ -n "$ro" ]; then
  chmod 755 "$work" && chmod 644 "$work/tune.tvm" "$ro/tune.mid" && chmod 444 "$ro/locked.mid" && chmod 555 "$ro"
  # The file is never opened for writing (a write cut short would destroy it):
  # in a folder that takes no new file, it stays as it was, and the reason is given.
  cp "$ro/tune.mid" "$work/tune-before.mid" 2> /dev/null
  "${as_user[@]}" "$exe" --export-midi "$work/tune.tvm" "$ro/tune.mid" 2> "$work/err.txt"
  check "--export-midi over a writable file in a read-only folder fails" 1 $?
  cmp -s "$ro/tune.mid" "$work/tune-before.mid" || problem "the old file was changed"
  grep -q "Permission denied" "$work/err.txt" || problem "no reason in: $(cat "$work/err.txt")"
  "${as_user[@]}" "$exe" --export-midi "$work/tune.tvm" "$ro/new.mid" 2> "$work/err.txt"
  check "--export-midi of a new file in a read-only folder fails" 1 $?
  grep -q "new.mid" "$work/err.txt" && grep -q "Permission denied" "$work/err.txt" ||
    problem "no file name and reason in: $(cat "$work/err.txt")"
  "${as_user[@]}" "$exe" --export-midi "$work/tune.tvm" "$ro/locked.mid" 2> "$work/err.txt"
  check "--export-midi over a read-only file fails" 1 $?
  [ "$(cat "$ro/locked.mid")" = keep ] || problem "the read-only file changed"
  # shellcheck disable=SC2012  # the names here are plain
  [ "$(ls -A "$ro" | paste -sd' ')" = "locked.mid tune.mid" ] ||
    problem "files left in the folder: $(ls -A "$ro")"
  chmod 755 "$ro"
fi

"$exe" --midi-out bogus --export-midi "$work/tune.tvm" "$work/x.mid" 2> "$work/err.txt"
check "--midi-out with a bad value" 2 $?

"$exe" --list-midi-ports > "$work/ports.txt" 2> "$work/err.txt"
status=$?
if [ -e /dev/snd/seq ]; then check "--list-midi-ports with a sequencer" 0 $status
else check "--list-midi-ports without a sequencer" 1 $status; fi
# The outputs' "N: NAME" lines come first, then the inputs of ALSA and of JACK.
grep -q "^ALSA sequencer ports a keyboard can play from (--midi-in alsa:N or alsa:NAME):$" "$work/ports.txt" ||
  problem "--list-midi-ports lists no ALSA inputs: $(cat "$work/ports.txt")"
grep -q "^JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):$" "$work/ports.txt" ||
  problem "--list-midi-ports lists no JACK inputs: $(cat "$work/ports.txt")"
first=$(grep -n "^ALSA sequencer ports" "$work/ports.txt" | cut -d: -f1)
if grep -n "^[0-9]*: " "$work/ports.txt" | cut -d: -f1 | awk -v h="${first:-0}" '$1 > h { bad = 1 } END { exit !bad }'; then
  problem "--list-midi-ports has output lines after the inputs: $(cat "$work/ports.txt")"
fi

# MusicXML and LilyPond exports, and MIDI files wherever a score is taken.
"$exe" --export-musicxml "$work/tune.tvm" "$work/tune.musicxml" 2> "$work/err.txt"
check "--export-musicxml writes the file" 0 $?
grep -q "<work-title>tune</work-title>" "$work/tune.musicxml" || problem "no work title in tune.musicxml"
if command -v xmllint > /dev/null; then
  xmllint --noout "$work/tune.musicxml" 2> "$work/err.txt" || problem "tune.musicxml is not well-formed"
fi
"$exe" --export-lilypond "$work/tune.tvm" "$work/tune.ly" 2> "$work/err.txt"
check "--export-lilypond writes the file" 0 $?
grep -q "f4 r4 fis8" "$work/tune.ly" || problem "tune.ly lacks the notes: $(cat "$work/tune.ly")"
grep -q 'title = "tune"' "$work/tune.ly" || problem "no title in tune.ly"

# tune.tvm as a MIDI file from another writer: format 0, 240 ticks per quarter,
# F3 for a quarter, a quarter's silence, F#3 for an eighth.
printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\xf0MTrk\x00\x00\x00\x16''\x00\x90\x35\x40\x81\x70\x80\x35\x00\x81\x70\x90\x36\x40\x78\x80\x36\x00\x00\xff\x2f\x00' > "$work/other.mid"
cp "$work/other.mid" "$work/other-without-extension"
for input in other.mid other-without-extension; do
  "$exe" --export-lilypond "$work/$input" "$work/$input.ly" 2> "$work/err.txt"
  check "--export-lilypond from the MIDI file $input" 0 $?
  sed "s/title = \"${input%.mid}\"/title = \"tune\"/" "$work/$input.ly" | cmp -s - "$work/tune.ly" || problem "$input.ly differs from tune.ly"
  # One line names the track taken; none says a note changed.
  { [ "$(wc -l < "$work/err.txt")" -eq 1 ] && grep -q 'imported track 1, channel 1$' "$work/err.txt"; } ||
    problem "notes changed by the import of $input, or no track named: $(cat "$work/err.txt")"
done
"$exe" --export-musicxml "$work/other.mid" "$work/other.musicxml" 2> "$work/err.txt"
check "--export-musicxml from a MIDI file" 0 $?
sed "s/<work-title>other<\/work-title>/<work-title>tune<\/work-title>/" "$work/other.musicxml" | cmp -s - "$work/tune.musicxml" || problem "other.musicxml differs from tune.musicxml"
"$exe" --export-midi "$work/other.mid" "$work/again.mid" 2> "$work/err.txt"
check "--export-midi from a MIDI file" 0 $?
"$exe" --export-midi "$work/tune.tvm" "$work/tune-again.mid" 2> "$work/err.txt"
cmp -s "$work/again.mid" "$work/tune-again.mid" || problem "the MIDI export of other.mid differs from tune.tvm's"
"$exe" --export-page "$work/other.mid" "$work/other.png" 2> "$work/err.txt"
check "--export-page from a MIDI file" 0 $?
cmp -s "$work/other.png" "$work/page.png" || problem "the page of other.mid differs from tune.tvm's"

printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\xf0MTrk\x00\x00\x01\x00\x00\x90' > "$work/broken.mid"
"$exe" --export-musicxml "$work/broken.mid" "$work/broken.musicxml" 2> "$work/err.txt"
check "--export-musicxml of a broken MIDI file fails" 1 $?
grep -q 'cannot import ".*broken.mid"' "$work/err.txt" || problem "message does not name the MIDI file: $(cat "$work/err.txt")"
[ -e "$work/broken.musicxml" ] && problem "broken.musicxml was written"
"$exe" --export-lilypond "$work/missing.mid" "$work/missing.ly" 2> "$work/err.txt"
check "--export-lilypond of a missing MIDI file fails" 1 $?
grep -q "cannot open" "$work/err.txt" || problem "no cannot open in: $(cat "$work/err.txt")"

"$exe" --export-musicxml "$work/tune.tvm" 2> "$work/err.txt"
check "--export-musicxml without an output file" 2 $?
"$exe" --export-lilypond --export-midi "$work/tune.tvm" "$work/x.ly" 2> "$work/err.txt"
check "--export-lilypond with --export-midi" 2 $?

# ABC files wherever a score is taken: the first tune, or the one --abc-tune names.
printf '%%abc-2.1\nX:4\nT:Primo\nM:4/4\nL:1/4\nK:C\nC D E F|G4|]\n\nX:9\nT:Secondo\nM:3/4\nL:1/8\nK:D\n|:d2 (3fed A2-|A6:|\n' > "$work/tunes.abc"
"$exe" --export-abc "$work/tunes.abc" "$work/first.abc" 2> "$work/err.txt"
check "--export-abc of an ABC file" 0 $?
# An ABC tune's import says nothing of MIDI tracks and channels.
if grep -q "track" "$work/err.txt"; then problem "the ABC import speaks of tracks: $(cat "$work/err.txt")"; fi
grep -q "^T:Primo$" "$work/first.abc" || problem "first.abc is not the first tune: $(cat "$work/first.abc")"
grep -q "^C2 D2 E2 F2| G8|]" "$work/first.abc" || problem "first.abc lacks the notes: $(cat "$work/first.abc")"
"$exe" --export-abc --abc-tune 9 "$work/tunes.abc" "$work/second.abc" 2> "$work/err.txt"
check "--export-abc --abc-tune 9" 0 $?
grep -q "^T:Secondo$" "$work/second.abc" || problem "second.abc is not tune X:9: $(cat "$work/second.abc")"
if command -v abc2midi > /dev/null; then
  abc2midi "$work/second.abc" -o "$work/second.mid" > "$work/abc2midi.txt" 2>&1 || problem "abc2midi failed: $(cat "$work/abc2midi.txt")"
  grep -qi "error" "$work/abc2midi.txt" && problem "abc2midi reports: $(cat "$work/abc2midi.txt")"
fi
"$exe" --export-midi --abc-tune 5 "$work/tunes.abc" "$work/none.mid" 2> "$work/err.txt"
check "--abc-tune of a number the file lacks" 1 $?
grep -q 'no tune X:5 .*X: 4, 9' "$work/err.txt" || problem "no list of the tunes in: $(cat "$work/err.txt")"
[ -e "$work/none.mid" ] && problem "none.mid was written"
printf 'X:1\nT:Senza chiave\nC D E F|\n' > "$work/nokey.abc"
"$exe" --export-midi "$work/nokey.abc" "$work/nokey.mid" 2> "$work/err.txt"
check "--export-midi of an ABC file without K:" 1 $?
grep -q 'cannot import ".*nokey.abc": line 3, column 1' "$work/err.txt" || problem "no line in: $(cat "$work/err.txt")"

cli_finish "all command-line checks passed"

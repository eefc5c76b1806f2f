#!/usr/bin/env bash
# The commands that run without a window: page and MIDI export, their errors,
# and the option checks. Usage: run_cli.sh PENTARA_EXECUTABLE
set -u
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
check() {  # check DESCRIPTION EXPECTED_STATUS ACTUAL_STATUS
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 (exit status $3, expected $2)"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

printf '1*2*0*24*15*2\r\n0*2*0*7*0*2\r\n2*1*1*24*15*1\r\n' > "$work/tune.tvm"
printf '1*2*0*24*15*2\r\n\r\n3*2*0*21*15*2\r\n' > "$work/partial.tvm"

"$exe" --version > "$work/version.txt" 2>&1
check "--version" 0 $?

"$exe" --export-midi "$work/tune.tvm" "$work/tune.mid" 2> "$work/err.txt"
check "--export-midi writes the file" 0 $?
# One quarter note on key 1, a quarter rest, an eighth note on key 2.
expected="4d546864000000060001000300f04d54726b0000001300ff580404021808\
00ff510304e20000ff2f004d54726b0000002600b0077f00ff0308556e7469746c6564\
009035408170903500817090364078903600\
00ff2f004d54726b0000001600b0077f00ff030a3c4e6f205469746c653e00ff2f00"
actual=$(od -An -tx1 -v "$work/tune.mid" | tr -d ' \n')
if [ "$actual" != "$expected" ]; then
  echo "FAIL: MIDI bytes differ: $actual"
  failures=$((failures + 1))
fi

"$exe" --export-midi "$work/partial.tvm" "$work/partial.mid" 2> "$work/err.txt"
check "--export-midi refuses a score read only in part" 1 $?
[ -e "$work/partial.mid" ] && { echo "FAIL: partial.mid was written"; failures=$((failures + 1)); }
grep -q "line 2" "$work/err.txt" || { echo "FAIL: no line number in: $(cat "$work/err.txt")"; failures=$((failures + 1)); }

"$exe" --export-midi "$work/tune.tvm" "$work/no-such-folder/tune.mid" 2> "$work/err.txt"
check "--export-midi into a missing folder fails" 1 $?
[ -s "$work/err.txt" ] || { echo "FAIL: no message on standard error"; failures=$((failures + 1)); }

"$exe" --export-midi "$work/missing.tvm" "$work/m.mid" 2> "$work/err.txt"
check "--export-midi of a missing score fails" 1 $?
grep -q "missing.tvm" "$work/err.txt" || { echo "FAIL: message does not name the score"; failures=$((failures + 1)); }

"$exe" --export-page "$work/tune.tvm" "$work/page.png" 2> "$work/err.txt"
check "--export-page writes the picture" 0 $?
if command -v identify > /dev/null; then
  size=$(identify -format '%wx%h' "$work/page.png" 2>/dev/null)
  [ "$size" = "729x950" ] || { echo "FAIL: page picture is $size"; failures=$((failures + 1)); }
  # The first note's head (key 1, stem up) lies on rows 80..82 of column 45.
  dark=$(convert "$work/page.png" -crop 8x6+41+78 -format '%[fx:minima.r<0.5?1:0]' info: 2>/dev/null)
  [ "$dark" = "1" ] || { echo "FAIL: no note head at the first note's place"; failures=$((failures + 1)); }
fi

"$exe" --export-page "$work/missing.tvm" "$work/p2.png" 2> "$work/err.txt"
check "--export-page of a missing score fails" 1 $?
[ -e "$work/p2.png" ] && { echo "FAIL: p2.png was written"; failures=$((failures + 1)); }

# A folder the user may not write to, holding a file the user may write: the file
# is replaced (in place), a new file there is refused with its name and reason.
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
  "${as_user[@]}" "$exe" --export-midi "$work/tune.tvm" "$ro/tune.mid" 2> "$work/err.txt"
  check "--export-midi over a writable file in a read-only folder" 0 $?
  cmp -s "$ro/tune.mid" "$work/tune.mid" || { echo "FAIL: the file was not replaced: $(cat "$work/err.txt")"; failures=$((failures + 1)); }
  "${as_user[@]}" "$exe" --export-midi "$work/tune.tvm" "$ro/new.mid" 2> "$work/err.txt"
  check "--export-midi of a new file in a read-only folder fails" 1 $?
  grep -q "new.mid" "$work/err.txt" && grep -q "Permission denied" "$work/err.txt" ||
    { echo "FAIL: no file name and reason in: $(cat "$work/err.txt")"; failures=$((failures + 1)); }
  "${as_user[@]}" "$exe" --export-midi "$work/tune.tvm" "$ro/locked.mid" 2> "$work/err.txt"
  check "--export-midi over a read-only file fails" 1 $?
  [ "$(cat "$ro/locked.mid")" = keep ] || { echo "FAIL: the read-only file changed"; failures=$((failures + 1)); }
  [ "$(ls -A "$ro" | paste -sd' ')" = "locked.mid tune.mid" ] ||
    { echo "FAIL: files left in the folder: $(ls -A "$ro")"; failures=$((failures + 1)); }
  chmod 755 "$ro"
fi

"$exe" --midi-out bogus --export-midi "$work/tune.tvm" "$work/x.mid" 2> "$work/err.txt"
check "--midi-out with a bad value" 2 $?

"$exe" --list-midi-ports > "$work/ports.txt" 2> "$work/err.txt"
status=$?
if [ -e /dev/snd/seq ]; then check "--list-midi-ports with a sequencer" 0 $status
else check "--list-midi-ports without a sequencer" 1 $status; fi

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all command-line checks passed"

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hostile input to the command-line exports, one table: a FIFO, /dev/zero, an
# over-large file, CR-only line ends, UTF-16 in both byte orders, a UTF-8 byte
# order mark, a name that is not UTF-8, an output that is the score itself, a
# file-size limit, and a full disk. Each run must end within seconds, in bounded
# memory, with the expected events or a clear refusal.
#   run_hostile_files.sh PENTARA_EXECUTABLE
# PENTARA_SANITIZED=1 (sanitizer builds) drops the memory limit, which the
# sanitizers' shadow memory cannot live with.
set -u
exe=${1:?usage: run_hostile_files.sh PENTARA_EXECUTABLE}
work=$(mktemp -d)
mounted=
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
# The messages checked are the English ones, whatever the user's settings hold.
export LANGUAGE=en XDG_CONFIG_HOME="$work/config"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program within 10 s and (unsanitized) 1 GB of address space; the
# status is in $status, standard error in $work/err.txt.
run() {
  if [ "${PENTARA_SANITIZED:-0}" = 1 ]; then
    timeout 10 "$exe" "$@" 2>"$work/err.txt"
  else
    (ulimit -v 1048576; timeout 10 "$exe" "$@") 2>"$work/err.txt"
  fi
  status=$?
}

printf '1*2*0*24*15*2\r\n0*2*0*7*0*2\r\n2*1*1*24*15*1\r\n' >"$work/tune.tvm"
"$exe" --export-midi "$work/tune.tvm" "$work/tune.mid" || fail "the plain score does not export"

mkfifo "$work/fifo.tvm"
truncate -s 5M "$work/large.tvm"
tr -d '\n' <"$work/tune.tvm" >"$work/cr.tvm"
{ printf '\xef\xbb\xbf'; cat "$work/tune.tvm"; } >"$work/bom.tvm"
{ printf '\xff\xfe'; iconv -f ASCII -t UTF-16LE "$work/tune.tvm"; } >"$work/utf16le.tvm"
{ printf '\xfe\xff'; iconv -f ASCII -t UTF-16BE "$work/tune.tvm"; } >"$work/utf16be.tvm"
iconv -f ASCII -t UTF-16LE "$work/tune.tvm" >"$work/utf16-no-bom.tvm"
latin1=$(printf '%s/caf\xe9.tvm' "$work")
cp "$work/tune.tvm" "$latin1"

# command | score | status | what standard error says ("same": the MIDI file equals tune.mid)
table=(
  "--export-midi|$work/fifo.tvm|1|not a regular file"
  "--export-page|$work/fifo.tvm|1|not a regular file"
  "--export-midi|/dev/zero|1|not a regular file"
  "--export-page|/dev/zero|1|not a regular file"
  "--export-midi|$work/large.tvm|1|larger than 4 MB"
  "--export-midi|$work/utf16le.tvm|1|not a score file"
  "--export-midi|$work/utf16be.tvm|1|not a score file"
  "--export-midi|$work/utf16-no-bom.tvm|1|not a score file"
  "--export-midi|$work/cr.tvm|0|same"
  "--export-midi|$work/bom.tvm|0|same"
  "--export-midi|$latin1|0|same"
)
for row in "${table[@]}"; do
  IFS='|' read -r command score expected_status expected <<<"$row"
  out="$work/out.${command#--export-}"
  rm -f "$out"
  start=$(date +%s)
  run "$command" "$score" "$out"
  what="$command $(basename "$score")"
  [ $(($(date +%s) - start)) -le 5 ] || fail "$what took more than 5 s"
  [ "$status" = "$expected_status" ] || fail "$what: exit status $status, expected $expected_status: $(cat "$work/err.txt")"
  if [ "$expected" = same ]; then
    cmp -s "$out" "$work/tune.mid" || fail "$what: the MIDI file differs from the CR LF score's"
  else
    grep -q "$expected" "$work/err.txt" || fail "$what: expected \"$expected\" in: $(cat "$work/err.txt")"
    [ -e "$out" ] && fail "$what: an output file was written"
  fi
  echo "ok: $what"
done

# An export never replaces its own score: by the same name, through a symbolic
# link, through a hard link.
ln -s "$work/tune.tvm" "$work/link.tvm"
ln "$work/tune.tvm" "$work/hard.tvm"
cp "$work/tune.tvm" "$work/tune.orig"
for output in "$work/tune.tvm" "$work/link.tvm" "$work/hard.tvm"; do
  for command in --export-midi --export-page --export-pdf --export-musicxml --export-lilypond; do
    run "$command" "$work/tune.tvm" "$output"
    [ "$status" = 1 ] || fail "$command onto $(basename "$output"): exit status $status"
    grep -q "is the score being exported" "$work/err.txt" || fail "$command onto itself: $(cat "$work/err.txt")"
    cmp -s "$work/tune.tvm" "$work/tune.orig" || fail "$command onto $(basename "$output") changed the score"
  done
done
echo "ok: an export onto its own score is refused"

# A score of 5000 notes gives a MIDI file of about 40 KB.
for _ in $(seq 5000); do printf '1*2*0*24*15*2\r\n'; done >"$work/long.tvm"

# A file-size limit makes the write fail with its reason; the old file stays.
printf 'old' >"$work/limited.mid"
(ulimit -f 8; "$exe" --export-midi "$work/long.tvm" "$work/limited.mid") 2>"$work/err.txt"
status=$?
[ "$status" = 1 ] || fail "a file-size limit: exit status $status (153 is SIGXFSZ)"
grep -q "File too large" "$work/err.txt" || fail "a file-size limit: $(cat "$work/err.txt")"
[ "$(cat "$work/limited.mid")" = old ] || fail "a file-size limit: the old file was changed"
echo "ok: a file-size limit"

# A full disk: a 64 KB tmpfs, filled up after the old files are written.
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: full-disk cases need root to mount a small tmpfs"
elif ! mkdir "$work/disk" || ! mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>"$work/mount.txt"; then
  echo "SKIP: full-disk cases: cannot mount a tmpfs ($(cat "$work/mount.txt"))"
else
  mounted="$work/disk"
  printf 'old midi' >"$work/disk/a.mid"
  printf 'old page' >"$work/disk/a.png"
  dd if=/dev/zero of="$work/disk/filler" bs=1k 2>/dev/null
  for pair in --export-midi:a.mid --export-page:a.png; do
    command=${pair%%:*}
    out="$work/disk/${pair#*:}"
    before=$(cat "$out")
    run "$command" "$work/long.tvm" "$out"
    [ "$status" = 1 ] || fail "$command on a full disk: exit status $status"
    grep -q "No space left on device" "$work/err.txt" || fail "$command on a full disk: $(cat "$work/err.txt")"
    [ "$(cat "$out")" = "$before" ] || fail "$command on a full disk changed the old file"
    [ "$(find "$work/disk" -name '*.tmp' | wc -l)" = 0 ] || fail "$command on a full disk left a temporary file"
    echo "ok: $command on a full disk"
  done
fi

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all hostile-file checks passed"

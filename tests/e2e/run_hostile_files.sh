#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hostile input to the command-line exports, one table: a FIFO, /dev/zero, an
# over-large file, CR-only line ends, UTF-16 in both byte orders, a UTF-8 byte
# order mark, a name that is not UTF-8 (read and written), an output that is the
# score itself, and for every export a file-size limit and a full disk. Each run must end within seconds, in bounded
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
  for command in --export-midi --export-page --export-pdf --export-musicxml --export-lilypond --export-abc; do
    run "$command" "$work/tune.tvm" "$output"
    [ "$status" = 1 ] || fail "$command onto $(basename "$output"): exit status $status"
    grep -q "is the score being exported" "$work/err.txt" || fail "$command onto itself: $(cat "$work/err.txt")"
    cmp -s "$work/tune.tvm" "$work/tune.orig" || fail "$command onto $(basename "$output") changed the score"
  done
done
echo "ok: an export onto its own score is refused"

# A score of 5000 notes gives a MIDI file of about 40 KB.
for _ in $(seq 5000); do printf '1*2*0*24*15*2\r\n'; done >"$work/long.tvm"

# Every export, as "command|output|score": the MIDI file, the page pictures (a set
# of two old pages that must stay whole), the PDF, MusicXML, LilyPond and audio.
writes=(
  "--export-midi|a.mid|$work/long.tvm"
  "--export-page|a.png|$work/long.tvm"
  "--export-pdf|a.pdf|$work/long.tvm"
  "--export-musicxml|a.musicxml|$work/long.tvm"
  "--export-lilypond|a.ly|$work/long.tvm"
  "--export-audio|a.wav|$work/tune.tvm"
)
# Old files in folder $1 for every export, the page set included.
old_files() {
  for row in "${writes[@]}"; do
    IFS='|' read -r _ output _ <<<"$row"
    printf 'old %s' "$output" >"$1/$output"
  done
  printf 'old a-2.png' >"$1/a-2.png"
}
# Checks that an export failed with the system's reason and changed nothing in
# folder $1: every old file as it was, no temporary file. $2: the reason, $3: the case.
check_failed_write() {
  [ "$status" = 1 ] || fail "$3: exit status $status (153 is SIGXFSZ): $(cat "$work/err.txt")"
  grep -q "$2" "$work/err.txt" || fail "$3: no \"$2\" in: $(cat "$work/err.txt")"
  for old in "$1"/*; do
    case $old in *filler) continue ;; esac
    [ "$(cat "$old")" = "old $(basename "$old")" ] || fail "$3: $(basename "$old") was changed"
  done
  [ "$(find "$1" -name '*.tmp' | wc -l)" = 0 ] || fail "$3 left a temporary file"
}
# The audio export needs the synthesizer's soundfont.
has_soundfont() { "$exe" --export-audio "$work/tune.tvm" "$work/probe.wav" 2>/dev/null; }

# A file-size limit (ulimit -f 8: 8 KB) makes each write fail with its reason.
mkdir "$work/limited"
old_files "$work/limited"
for row in "${writes[@]}"; do
  IFS='|' read -r command output score <<<"$row"
  if [ "$command" = --export-audio ] && ! has_soundfont; then
    echo "SKIP: $command under a file-size limit: no soundfont"
    continue
  fi
  (ulimit -f 8; "$exe" "$command" "$score" "$work/limited/$output") 2>"$work/err.txt"
  status=$?
  check_failed_write "$work/limited" "File too large" "$command under a file-size limit"
  echo "ok: $command under a file-size limit"
done

# A full disk: a 64 KB tmpfs, filled up after the old files are written.
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: full-disk cases need root to mount a small tmpfs"
elif ! mkdir "$work/disk" || ! mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>"$work/mount.txt"; then
  echo "SKIP: full-disk cases: cannot mount a tmpfs ($(cat "$work/mount.txt"))"
else
  mounted="$work/disk"
  old_files "$work/disk"
  dd if=/dev/zero of="$work/disk/filler" bs=1k 2>/dev/null
  for row in "${writes[@]}"; do
    IFS='|' read -r command output score <<<"$row"
    if [ "$command" = --export-audio ] && ! has_soundfont; then
      echo "SKIP: $command on a full disk: no soundfont"
      continue
    fi
    run "$command" "$score" "$work/disk/$output"
    check_failed_write "$work/disk" "No space left on device" "$command on a full disk"
    echo "ok: $command on a full disk"
  done
fi

# SIGTERM while an export has its temporary files: the program ends by the
# signal once the write is over, and leaves no temporary file. The signal is sent
# as soon as a temporary file is seen; an export that ends before one is seen
# says so.
mkdir "$work/signal"
for row in "--export-page|p.png" "--export-pdf|p.pdf"; do
  IFS='|' read -r command output <<<"$row"
  "$exe" "$command" "$work/long.tvm" "$work/signal/$output" 2>"$work/err.txt" &
  pid=$!
  until compgen -G "$work/signal/.*.tmp" >/dev/null || ! kill -0 "$pid" 2>/dev/null; do :; done
  seen=$(compgen -G "$work/signal/.*.tmp" | head -n 1)
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  if [ -z "$seen" ]; then
    echo "SKIP: SIGTERM during $command: the export ended before a temporary file was seen"
    continue
  fi
  [ "$status" = 143 ] || fail "SIGTERM during $command: exit status $status: $(cat "$work/err.txt")"
  [ "$(find "$work/signal" -name '*.tmp' | wc -l)" = 0 ] || fail "SIGTERM during $command left $(ls -a "$work/signal")"
  echo "ok: SIGTERM during $command leaves no temporary file"
done

# Output names that are not UTF-8 are written byte for byte, new or replaced:
# the folder lists exactly the Latin-1 name, and no name with U+FFFD.
mkdir "$work/names"
for row in "--export-midi|caf\xe9.mid" "--export-page|pag\xe9.png" "--export-musicxml|\xe9t\xe9.musicxml"; do
  IFS='|' read -r command pattern <<<"$row"
  # shellcheck disable=SC2059 # the pattern holds the name's bytes as escapes
  name=$(printf "$pattern")
  for round in new replaced; do
    run "$command" "$work/tune.tvm" "$work/names/$name"
    [ "$status" = 0 ] || fail "$command to a Latin-1 name ($round): $(cat "$work/err.txt")"
    [ -s "$work/names/$name" ] || fail "$command to a Latin-1 name ($round): no file of that name"
  done
  [ "$(find "$work/names" -name "*$(printf '\357\277\275')*" | wc -l)" = 0 ] ||
    fail "$command wrote a name with U+FFFD: $(ls "$work/names")"
  echo "ok: $command to a Latin-1 name"
done
[ "$(find "$work/names" -type f | wc -l)" = 3 ] || fail "other files than the three named: $(ls -b "$work/names")"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all hostile-file checks passed"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each reader fuzzer for a bounded time on a copy of its seed corpus: the
# score file reader (corpus/), the MIDI file import (corpus-midi/), the
# MusicXML import (corpus-musicxml/) and the ABC import (corpus-abc/), each
# for a fixed number of inputs from a fixed seed, and for at most a quarter of
# the seconds given.
# Usage: fuzz/run_fuzzer.sh BUILD_DIR SECONDS
# Exits non-zero when a fuzzer finds a crash, a mismatch or a hang; the input
# that caused it is left in BUILD_DIR/fuzz-work/NAME/.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
each=$(( (seconds + 3) / 4 ))
seed=${PENTARA_FUZZ_SEED:-1}
# Qt's hashes take a new seed in every process unless told; a fixed one keeps
# the readers' paths, and with them the fuzzers' choices, the same each run.
QT_HASH_SEED=0
export QT_HASH_SEED

run_one() {  # run_one FUZZER CORPUS_DIR INPUTS
  name=$1
  fuzzer=$build/fuzz/$name
  if [ ! -x "$fuzzer" ]; then
    echo "$0: $fuzzer not built" >&2
    exit 2
  fi
  work=$build/fuzz-work/$name
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp "$here/$2"/* "$work/corpus/"
  status=0
  # -max_len: inputs as long as a score of 5000 events and more. A fixed seed
  # and number of inputs make the run the same on every machine, so that a
  # test run that passes here passes in CI; the time limit only cuts it short
  # on a slow machine. PENTARA_FUZZ_SEED=0 takes a new seed each time (free
  # fuzzing, when looking for new faults).
  "$fuzzer" -seed="$seed" -runs="$3" -max_total_time="$each" -max_len=262144 -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$0: $name failed with status $status; artifacts in $work" >&2
    exit "$status"
  fi
  if ls "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-* >/dev/null 2>&1; then
    echo "$0: $name left artifacts in $work" >&2
    exit 1
  fi
  echo "$0: $name: no crash in $3 inputs (seed $seed, at most $each seconds)"
}

# About 10 seconds each on the development machine.
run_one score_reader_fuzzer corpus 2500
run_one midi_reader_fuzzer corpus-midi 60000
run_one musicxml_reader_fuzzer corpus-musicxml 120000
run_one abc_reader_fuzzer corpus-abc 30000

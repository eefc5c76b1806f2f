#!/bin/sh
# Runs the score reader fuzzer for a bounded time on a copy of the seed corpus.
# Usage: fuzz/run_fuzzer.sh BUILD_DIR SECONDS
# Exits non-zero when the fuzzer finds a crash, a mismatch or a hang; the input
# that caused it is left in BUILD_DIR/fuzz-work/.
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$build/fuzz/score_reader_fuzzer
if [ ! -x "$fuzzer" ]; then
  echo "$0: $fuzzer not built" >&2
  exit 2
fi
work=$build/fuzz-work
rm -rf "$work"
mkdir -p "$work/corpus"
cp "$here"/corpus/* "$work/corpus/"
status=0
# -max_len: inputs as long as a score of 5000 events and more.
"$fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" || status=$?
if [ "$status" -ne 0 ]; then
  echo "$0: fuzzer failed with status $status; artifacts in $work" >&2
  exit "$status"
fi
if ls "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-* >/dev/null 2>&1; then
  echo "$0: fuzzer left artifacts in $work" >&2
  exit 1
fi
echo "$0: no crash in $seconds seconds"

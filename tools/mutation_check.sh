#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plants a handful of faults in a copy of the sources, one at a time, and shows
# whether the unit and widget tests catch each one: a shifted entry of the key
# offset table, a wrong tick division in the MIDI header, a lost sharp flag, a wrong "on" flag, a
# store that takes one event too many and a shifted rest offset. Not part of CI:
# it builds the tests once and then again after each fault (several minutes).
#
#   tools/mutation_check.sh [WORK_DIR]
#
# The copy and its build stay in WORK_DIR (a new temporary folder by default),
# so that a second run builds only what a fault touches. Exit status 0 when every
# fault was caught, 1 when one survived, 2 when the unchanged sources fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d)}
src=$work/src
build=$work/build
jobs=${PENTARA_JOBS:-4}
export QT_QPA_PLATFORM=offscreen
tests=(test_model test_edit test_interchange test_render test_sound test_pictures test_app test_ui test_cli)

# The project's files as they are in the working tree, without build folders.
mkdir -p "$src"
(cd "$root" && git ls-files -co --exclude-standard -z | grep -zv '^build' | xargs -0 cp --parents -t "$src")

# Each fault: FILE, the text as it is, the text with the fault, what it means.
faults=(
  "src/model/MusicTables.h|21, 21,  18,|21, 21,  21,|KeyOffset: A3 drawn one staff step low"
  "src/interchange/MidiFileExport.cpp|0x00, 0x01, 0x00, 0x03, 0x00, 0xF0,|0x00, 0x01, 0x00, 0x03, 0x00, 0xE0,|MIDI header: 224 ticks a quarter, not 240"
  "src/model/MusicTables.h|0, 1, 0, 1, 0,        // C4 C#4 D4 D#4 E4|0, 1, 0, 0, 0,        // C4 C#4 D4 D#4 E4|BlackKeyFlags: D#4 without its sharp"
  "src/model/Flags.h|kFlagOn = -1;|kFlagOn = 1;|kFlagOn: the file's \"on\" flag as 1"
  "src/model/ScoreEventStore.cpp|if (IsFull()) return false;|if (count_ > kCapacity) return false;|AppendEvent: a 5001st event taken"
  "src/model/MusicTables.h|RestOffset = {9, 6, 7, 5, 2, 0};|RestOffset = {9, 6, 7, 5, 5, 0};|RestOffset: the whole rest 3 rows low"
)

build_tests() {
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPENTARA_BENCH=OFF >/dev/null &&
    cmake --build "$build" -j "$jobs" --target "${tests[@]}" >"$work/build.log" 2>&1
}
run_tests() {  # the names of the test programs that fail
  local t failed=()
  for t in "${tests[@]}"; do
    "$build/tests/$t" --gtest_brief=1 >"$work/$t.log" 2>&1 || failed+=("$t")
  done
  echo "${failed[*]}"
}
replace() {  # FILE OLD NEW: exactly one occurrence
  python3 - "$1" "$2" "$3" <<'PY'
import sys
path, old, new = sys.argv[1:]
text = open(path).read()
if text.count(old) != 1:
    sys.exit(f"{path}: '{old}' found {text.count(old)} times")
open(path, "w").write(text.replace(old, new))
PY
}

echo "mutation check in $work"
build_tests || { echo "the unchanged sources do not build (see $work/build.log)"; exit 2; }
failing=$(run_tests)
[ -z "$failing" ] || { echo "the unchanged sources fail: $failing"; exit 2; }

survived=0
for fault in "${faults[@]}"; do
  IFS='|' read -r file old new what <<<"$fault"
  cp "$src/$file" "$work/original"
  replace "$src/$file" "$old" "$new"
  if ! build_tests; then
    result="caught by the build"
  else
    failing=$(run_tests)
    if [ -n "$failing" ]; then result="caught by $failing"; else result="SURVIVED"; survived=$((survived + 1)); fi
  fi
  cp "$work/original" "$src/$file"
  printf '%-48s %s\n' "$what" "$result"
done
build_tests >/dev/null || true
echo "$(( ${#faults[@]} - survived )) of ${#faults[@]} faults caught"
[ "$survived" -eq 0 ]

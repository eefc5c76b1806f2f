#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Recovery copies of real editors killed with SIGKILL:
# - the journal: notes entered, the recovery copy polled until it holds them
#   (the autosave bound is 10 minutes, so only the 1 s journal can have written
#   it), kill -9, and the next start offers a copy holding every note;
# - two editors at once with the same data folder, each with its own notes; one
#   is killed: a start while the other still runs offers exactly the killed
#   one's notes, never the live one's, whose copy stays as it was.
#   run_recovery.sh PENTARA_EXECUTABLE
set -u
exe=${1:?usage: run_recovery.sh PENTARA_EXECUTABLE}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
export HOME="$work/home" XDG_RUNTIME_DIR="$work"
unset XDG_DATA_HOME  # every editor uses the same default folder
mkdir -p "$HOME"
folder="$HOME/.local/share/pentara"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Starts an editor that enters KEYS (comma separated); its pid in $started.
start_editor() {
  PENTARA_AUTOSAVE_MS=600000 PENTARA_TEST_ENTER_KEY=$1 "$exe" --midi-out "log:$work/$2.log" >"$work/$2.txt" 2>&1 &
  started=$!
  pids+=("$started")
}
# The recovery copy of process PID once its events are the keys KEYS (one a line).
wait_for_copy() {
  local pid=$1 lines=$2 file
  for _ in $(seq 300); do
    for file in "$folder"/recovery-"$pid"-*.tvm; do
      [ -f "$file" ] || continue
      if [ "$(tr -d '\r' <"$file" | grep '\*' | cut -d'*' -f1)" = "$lines" ]; then
        echo "$file"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}
# A start that answers every question No (unattended) and ends; its output.
next_start() {
  PENTARA_EXIT_AFTER_SHOWN=1 timeout 30 "$exe" --midi-out "log:$work/next.log" 2>&1
}

a_notes=$(printf '10\n12')
b_notes=$(printf '20\n22')

# The journal.
start_editor 10,12 journal
pid=$started
if copy=$(wait_for_copy "$pid" "$a_notes"); then
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  out=$(next_start)
  echo "$out" | grep -q "È stata trovata una partitura non salvata del .*Re4 semibreve, Mi4 semibreve.*Vuoi ripristinarla?" ||
    fail "journal: the next start did not offer the notes: $out"
  [ -e "$copy" ] && fail "journal: the copy is still there after No"
  echo "ok: kill -9 after the journal wrote the notes"
else
  fail "journal: the recovery copy never held the notes"
fi
rm -rf "$folder"

# Two editors at once.
start_editor 10,12 first
a=$started
start_editor 20,22 second
b=$started
a_copy=$(wait_for_copy "$a" "$a_notes") || fail "two editors: the first one's copy never held its notes"
b_copy=$(wait_for_copy "$b" "$b_notes") || fail "two editors: the second one's copy never held its notes"
if [ -n "${a_copy:-}" ] && [ -n "${b_copy:-}" ]; then
  kill -KILL "$a"
  wait "$a" 2>/dev/null
  b_before=$(cat "$b_copy")
  out=$(next_start)
  [ "$(echo "$out" | grep -c "È stata trovata una partitura non salvata")" -eq 1 ] ||
    fail "two editors: expected one offer, got: $out"
  echo "$out" | grep -q "Re4 semibreve, Mi4 semibreve" || fail "two editors: the killed one's notes were not offered: $out"
  echo "$out" | grep -q "Do5 semibreve" && fail "two editors: the live editor's copy was offered: $out"
  [ "$(cat "$b_copy" 2>/dev/null)" = "$b_before" ] || fail "two editors: the live editor's copy was touched"
  kill -0 "$b" 2>/dev/null || fail "two editors: the second editor is gone"
  echo "ok: two editors, one killed"
fi

if [ $failures -ne 0 ]; then
  echo "$failures recovery check(s) failed"
  exit 1
fi
echo "all recovery checks passed"

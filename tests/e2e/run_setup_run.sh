#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `./setup.sh run` builds only the editor: in a copy of the source tree it must
# build and start pentara (here with --version) and leave no test, benchmark or
# tool target in the build.
#
#   run_setup_run.sh SOURCE_DIR
set -u
src=${1:?usage: run_setup_run.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; [ -f "$work/out.txt" ] && tail -n 30 "$work/out.txt"; exit 1; }

# The files of the project, without any build folder.
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -co --exclude-standard -z | grep -zv '^build' |
     xargs -0 cp --parents -t "$work" 2>/dev/null) || fail "cannot copy the sources"
else
  (cd "$src" && tar --exclude='./build*' -cf - .) | (cd "$work" && tar -xf -) || fail "cannot copy the sources"
fi
[ -x "$work/setup.sh" ] || fail "no setup.sh in the copy"

(cd "$work" && PENTARA_JOBS=${PENTARA_JOBS:-4} ./setup.sh run --version) >"$work/out.txt" 2>&1 ||
  fail "./setup.sh run --version failed"
grep -q '^pentara ' "$work/out.txt" || fail "the editor did not start (no version line)"
[ -x "$work/build/pentara" ] || fail "no build/pentara"
targets=$(ninja -C "$work/build" -t targets all 2>/dev/null)
for unwanted in test_model test_ui bench_midi write_midi_fixture draw_pictures; do
  if grep -q "^$unwanted\b\|/$unwanted:" <<<"$targets"; then fail "the build has the target $unwanted"; fi
  [ -e "$work/build/tests/$unwanted" ] || [ -e "$work/build/bench/$unwanted" ] &&
    fail "$unwanted was built"
done
grep -q 'PENTARA_TESTS:BOOL=OFF' "$work/build/CMakeCache.txt" || fail "configured with the tests"
echo "PASS: ./setup.sh run builds only the editor"

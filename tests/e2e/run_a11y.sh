#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window as a screen reader finds it: the program on an accessibility
# bus of this run's own (a private D-Bus session with at-spi2-core's bus and
# registry), under Xvfb, with Qt's accessibility on; lib/a11y_check.py reads its
# accessible tree with pyatspi, types c d e and listens to what is announced.
# The checker prints the tree, and which of its checks are known gaps of the
# window (its KNOWN_GAPS list) rather than failures.
#
#   run_a11y.sh PENTARA_EXECUTABLE [PYTHON]
#
# PYTHON is an interpreter with pyatspi (Debian's /usr/bin/python3 unless given).
# Exit status 0 on success, 77 when Xvfb is not installed (skipped), 1 otherwise.
# lib/x_session.sh, sourced, takes $exe and sets $work, $window and $app_pid.
# shellcheck disable=SC1091,SC2034,SC2119,SC2154
set -u

exe=${1:?usage: run_a11y.sh PENTARA_EXECUTABLE [PYTHON]}
python=${2:-/usr/bin/python3}
here=${BASH_SOURCE[0]%/*}
. "$here/lib/x_session.sh"
x_require_tools
command -v dbus-run-session >/dev/null 2>&1 ||
  { echo "FAIL: dbus-run-session is not installed (Debian package dbus)"; exit 1; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "FAIL: at-spi-bus-launcher is not installed (Debian package at-spi2-core)"; exit 1; }
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "FAIL: $python cannot import pyatspi (Debian package python3-pyatspi)"; exit 1; }

# Everything below runs on a session bus of its own, which ends with the run.
if [ -z "${PENTARA_A11Y_SESSION:-}" ]; then
  PENTARA_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

x_session_start a11y
# Qt talks to the accessibility bus without a screen reader asking for it; the
# interface is Italian (the C locale), the language the checker's names are in.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES LANG

# The checker listens before the program starts, so that the program knows from
# its start which events are wanted.
"$python" "$here/lib/a11y_check.py" --work "$work" >"$work/check.txt" 2>&1 &
checker_pid=$!
trap 'kill "$checker_pid" 2>/dev/null; x_cleanup' EXIT
for _ in $(seq 600); do
  [ -e "$work/a11y-ready" ] && break
  kill -0 "$checker_pid" 2>/dev/null || break
  sleep 0.05
done
[ -e "$work/a11y-ready" ] || { cat "$work/check.txt"; fail "the checker did not get onto the accessibility bus"; }

start_app
echo "$window $app_pid" >"$work/window.txt"
wait "$checker_pid"
status=$?
checker_pid=
cat "$work/check.txt"
[ "$status" -eq 0 ] || fail "the accessibility checks failed (exit status $status)"
echo "PASS (known gaps, if any, are listed above)"

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The one way the end-to-end scripts wait: for a state the program reports (its
# MIDI log, its windows and their titles, a file it writes, its exit), polled,
# never for a fixed time.
#
#   wait_until SECONDS COMMAND [ARGUMENT...]
#     runs COMMAND every 50 ms until it succeeds; status 1 when SECONDS pass first.
#   log_count FILE PATTERN
#     the number of lines of FILE that match the grep PATTERN (0 without the file).
#   log_holds FILE COUNT PATTERN
#     succeeds when at least COUNT lines of FILE match PATTERN.

wait_until() {
  local deadline=$(($(date +%s%N) / 1000000 + $1 * 1000))
  shift
  until "$@"; do
    [ "$(($(date +%s%N) / 1000000))" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

log_count() {
  local n=0
  [ -f "$1" ] && n=$(grep -c -- "$2" "$1")
  echo "${n:-0}"
}

log_holds() { [ "$(log_count "$1" "$3")" -ge "$2" ]; }

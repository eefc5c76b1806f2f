# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The machinery of the command-line tests, sourced by run_cli*.sh: a work folder
# removed at the end, the program without a window, and checks that count their
# failures so that one run reports all of them.
#
#   . "${BASH_SOURCE[0]%/*}/lib/cli.sh"
#   cli_start run_cli.sh "$@"        # sets exe and work
#   check DESCRIPTION EXPECTED_STATUS ACTUAL_STATUS
#   problem MESSAGE
#   cli_finish "all ... checks passed"

cli_start() {  # script name, then the script's arguments
  # shellcheck disable=SC2034  # exe is for the script that sources this file
  exe=${2:?usage: $1 PENTARA_EXECUTABLE}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export QT_QPA_PLATFORM=offscreen
  # The messages checked are the English ones (the commands speak the interface
  # language), and no language kept in the user's settings may override that.
  export LANGUAGE=en XDG_CONFIG_HOME="$work/config"
  failures=0
}

check() {  # check DESCRIPTION EXPECTED_STATUS ACTUAL_STATUS
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 (exit status $3, expected $2)"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}
problem() { echo "FAIL: $*"; failures=$((failures + 1)); }

cli_finish() {  # the message when every check passed
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "$1"
}

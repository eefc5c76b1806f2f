#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's pictures of the window, one per interface language: the program
# (chosen with its own --lang) opens docs/screenshot.tvm under Xvfb and its
# window is saved as docs/screenshot-it.png and docs/screenshot-en.png.
#
#   tools/screenshots.sh PENTARA_EXECUTABLE
# shellcheck disable=SC1091,SC2154
set -u
exe=${1:?usage: tools/screenshots.sh PENTARA_EXECUTABLE}
root=$(cd "${BASH_SOURCE[0]%/*}/.." && pwd)
. "$root/tests/e2e/lib/x_session.sh"
x_require_tools
for lang in it en; do
  x_session_start "screenshot-$lang" --screen 1024x700x24
  start_app --lang "$lang" "$root/docs/screenshot.tvm"
  # The window's first paint is done once the layout file is written.
  sleep 1
  import -window "$window" "$root/docs/screenshot-$lang.png" || fail "no screenshot in $lang"
  echo "docs/screenshot-$lang.png"
  x_cleanup
  trap - EXIT
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page and PDF exports of a score of two pages, without a window: one PNG per
# page, --page N, the PDF, and their refusals. Usage: run_cli_pages.sh PENTARA_EXECUTABLE
set -u
# shellcheck source=lib/cli.sh
. "${BASH_SOURCE[0]%/*}/lib/cli.sh"
cli_start run_cli_pages.sh "$@"

# 500 quarter notes of key 8: page 1 full, page 2 with notes 445..500.
for _ in $(seq 500); do printf '8*2*0*12*15*2\r\n'; done > "$work/long.tvm"
{ cat "$work/long.tvm"; printf 'not a line\r\n'; } > "$work/partial.tvm"

"$exe" --export-page "$work/long.tvm" "$work/out.png" 2> "$work/err.txt"
check "--export-page writes every page" 0 $?
[ -e "$work/out.png" ] && [ -e "$work/out-2.png" ] || problem "expected out.png and out-2.png: $(ls "$work")"
[ -e "$work/out-3.png" ] && problem "a third page was written"
if command -v identify > /dev/null && [ -e "$work/out-2.png" ]; then
  [ "$(identify -format '%wx%h' "$work/out-2.png")" = "729x950" ] || problem "page 2 is not 729x950"
  # Note 445's head at x 40 of page 2's first staff (rows 59..65); nothing between the
  # lines of its third staff (rows 196..199, where a stem would be).
  dark=$(convert "$work/out-2.png" -crop 8x6+41+65 -format '%[fx:minima.r<0.5?1:0]' info:)
  [ "$dark" = "1" ] || problem "no note head at the start of page 2"
  dark=$(convert "$work/out-2.png" -crop 10x4+40+196 -format '%[fx:minima.r<0.5?1:0]' info:)
  [ "$dark" = "0" ] || problem "a note on page 2's third staff"
fi

"$exe" --export-page --page 2 "$work/long.tvm" "$work/two.png" 2> "$work/err.txt"
check "--page 2 writes that page" 0 $?
cmp -s "$work/two.png" "$work/out-2.png" || problem "--page 2 differs from out-2.png"

"$exe" --export-page --page 3 "$work/long.tvm" "$work/three.png" 2> "$work/err.txt"
check "--page 3 of a score of two pages fails" 1 $?
[ -e "$work/three.png" ] && problem "three.png was written"
grep -q "2 page" "$work/err.txt" || problem "the message does not give the number of pages: $(cat "$work/err.txt")"

"$exe" --export-page --page 0 "$work/long.tvm" "$work/zero.png" 2> /dev/null
check "--page 0 is a usage error" 2 $?
"$exe" --export-pdf --page 1 "$work/long.tvm" "$work/x.pdf" 2> /dev/null
check "--page without --export-page is a usage error" 2 $?

"$exe" --export-pdf "$work/long.tvm" "$work/long.pdf" 2> "$work/err.txt"
check "--export-pdf writes the document" 0 $?
if command -v pdfinfo > /dev/null; then
  info=$(pdfinfo "$work/long.pdf")
  echo "$info" | grep -Eq '^Pages: +2$' || problem "the PDF does not have 2 pages: $info"
  echo "$info" | grep -Eq '^Title: +long.tvm$' || problem "the PDF's title is not the score's name: $info"
  echo "$info" | grep -q 'A4' || problem "the PDF's pages are not A4: $info"
fi

"$exe" --export-pdf "$work/partial.tvm" "$work/partial.pdf" 2> "$work/err.txt"
check "--export-pdf refuses a score read only in part" 1 $?
[ -e "$work/partial.pdf" ] && problem "partial.pdf was written"
"$exe" --export-page "$work/partial.tvm" "$work/partial.png" 2> "$work/err.txt"
check "--export-page refuses a score read only in part" 1 $?
[ -e "$work/partial.png" ] && problem "partial.png was written"
"$exe" --export-pdf "$work/long.tvm" "$work/no-such-folder/x.pdf" 2> "$work/err.txt"
check "--export-pdf into a missing folder fails" 1 $?

# Page 2's file name is the score's own: refused before any page is written.
cp "$work/long.tvm" "$work/song-2.tvm"
"$exe" --export-page "$work/song-2.tvm" "$work/song.tvm" 2> "$work/err.txt"
check "--export-page whose page 2 would replace the score fails" 1 $?
cmp -s "$work/song-2.tvm" "$work/long.tvm" || problem "page 2 was written over the score"
[ -e "$work/song.tvm" ] && problem "page 1 was written although page 2 was refused"
grep -q "is the score being exported" "$work/err.txt" || problem "no reason given: $(cat "$work/err.txt")"

# A shorter export replaces the set: the later pages an earlier export wrote go,
# a file of that name that is no page picture stays.
"$exe" --export-page "$work/long.tvm" "$work/set.png" 2> "$work/err.txt"
check "--export-page of two pages" 0 $?
echo "not a picture" > "$work/set-4.png"
printf '8*2*0*12*15*2\r\n' > "$work/one.tvm"
"$exe" --export-page "$work/one.tvm" "$work/set.png" 2> "$work/err.txt"
check "--export-page of one page over two" 0 $?
[ -e "$work/set-2.png" ] && problem "page 2 of the earlier export was left beside the new one"
[ -e "$work/set-4.png" ] || problem "a file that is not a page picture was removed"
# Every page or none: a page that cannot be written leaves the old set whole.
cp "$work/set.png" "$work/set-before.png"
mkdir "$work/set-2.png"
"$exe" --export-page "$work/long.tvm" "$work/set.png" 2> "$work/err.txt"
check "--export-page with a page that cannot be written fails" 1 $?
cmp -s "$work/set.png" "$work/set-before.png" || problem "page 1 was replaced although page 2 failed"
grep -q "No page was replaced" "$work/err.txt" || problem "no reason given: $(cat "$work/err.txt")"

cli_finish "all page export checks passed"

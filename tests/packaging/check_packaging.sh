#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what gets installed, with the tools a desktop and Debian use.
#
#   check_packaging.sh CHECK SOURCE_DIR BUILD_DIR PENTARA_EXECUTABLE VERSION
#
# CHECK is one of: desktop, metainfo, mime, manual, deb, prefix. A check whose
# tool cannot be had exits with 77 (skipped) and says which tool is missing.
set -u
check=$1 src=$2 build=$3 exe=$4 version=$5
id=io.github.pentara.Pentara
pkg=$src/packaging
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
[ -n "${XDG_RUNTIME_DIR:-}" ] || { mkdir -m 700 "$work/runtime"; export XDG_RUNTIME_DIR=$work/runtime; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
need() {  # need TOOL PACKAGE
  command -v "$1" > /dev/null || { echo "SKIP: $1 is not installed (Debian package $2)"; exit 77; }
}
# Runs a command; passes when it succeeds and prints nothing (standard output
# and standard error) that is not in the allowed pattern.
quiet() {  # quiet DESCRIPTION ALLOWED_REGEX COMMAND...
  local what=$1 allowed=$2; shift 2
  local out status
  out=$("$@" 2>&1); status=$?
  local rest
  rest=$(printf '%s\n' "$out" | grep -Ev "^[[:space:]]*\$${allowed:+|$allowed}")
  if [ $status -ne 0 ] || [ -n "$rest" ]; then
    fail "$what (exit status $status):"
    printf '%s\n' "$out" | sed 's/^/    /'
  else
    ok "$what"
  fi
}

# A score of three events: quarter note F3, quarter rest, eighth note F#3.
printf '1*2*0*24*15*2\r\n0*2*0*7*0*2\r\n2*1*1*24*15*1\r\n' > "$work/tune.tvm"

# The installed program at $1 must export the same MIDI file and page picture
# as the program of the build folder, which proves it found its data folder.
run_installed() {  # run_installed PROGRAM WHERE
  local program=$1 where=$2
  "$exe" --export-midi "$work/tune.tvm" "$work/expected.mid" &&
    "$exe" --export-page "$work/tune.tvm" "$work/expected.png" ||
    { fail "the build's program cannot export the fixture"; return; }
  local v
  v=$("$program" --version 2>&1)
  [ "$v" = "pentara $version" ] && ok "$where: --version" || fail "$where: --version printed '$v'"
  "$program" --export-midi "$work/tune.tvm" "$work/$where.mid" 2> "$work/err.txt"
  local status=$?
  if [ $status -eq 0 ] && cmp -s "$work/expected.mid" "$work/$where.mid"; then
    ok "$where: --export-midi"
  else
    fail "$where: --export-midi (exit status $status): $(cat "$work/err.txt")"
  fi
  "$program" --export-page "$work/tune.tvm" "$work/$where.png" 2> "$work/err.txt"
  status=$?
  if [ $status -eq 0 ] && cmp -s "$work/expected.png" "$work/$where.png"; then
    ok "$where: --export-page"
  else
    fail "$where: --export-page (exit status $status): $(cat "$work/err.txt")"
  fi
}

# With its share folder gone, the program must say it looked there first.
check_lookup_order() {  # check_lookup_order PREFIX WHERE
  local prefix=$1 where=$2
  mv "$prefix/share/pentara" "$prefix/share/pentara.away"
  if "$prefix/bin/pentara" --export-page "$work/tune.tvm" "$work/none.png" 2> "$work/err.txt"; then
    echo "note: $where: a data folder was found elsewhere (the configured prefix); order not checked"
  else
    local first
    first=$(grep -A1 '^Cercata in:' "$work/err.txt" | sed -n 2p)
    [ "$first" = "$(cd "$prefix" && pwd -P)/share/pentara/Disegno-Note" ] &&
      ok "$where: ../share/pentara is looked in first" ||
      fail "$where: first folder looked in is '$first': $(cat "$work/err.txt")"
  fi
  mv "$prefix/share/pentara.away" "$prefix/share/pentara"
}

case "$check" in
  desktop)
    need desktop-file-validate desktop-file-utils
    quiet "desktop-file-validate $id.desktop" "" desktop-file-validate "$pkg/$id.desktop"
    ;;
  metainfo)
    need appstreamcli appstream
    # Pedantic notes (the upper-case letters of the id) are allowed.
    quiet "appstreamcli validate $id.metainfo.xml" \
      '^P: |Validation was successful' appstreamcli validate --no-net "$pkg/$id.metainfo.xml"
    release=$(grep -o '<release version="[^"]*"' "$pkg/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
    [ "$release" = "$version" ] && ok "newest release is $version" ||
      fail "newest release in the metadata is '$release', the program is $version"
    ;;
  mime)
    need xmllint libxml2-utils
    need update-mime-database shared-mime-info
    need xdg-mime xdg-utils
    need mimetype libfile-mimeinfo-perl
    quiet "xmllint $id.xml" "" xmllint --noout "$pkg/$id.xml"
    mkdir -p "$work/share/mime/packages" "$work/home"
    cp "$pkg/$id.xml" "$work/share/mime/packages/"
    quiet "update-mime-database" "" env XDG_DATA_DIRS="$work/share" update-mime-database "$work/share/mime"
    printf '1*2*0*24*15*2\r\n' > "$work/song.tvm"
    type=$(XDG_DATA_DIRS=$work/share XDG_DATA_HOME=$work/home XDG_CURRENT_DESKTOP=X-Generic \
      xdg-mime query filetype "$work/song.tvm" 2>&1)
    [ "$type" = "application/x-pentara-score" ] && ok "xdg-mime: a .tvm file is $type" ||
      fail "xdg-mime query filetype gives '$type'"
    ;;
  manual)
    need groff groff-base
    need man man-db
    # The English page and the Italian one, each checked the same way.
    for page in pentara.1 pentara.it.1; do
      grep -q "^\.TH PENTARA 1 \"[^\"]*\" \"Pentara $version\"" "$pkg/$page" &&
        ok "$page names version $version" || fail "the .TH line of $page does not name Pentara $version"
      # Only the warnings are kept: the rendered page goes to /dev/null.
      quiet "groff -ww -man $page" "" groff -ww -man -Tutf8 -z "$pkg/$page"
      # shellcheck disable=SC2016  # $1 is the inner shell's
      quiet "man --warnings $page" "" sh -c 'MANWIDTH=80 man --warnings -l -Tutf8 "$1" > /dev/null' sh "$pkg/$page"
      # Every option the program knows is in the manual.
      for option in $("$exe" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$pkg/$page" ||
          fail "$page does not describe $option"
      done
    done
    # The pages name the same sections, in the same order, only in their languages.
    [ "$(grep -c '^\.SH' "$pkg/pentara.1")" = "$(grep -c '^\.SH' "$pkg/pentara.it.1")" ] &&
      ok "both pages have the same number of sections" || fail "the pages have different numbers of sections"
    ;;
  deb)
    need cpack cmake
    need dpkg-deb dpkg
    need dpkg-shlibdeps dpkg-dev
    need lintian lintian
    if ! (cd "$build" && cpack -G DEB -B "$work/deb" > "$work/cpack.log" 2>&1); then
      fail "cpack -G DEB:"; sed 's/^/    /' "$work/cpack.log"; exit 1
    fi
    deb=$(ls "$work"/deb/pentara_"$version"_*.deb 2> /dev/null)
    [ -f "$deb" ] && ok "cpack built $(basename "$deb")" || { fail "no pentara_${version}_ARCH.deb"; exit 1; }
    # Errors and warnings fail, except the ones the README lists with their reason.
    lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1
    status=$?
    issues=$(grep -E '^[EW]: ' "$work/lintian.log")
    [ $status -eq 0 ] && [ -z "$issues" ] && ok "lintian" ||
      { fail "lintian (exit status $status):"; sed 's/^/    /' "$work/lintian.log"; }
    control=$(dpkg-deb -f "$deb" Section Depends Recommends)
    printf '%s\n' "$control" | grep -q '^Section: sound$' && ok "section sound" || fail "section: $control"
    printf '%s\n' "$control" | grep -q 'timgm6mb-soundfont' && printf '%s\n' "$control" | grep -q 'libqt6widgets6' &&
      ok "depends on the soundfont and the shared libraries" || fail "depends: $control"
    printf '%s\n' "$control" | grep -qx 'Recommends: fluid-soundfont-gm' &&
      ok "recommends the better soundfont" || fail "recommends: $control"
    outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -vE '^\./(usr/.*)?$')
    [ -z "$outside" ] && ok "every file is under /usr" || fail "files outside /usr: $outside"
    contents=$(dpkg-deb -c "$deb")  # listed once: grep -q would cut a listing's pipe short
    for file in bin/pentara share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/mime/packages/$id.xml share/man/man1/pentara.1.gz share/man/it/man1/pentara.1.gz \
        share/pentara/translations/pentara_en.qm share/pentara/translations/pentara_it.qm \
        share/doc/pentara/copyright \
        share/icons/hicolor/scalable/apps/$id.svg share/pentara/Disegno-Note/Rigo-01.gif \
        $(for s in 16 32 48 64 128 256; do echo "share/icons/hicolor/${s}x$s/apps/$id.png"; done); do
      grep -q " \./usr/$file\$" <<< "$contents" || fail "the package lacks /usr/$file"
    done
    dpkg-deb -x "$deb" "$work/root" || { fail "dpkg-deb -x"; exit 1; }
    run_installed "$work/root/usr/bin/pentara" "unpacked .deb"
    check_lookup_order "$work/root/usr" "unpacked .deb"
    ;;
  prefix)
    need cmake cmake
    cmake --install "$build" --prefix "$work/prefix" > "$work/install.log" 2>&1 ||
      { fail "cmake --install:"; sed 's/^/    /' "$work/install.log"; exit 1; }
    run_installed "$work/prefix/bin/pentara" "installed prefix"
    check_lookup_order "$work/prefix" "installed prefix"
    # The translations installed are the ones built into the program.
    for lang in en it; do
      cmp -s "$build/pentara_$lang.qm" "$work/prefix/share/pentara/translations/pentara_$lang.qm" &&
        ok "installed pentara_$lang.qm" || fail "share/pentara/translations/pentara_$lang.qm differs or is missing"
    done
    # The installed program's help in each language.
    for lang in "en:Editor of one-voice melodies" "it:Editor di melodie a una voce"; do
      XDG_CONFIG_HOME=$work/config "$work/prefix/bin/pentara" --lang "${lang%%:*}" --help 2>&1 | grep -qF "${lang#*:}" &&
        ok "pentara --lang ${lang%%:*} --help speaks its language" || fail "pentara --lang ${lang%%:*} --help: no \"${lang#*:}\""
    done
    # man finds the English page by default and the Italian one with -L it.
    if command -v man > /dev/null; then
      for lang in en:NAME it:NOME; do
        # MANPATH, not -M: man looks in the language's subfolders only of MANPATH.
        heading=$(MANPATH=$work/prefix/share/man MANWIDTH=80 man -L "${lang%:*}" -Tutf8 pentara 2> /dev/null |
          sed -n 's/\x1b\[[0-9;]*m//g; s/.\x08//g; /^[A-Z][A-Z]*$/{p;q}')
        [ "$heading" = "${lang#*:}" ] && ok "man -L ${lang%:*} pentara begins with ${lang#*:}" ||
          fail "man -L ${lang%:*} pentara: first heading '$heading', not ${lang#*:}"
      done
    fi
    ;;
  *)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }

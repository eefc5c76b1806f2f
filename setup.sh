#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pentara setup: installs what is missing (Debian 12, as root), builds, then
#   ./setup.sh run [ARGS...]   builds only the editor (no tests, no benchmarks),
#                              then starts it
#   ./setup.sh test            checks formatting, clang-tidy and shellcheck, then runs
#                              every test: unit, widget, end-to-end, outside MIDI
#                              readers, the sanitizer build and the fuzzer
#   ./setup.sh build           only builds
#   ./setup.sh package         builds the editor alone and its Debian package,
#                              build/pentara_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
MODE=${1:-run}
[ $# -gt 0 ] && shift

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  librtmidi-dev libjack-jackd2-dev libasound2-dev libfluidsynth-dev timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils poppler-utils fonts-dejavu-core
  midicsv python3 python3-mido
  dpkg-dev desktop-file-utils appstream libxml2-utils lintian
  xdg-utils libfile-mimeinfo-perl shared-mime-info groff-base man-db
  libsmf-dev zlib1g-dev lilypond libsndfile1-dev abcmidi abcm2ps
  # MuseScore 3 reads the MusicXML export back in the outside-reader tests.
  musescore3
  # The MIDI input's tests and benchmark start a JACK server of their own (jackd -d dummy).
  jackd2
  # The accessibility test: the AT-SPI bus and registry, Python's client of it, a D-Bus session.
  at-spi2-core python3-pyatspi dbus
  # The C library's messages in Italian, for the system's reasons in the Italian interface.
  libc-l10n
  # For the benchmarks only: a sound server of their own with a null sink, its
  # recorder (parec), and the fluidsynth command line to compare the latency with.
  pulseaudio pulseaudio-utils fluidsynth
  # The test command's lint steps (clang-format and clang-tidy come with clang's tools).
  clang-format clang-tidy shellcheck
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
      echo "setup: these packages are missing; run this script as root (or with sudo) once" >&2
      exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

JOBS=${PENTARA_JOBS:-$(nproc)}  # parallel compile jobs

build() {  # build PRESET [cmake options...]: the presets are in CMakePresets.json
  local preset=$1; shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" -j "$JOBS"
}

# The project's own C++ sources and shell scripts (tracked or new, not ignored).
cxx_sources() { git -C "$ROOT" ls-files -co --exclude-standard -- '*.cpp' '*.h'; }
shell_scripts() { git -C "$ROOT" ls-files -co --exclude-standard -- '*.sh' .ci/run; }

lint() {  # formatting, static analysis of the sources in build/, shell scripts
  echo "== clang-format"
  cxx_sources | (cd "$ROOT" && xargs clang-format --dry-run --Werror)
  echo "== clang-tidy"
  # The files compiled into build/ (compile_commands.json), headers through them;
  # PENTARA_TIDY_BASE=REV: only the C++ files changed since REV.
  local files
  if [ -n "${PENTARA_TIDY_BASE:-}" ]; then
    files=$(git -C "$ROOT" diff --name-only "$PENTARA_TIDY_BASE" -- '*.cpp'; git -C "$ROOT" ls-files -o --exclude-standard -- '*.cpp')
  else
    files=$(cxx_sources | grep '\.cpp$')
  fi
  [ -z "$files" ] || (cd "$ROOT" && printf '%s\n' "$files" | xargs run-clang-tidy -quiet -p "$ROOT/build" -j "$JOBS") \
    > "$ROOT/build/clang-tidy.log" 2>&1 || { grep -E 'warning:|error:' "$ROOT/build/clang-tidy.log"; exit 1; }
  echo "== shellcheck"
  shell_scripts | (cd "$ROOT" && xargs shellcheck)
}

install_missing
case "$MODE" in
  build)
    build release -DPENTARA_TEST_HOOKS=ON
    ;;
  package)
    # Installed under /usr; only the editor is built, and CPack's install step
    # does not build the tests and benchmarks either.
    # The package's program has no test-only start-up input (PENTARA_TEST_HOOKS).
    cmake --preset release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      -DPENTARA_TEST_HOOKS=OFF >/dev/null
    cmake --build --preset release -j "$JOBS" --target pentara
    (cd "$ROOT/build" && cpack -G DEB)
    debs=("$ROOT"/build/pentara_*.deb)
    echo "setup: install it with: apt install ${debs[0]}"
    ;;
  run)
    # Only the editor: a first start does not wait for the tests and benchmarks.
    cmake --preset release -DPENTARA_TESTS=OFF -DPENTARA_BENCH=OFF -DPENTARA_TEST_HOOKS=OFF >/dev/null
    cmake --build --preset release -j "$JOBS" --target pentara
    exec "$ROOT/build/pentara" "$@"
    ;;
  test)
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
      XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
    fi
    echo "== release build and tests"
    build release -DPENTARA_TESTS=ON -DPENTARA_BENCH=ON -DPENTARA_TEST_HOOKS=ON
    lint
    ctest --preset release -j "$JOBS" | tee "$ROOT/build/ctest.log"
    echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
    # The sanitizer options and the tests left out are in the asan test preset.
    build asan
    ctest --preset asan -j "$JOBS" | tee "$ROOT/build-asan/ctest.log"
    echo "== ThreadSanitizer build of the player and the score document, and their tests"
    cmake --preset tsan >/dev/null
    cmake --build --preset tsan -j "$JOBS" --target test_sound test_app test_ui
    ctest --preset tsan -j "$JOBS" -R '^(ScorePlayer|ScoreDocument|Playback|EntryOrder|ModalSilence)' |
      tee "$ROOT/build-tsan/ctest.log"
    echo "== score reader, MIDI, MusicXML and ABC import fuzzers"
    build fuzz
    "$ROOT/fuzz/run_fuzzer.sh" "$ROOT/build-fuzz" "${PENTARA_FUZZ_SECONDS:-60}"
    # ctest's summaries: "100% tests passed, 0 tests failed out of N".
    total=$(awk '/tests failed out of/ { n += $NF } END { print n + 0 }' \
      "$ROOT/build/ctest.log" "$ROOT/build-asan/ctest.log" "$ROOT/build-tsan/ctest.log")
    echo "tests: $((total + 1)) passed, 0 failed"  # the fuzzer run counts as one
    ;;
  *)
    echo "usage: $0 [run [ARGS...] | test | build | package]" >&2
    exit 2
    ;;
esac

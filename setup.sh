#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pentara setup: installs what is missing (Debian 12, as root), builds, then
#   ./setup.sh run [ARGS...]   builds only the editor (no tests, no benchmarks),
#                              then starts it
#   ./setup.sh test            runs every test: unit, widget, end-to-end, outside
#                              MIDI readers, the sanitizer build and the fuzzer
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
  librtmidi-dev libasound2-dev libfluidsynth-dev timgm6mb-soundfont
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
  # For the benchmarks only: a sound server of their own with a null sink, its
  # recorder (parec), and the fluidsynth command line to compare the latency with.
  pulseaudio pulseaudio-utils fluidsynth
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

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

install_missing
case "$MODE" in
  build)
    build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release
    ;;
  package)
    # Installed under /usr; only the editor is built, and CPack's install step
    # does not build the tests and benchmarks either.
    cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build "$ROOT/build" -j "$JOBS" --target pentara
    (cd "$ROOT/build" && cpack -G DEB)
    echo "setup: install it with: apt install $(ls "$ROOT"/build/pentara_*.deb | head -1)"
    ;;
  run)
    # Only the editor: a first start does not wait for the tests and benchmarks.
    cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPENTARA_TESTS=OFF -DPENTARA_BENCH=OFF >/dev/null
    cmake --build "$ROOT/build" -j "$JOBS" --target pentara
    exec "$ROOT/build/pentara" "$@"
    ;;
  test)
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
      XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
    fi
    echo "== release build and tests"
    build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DPENTARA_TESTS=ON -DPENTARA_BENCH=ON -DPENTARA_WERROR=ON
    (cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS") | tee "$ROOT/build/ctest.log"
    echo "== AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
    build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPENTARA_SANITIZE=ON -DPENTARA_TESTS=ON -DPENTARA_BENCH=OFF
    (cd "$ROOT/build-asan" && \
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      LSAN_OPTIONS=suppressions="$ROOT/tests/lsan.supp":print_suppressions=0 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --output-on-failure -j "$JOBS" -E '^(e2e|pictures_reproducible)') | tee "$ROOT/build-asan/ctest.log"
    echo "== ThreadSanitizer build of the player and the score document, and their tests"
    cmake -S "$ROOT" -B "$ROOT/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENTARA_TESTS=ON \
      -DPENTARA_BENCH=OFF "-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" \
      -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread >/dev/null
    cmake --build "$ROOT/build-tsan" -j "$JOBS" --target test_sound test_app test_ui
    (cd "$ROOT/build-tsan" && TSAN_OPTIONS=halt_on_error=1 \
      ctest --output-on-failure -j "$JOBS" -R '^(ScorePlayer|ScoreDocument|Playback|EntryOrder|ModalSilence)') |
      tee "$ROOT/build-tsan/ctest.log"
    echo "== score reader and MIDI import fuzzers"
    CC=clang CXX=clang++ build "$ROOT/build-fuzz" -DPENTARA_FUZZ=ON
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

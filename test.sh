#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then runs
# the Qt-free tests and the window's tests again under the address and
# undefined-behaviour sanitizers, and every file and frame parser under
# libFuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
quor_install_missing

jobs=$(nproc)
# The sanitizer folders build the same Qt-free libraries with the same flags:
# with paths taken relative to the source tree, the compiler cache serves the
# second folder from the first.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOR_QT_FREE_ONLY=ON -DQUOR_SANITIZE=ON \
  -DQUOR_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 900

# The window and its dialogs under the same sanitizers, with leak checks: only
# the window's test programs and what they need are built.
cmake -S . -B build-asan-ui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOR_SANITIZE=ON -DQUOR_BENCH=OFF >/dev/null
cmake --build build-asan-ui -j "$jobs" --target quor_window_tests
# intercept_tls_get_addr=0: up to GCC 13 the runtime's __tls_get_addr hook takes
# any dynamic TLS block that happens to start 16 bytes into a page for an old
# glibc layout and reads a bogus range from before it, so the leak checker's
# tracer dies at exit ("Tracer caught signal 11") in whichever program gets
# that layout, again on every run. Without the hook the plugins' dynamic TLS
# is not scanned as roots; no test relies on that. Should the tracer still die
# for another reason, only the programs it failed in run once more; a real
# leak or failure fails again.
asan_ui_options=detect_leaks=1:intercept_tls_get_addr=0
asan_ui_log=$(mktemp)
if ! ASAN_OPTIONS=$asan_ui_options UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan-ui -L window -LE whole_match -j "$jobs" --output-on-failure --timeout 900 | tee "$asan_ui_log"; then
  grep -q "Tracer caught signal" "$asan_ui_log" || exit 1
  ASAN_OPTIONS=$asan_ui_options UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan-ui -L window -LE whole_match --rerun-failed --output-on-failure --timeout 900
fi
rm -f "$asan_ui_log"

# clang and libFuzzer, Qt-free layers only; QUOR_FUZZ_SECONDS per target (10 targets).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOR_QT_FREE_ONLY=ON -DQUOR_FUZZ=ON -DQUOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target quor_fuzzers
scripts/fuzz.sh build-fuzz "${QUOR_FUZZ_SECONDS:-15}"

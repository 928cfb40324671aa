#!/usr/bin/env bash
# Installs, builds and runs the whole test suite: first as built normally, then
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, with
# a short run of every fuzzer. KIVMETER_SANITIZE_TESTS=0 skips the second stage.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
jobs=${KIVMETER_JOBS:-$(nproc)}
"$root/scripts/setup.sh" --with-tests
ctest --test-dir "$build" --output-on-failure -j"$jobs"

[[ ${KIVMETER_SANITIZE_TESTS:-1} == 0 ]] && exit 0

asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
if [[ ! -f "$asan/build.ninja" ]] || ! grep -q "KIVMETER_FUZZ:BOOL=ON" "$asan/CMakeCache.txt" 2>/dev/null; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$asan" -G Ninja -DKIVMETER_BUILD_TESTS=ON \
        -DKIVMETER_SANITIZE=ON -DKIVMETER_FUZZ=ON -DKIVMETER_BENCH=OFF
fi
cmake --build "$asan" -j"$jobs"
# Any report fails its test: the first error ends the process with a non-zero
# status, and leaks count as errors.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$asan" --output-on-failure -j"$jobs"

#!/usr/bin/env bash
# Installs, builds and runs the whole test suite: first as built normally, then
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, with
# a short run of every fuzzer. KIVMETER_SANITIZE_TESTS=0 skips the second stage.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${KIVMETER_JOBS:-$(nproc)}
"$root/scripts/build-tests.sh"
source "$root/scripts/sanitizer-options.sh"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
[[ ${KIVMETER_SANITIZE_TESTS:-1} == 0 ]] && exit 0
ctest --test-dir "$asan" --output-on-failure -j"$jobs"

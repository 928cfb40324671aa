#!/usr/bin/env bash
# Installs what the tests need and builds both trees the test command runs:
# build/ as normally built, and build-asan/ with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer plus the fuzzers (unless
# KIVMETER_SANITIZE_TESTS=0).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${KIVMETER_JOBS:-$(nproc)}
"$root/scripts/setup.sh" --with-tests

[[ ${KIVMETER_SANITIZE_TESTS:-1} == 0 ]] && exit 0
if [[ ! -f "$asan/build.ninja" ]] || ! grep -q "KIVMETER_FUZZ:BOOL=ON" "$asan/CMakeCache.txt" 2>/dev/null; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$asan" -G Ninja -DKIVMETER_BUILD_TESTS=ON \
        -DKIVMETER_SANITIZE=ON -DKIVMETER_FUZZ=ON -DKIVMETER_BENCH=OFF
fi
cmake --build "$asan" -j"$jobs"

#!/usr/bin/env bash
# Installs what the tests need and builds the trees the test command runs:
# build/ as normally built, and build-asan/ with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer plus the fuzzers (unless
# KIVMETER_SANITIZE_TESTS=0).
#   scripts/build-tests.sh [all|normal|sanitizer]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${KIVMETER_JOBS:-$(nproc)}
what=${1:-all}
case $what in
all | normal | sanitizer) ;;
*) echo "usage: scripts/build-tests.sh [all|normal|sanitizer]" >&2; exit 2 ;;
esac

if [[ $what != sanitizer ]]; then
    "$root/scripts/setup.sh" --with-tests
fi
[[ $what == normal || ${KIVMETER_SANITIZE_TESTS:-1} == 0 ]] && exit 0
source "$root/scripts/cmake-tree.sh"
CC=clang CXX=clang++ configure_tree "$asan" "KIVMETER_FUZZ:BOOL=ON" -DKIVMETER_BUILD_TESTS=ON \
    -DKIVMETER_SANITIZE=ON -DKIVMETER_FUZZ=ON -DKIVMETER_BENCH=OFF
cmake --build "$asan" -j"$jobs"

#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over the program's own sources
# (src/, tests/, bench/), using the compile commands of the normal build
# (scripts/build-tests.sh normal makes it). Fails on any finding. Takes about
# a quarter of an hour of CPU, so it is a script of its own rather than a
# stage of run-tests.sh, which checks the format.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
jobs=${KIVMETER_JOBS:-$(nproc)}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy: no $build/compile_commands.json; build first (scripts/build-tests.sh normal)" >&2
    exit 2
fi
# The generated sources (moc, uic) are Qt's, not ours.
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$root/(src|tests|bench)/"

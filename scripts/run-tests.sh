#!/usr/bin/env bash
# Installs, builds and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh" --with-tests
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Takes the two pictures the README shows again, as the window tests take
# them on a private X server with a window manager (tests/ui/on-x-server.sh),
# and puts them in docs/: the main window (docs/window.png) and the channel
# table window (docs/channel-table.png). Run it after a change to either
# window, and commit the pictures with the change.
#   scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}

"$root/scripts/setup.sh" --with-tests
rm -f "$build/artifacts/window-xcb.png" "$build/artifacts/channel-table-xcb.png"
KIVMETER_BUILD_DIR=$build "$root/tests/ui/on-x-server.sh" "$build/tests/ui_tests" \
    --gtest_filter='WindowOnX11.Screenshot*'
install -m 0644 "$build/artifacts/window-xcb.png" "$root/docs/window.png"
install -m 0644 "$build/artifacts/channel-table-xcb.png" "$root/docs/channel-table.png"
echo "wrote docs/window.png and docs/channel-table.png"

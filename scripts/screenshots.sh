#!/usr/bin/env bash
# Takes the pictures the README shows again, as the window tests take them
# on a private X server with a window manager (tests/ui/on-x-server.sh), in
# Chinese and in English (KIVMETER_LANG=zh and en), and puts them in docs/:
# the main window (docs/window.png, docs/window-en.png) and the channel table
# window (docs/channel-table.png, docs/channel-table-en.png). Run it after a
# change to either window or to their texts, and commit the pictures with it.
#   scripts/screenshots.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}

"$root/scripts/setup.sh" --with-tests
for language in zh en; do
    rm -f "$build/artifacts/window-$language-xcb.png" "$build/artifacts/channel-table-$language-xcb.png"
    KIVMETER_LANG=$language KIVMETER_BUILD_DIR=$build "$root/tests/ui/on-x-server.sh" \
        "$build/tests/ui_tests" --gtest_filter='WindowOnX11.Screenshot*'
done
install -m 0644 "$build/artifacts/window-zh-xcb.png" "$root/docs/window.png"
install -m 0644 "$build/artifacts/channel-table-zh-xcb.png" "$root/docs/channel-table.png"
install -m 0644 "$build/artifacts/window-en-xcb.png" "$root/docs/window-en.png"
install -m 0644 "$build/artifacts/channel-table-en-xcb.png" "$root/docs/channel-table-en.png"
echo "wrote docs/window.png, docs/channel-table.png, docs/window-en.png and docs/channel-table-en.png"

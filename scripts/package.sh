#!/usr/bin/env bash
# Installs what is needed, builds, and makes the Debian package
# kivmeter_<version>_<arch>.deb in the build folder: the program, its fonts,
# menu entry, icon, manual page and shell completion.
#   scripts/package.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh" --with-packaging
log=$(cd "$build" && cpack -G DEB)
deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$log")
if [[ -z $deb ]]; then
    echo "$log" >&2
    exit 1
fi
echo "Built $deb"
echo "Install it with: sudo apt install $deb"

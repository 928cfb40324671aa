#!/usr/bin/env bash
# Installs, builds and shows kivmeter at work on its built-in defaults.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
kivmeter="$build/bin/kivmeter"

echo
echo "== The name 仪表 as the horizontal VFD panel receives it =="
"$kivmeter" glyph "仪表" --model r_vfd --direction lr
echo
echo "== The unit kg on the vertical VFD panel =="
"$kivmeter" glyph "kg" --model c_vfd

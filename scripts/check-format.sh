#!/usr/bin/env bash
# Fails when a source differs from what clang-format makes of it (.clang-format),
# naming each place, or when the include graph of src/ has a circle or an
# include that does not name its folder (scripts/include-graph.py).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 2
status=0
mapfile -d '' sources < <(find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if clang-format --dry-run -Werror "${sources[@]}"; then
    echo "format: ${#sources[@]} sources as clang-format makes them"
else
    echo "format: FAILED (clang-format -i FILE puts a file right)"
    status=1
fi
python3 "$root/scripts/include-graph.py" || status=1
exit "$status"

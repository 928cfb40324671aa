#!/usr/bin/env bash
# The test command's check of the two languages: every text the sources hand
# to the translation system is in its area's catalogues and translated,
# finished, in both (Chinese and English). lupdate gathers the texts afresh
# into copies of the catalogues; a text it adds, or one it finds unfinished,
# fails the check with its area and text.
#   scripts/check-translations.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/translation-areas.sh"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[[ -x $lupdate ]] || { echo "check-translations: lupdate is missing (qt6-l10n-tools)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for area in "${!kiv_areas[@]}"; do
    read -r -a sources <<<"${kiv_areas[$area]}"
    for language in zh_CN en; do
        ts=translations/${area}_${language}.ts
        cp "$root/$ts" "$work/${area}_${language}.ts"
        (cd "$root" && "$lupdate" -silent -no-obsolete -locations none -source-language zh_CN \
            "${sources[@]}" -ts "$work/${area}_${language}.ts")
        if ! cmp -s "$root/$ts" "$work/${area}_${language}.ts"; then
            echo "check-translations: $ts is not up to date with the sources (scripts/update-translations.sh $area):"
            diff "$root/$ts" "$work/${area}_${language}.ts" | grep '^>.*<source>' | head -n 20 | sed 's/^> */    /'
            failed=1
        fi
        if grep -q 'type="unfinished"' "$root/$ts"; then
            echo "check-translations: $ts has unfinished texts:"
            grep -B2 'type="unfinished"' "$root/$ts" | grep '<source>' | head -n 20 | sed 's/^ */    /'
            failed=1
        fi
    done
done
((failed == 0)) && echo "check-translations: every text is translated in both catalogues"
exit "$failed"

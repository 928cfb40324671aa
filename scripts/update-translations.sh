#!/usr/bin/env bash
# Gathers the texts of each area of the sources into its catalogues,
# translations/AREA_zh_CN.ts and translations/AREA_en.ts, with Debian's
# lupdate (qt6-l10n-tools): new texts come in unfinished, texts gone go.
# Then open them in Linguist (linguist-qt6) or an editor and translate.
#   scripts/update-translations.sh [AREA...]   (default: every area)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/translation-areas.sh"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
areas=("$@")
((${#areas[@]})) || areas=("${!kiv_areas[@]}")
for area in "${areas[@]}"; do
    read -r -a sources <<<"${kiv_areas[$area]}"
    (cd "$root" && "$lupdate" -silent -no-obsolete -locations none -source-language zh_CN \
        "${sources[@]}" -ts "translations/${area}_zh_CN.ts" "translations/${area}_en.ts")
done

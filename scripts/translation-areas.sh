# The areas of the sources and the catalogues of each: translations/AREA_zh_CN.ts
# and translations/AREA_en.ts hold the texts of these folders and files, and
# no other. Sourced by update-translations.sh and check-translations.sh.
declare -A kiv_areas=(
    [commands]="src/app/commands src/app/main.cpp"
    [cli]="src/app/cli src/app/settings"
    [run]="src/run src/glyph src/serial src/render"
    [channels]="src/channels src/common"
    [sim]="src/sim"
    [ui]="src/ui"
)

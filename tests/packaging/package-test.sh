#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary
# root and checks it as a user meets it: the program runs with its own fonts,
# the menu entry, software-centre description and manual page are valid, the
# manual page and the shell completion know every command and option, the
# binary is stripped and the dependencies were computed.
#   package-test.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 app_id=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# Runs a check that must succeed and print nothing, as validators report.
quiet() {
    local what=$1 out
    shift
    if ! out=$("$@" 2>&1) || [[ -n $out ]]; then
        fail "$what: $out"
    fi
}
# Runs a formatter that must succeed without a word on standard error.
no_warnings() {
    local what=$1 err
    shift
    if ! err=$("$@" 2>&1 >/dev/null) || [[ -n $err ]]; then
        fail "$what: $err"
    fi
}

# The package, made apart from the build folder's own packages.
arch=$(dpkg --print-architecture)
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
fi
deb=$work/out/kivmeter_${version}_${arch}.deb
if [[ ! -f $deb ]]; then
    echo "FAIL: no kivmeter_${version}_${arch}.deb; cpack made: $(ls "$work/out")" >&2
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libsqlite3-0; do
    [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
        fail "Depends lacks $library, so it was not computed from the shared libraries: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"

share=$root/usr/share
expected=(
    usr/bin/kivmeter
    usr/share/kivmeter/fonts/hzk16
    usr/share/kivmeter/fonts/asc16
    "usr/share/applications/$app_id.desktop"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/man/man1/kivmeter.1.gz
    usr/share/bash-completion/completions/kivmeter
    usr/share/doc/kivmeter/copyright
    usr/share/doc/kivmeter/changelog.gz
)
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "the package lacks /$file"
done
programs=$(cd "$root" && find . -type f -perm -u+x | sort)
[[ $programs == "./usr/bin/kivmeter" ]] || fail "the package's programs are not kivmeter alone: $programs"

# Stripped: no symbol table, no debugging sections.
sections=$(readelf -S --wide "$root/usr/bin/kivmeter")
if grep -qE '\.symtab|\.debug_' <<<"$sections"; then
    fail "usr/bin/kivmeter is not stripped"
fi

# The unpacked program finds the fonts beside it, without being told where.
clean_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" LANG=C.UTF-8)
mkdir -p "$work/home"
if ! preview=$("${clean_env[@]}" "$root/usr/bin/kivmeter" preview --model r_vfd --name AB 2>&1); then
    fail "kivmeter preview failed: $preview"
fi
[[ $(head -n1 <<<"$preview") == "font folder: $share/kivmeter/fonts,"* ]] ||
    fail "kivmeter preview did not use the package's fonts: $(head -n1 <<<"$preview")"
# The same dots as the build tree's program draws from the generated fonts.
from_build=$("${clean_env[@]}" "$build/bin/kivmeter" preview --model r_vfd --name AB)
[[ $(tail -n +2 <<<"$preview") == "$(tail -n +2 <<<"$from_build")" ]] ||
    fail "the package's fonts draw AB otherwise than the generated ones"
grep -q '#' <<<"$preview" || fail "kivmeter preview lit no dot"

desktop=$share/applications/$app_id.desktop
quiet "desktop-file-validate" desktop-file-validate "$desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the entry's icon $icon is not installed"
[[ $(sed -n 's/^Exec=//p' "$desktop") == kivmeter ]] || fail "the entry does not start kivmeter"

metainfo=$share/metainfo/$app_id.metainfo.xml
if ! out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
    fail "appstreamcli validate: $out"
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"

manual=$share/man/man1/kivmeter.1.gz
zcat "$manual" >"$work/kivmeter.1"
no_warnings "man --warnings" env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual"
no_warnings "man --warnings in the C locale" env LC_ALL=C MANWIDTH=80 man --warnings -l "$manual"
no_warnings "groff -ww" groff -ww -man -z "$work/kivmeter.1"

# Every command and option that the program's help lists is in the manual
# page and in the completion.
completion=$share/bash-completion/completions/kivmeter
commands=$("$root/usr/bin/kivmeter" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[[ -n $commands ]] || fail "kivmeter --help lists no command"
completed=$(bash -c 'source "$1"; COMP_WORDS=(kivmeter ""); COMP_CWORD=1; _kivmeter; echo "${COMPREPLY[*]}"' _ "$completion")
for command in $commands; do
    grep -qF ".SS \"kivmeter $command" "$work/kivmeter.1" || fail "the manual page has no section for $command"
    [[ " $completed " == *" $command "* ]] || fail "the completion does not offer $command"
    options=$("${clean_env[@]}" "$root/usr/bin/kivmeter" "$command" --help |
        { grep -oE -- '--[a-z][a-z0-9-]*' || true; } | sort -u)
    completing=$(bash -c 'source "$1"; _kivmeter_options "$2"' _ "$completion" "$command")
    for option in $options; do
        grep -qF -- "${option//-/\\-}" "$work/kivmeter.1" || fail "the manual page lacks $option of $command"
        [[ " $completing " == *" $option "* ]] || fail "the completion lacks $option of $command"
    done
done
for variable in KIVMETER_FONT_DIR KIVMETER_PORT_COM KIVMETER_FRAME_WAIT_MS; do
    grep -qF "$variable" "$work/kivmeter.1" || fail "the manual page does not describe $variable"
done

# The terms of every generated file are named.
copyright=$share/doc/kivmeter/copyright
for font in "$share"/kivmeter/fonts/*; do
    grep -q "^Files: .*/share/kivmeter/fonts/$(basename "$font")$" "$copyright" ||
        fail "the copyright file does not name the source and terms of $(basename "$font")"
done

((failures == 0)) || exit 1
echo "kivmeter_${version}_${arch}.deb: all checks passed"

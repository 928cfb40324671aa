#!/usr/bin/env bash
# Builds kivmeter for Windows (scripts/windows-build.sh) and tests it under
# Wine: the unit tests cross-built (those that need a pseudo-terminal or an X
# server skip there), then kivmeter.exe on Wine's COM1, which leads to a
# pseudo-terminal where the Linux build's `kivmeter simulate` serves it, and
# the window on a private Xvfb, whose screenshot lands in
# build-windows/artifacts/window-wine.png. Every COM port Wine offers is mapped
# to the meter's link or to a path that does not exist, so that nothing here
# ever opens one of this machine's own serial ports. Each check prints a PASS
# or FAIL line; the last line counts them.
#   scripts/windows-tests.sh
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${KIVMETER_WINDOWS_BUILD_DIR:-$root/build-windows}
linux=${KIVMETER_BUILD_DIR:-$root/build}
jobs=${KIVMETER_JOBS:-$(nproc)}

"$root/scripts/apt-install.sh" wine wine64 xvfb x11-utils x11-apps netpbm fonts-wqy-microhei || exit 1
"$root/scripts/windows-build.sh" || exit 1
[[ -x $linux/bin/kivmeter ]] || "$root/scripts/setup.sh" || exit 1
kivmeter=$linux/bin/kivmeter
version=$(sed -n 's/^project(kivmeter VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
program=$out/package/kivmeter-$version-win64/kivmeter.exe

work=$(mktemp -d)
passed=0 failed=0
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

check() { # check NAME COMMAND...: PASS when the command succeeds
    local name=$1
    shift
    if "$@"; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        failed=$((failed + 1))
    fi
}

# --- Wine: a prefix of the build's own; its server and helpers start here
# with their output in a log, so that none holds a test's output open.
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$out/artifacts"
# A private X server for every Wine process: Wine's desktop process starts with
# the first of them and serves the window later.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
wine_log=$out/artifacts/wine.log
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "Making the Wine prefix $WINEPREFIX (once)"
    wineboot -i </dev/null >"$wine_log" 2>&1
fi
link=$work/COM1
{
    echo 'Windows Registry Editor Version 5.00'
    echo
    echo '[HKEY_LOCAL_MACHINE\Software\Wine\Ports]'
    echo "\"COM1\"=\"$link\""
    for n in $(seq 2 256); do echo "\"COM$n\"=\"$work/no-port-$n\""; done
} >"$work/ports.reg"
wineserver -k 2>/dev/null
wine regedit /S "$(winepath -w "$work/ports.reg")" </dev/null >>"$wine_log" 2>&1
wineserver -k 2>/dev/null
# A persistent server, started again with the ports read afresh.
wineserver -p </dev/null >>"$wine_log" 2>&1
wine cmd /c exit </dev/null >>"$wine_log" 2>&1

gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dll_dirs=$(sed -n 's/^CMAKE_PREFIX_PATH:UNINITIALIZED=//p' "$out/CMakeCache.txt" | tr ';' '\n' |
    sed 's|$|/bin|')
WINEPATH=
for dir in $dll_dirs "$gcc_dlls" /usr/x86_64-w64-mingw32/lib; do
    WINEPATH+="$(winepath -w "$dir");"
done
export WINEPATH

# --- The unit tests.
echo "=== unit tests under Wine"
check "unit tests under Wine" ctest --test-dir "$out" --output-on-failure -j"$jobs"

# --- kivmeter.exe against the simulated meter.
db=$work/db
"$kivmeter" table init "$db" --csv "$root/scripts/demo-channels.csv" >"$work/init.log" 2>&1 ||
    { cat "$work/init.log"; exit 1; }
db_win=$(winepath -w "$db")

meter() { # meter ARGS...: a simulated meter behind COM1, until the next one
    stop_meter
    rm -f "$link" "$work/meter.log"
    "$kivmeter" simulate --link "$link" --log "$work/meter.log" "$@" >"$work/meter.out" 2>&1 &
    meter_pid=$!
    pids+=("$meter_pid")
    for _ in $(seq 100); do [[ -L $link ]] && return 0; sleep 0.1; done
    cat "$work/meter.out"
    return 1
}
meter_pid=
stop_meter() { # the meter prints what it took and removes its link
    [[ -n $meter_pid ]] || return 0
    kill -INT "$meter_pid" 2>/dev/null
    wait "$meter_pid" 2>/dev/null
    meter_pid=
}
exe() { # exe ARGS...: kivmeter.exe with its output in files; its status
    wine "$program" "$@" </dev/null >"$work/exe.out" 2>"$work/exe.err"
}
# The frames the meter accepted, in order, against those of the Linux dry run.
frames_equal() { # frames_equal DRY-RUN ARGS...
    "$kivmeter" "$@" --dry-run --db-folder "$db" 2>/dev/null | grep -o '@[0-9A-F]*W4[0-9A-F]*' >"$work/want"
    grep ' accepted ' "$work/meter.log" | grep -o '@[0-9A-F]*W4[0-9A-F]*' >"$work/got"
    [[ -s $work/want ]] && cmp -s "$work/want" "$work/got"
}
status_is() { # status_is N COMMAND...
    local want=$1
    shift
    "$@"
    local rc=$?
    ((rc == want)) || { echo "  status $rc, not $want"; cat "$work/exe.err"; return 1; }
}
stored() { "$kivmeter" table show "$db" 2>/dev/null | grep -E "^ *$1 " | grep -qF "$2"; }

run=(send --port COM1 --model r_vfd --device 1 --channel 1 --db-folder "$db_win")
texts=(--name 仪表 --unit kg --print-unit kg)
for pace in fixed reply; do
    wait_ms=300
    [[ $pace == reply ]] && wait_ms=30000
    meter
    check "a whole run at the $pace pace ends with 0" \
        status_is 0 exe "${run[@]}" "${texts[@]}" --pace "$pace" --frame-wait-ms "$wait_ms"
    stop_meter
    check "the meter holds the dry run's frames ($pace pace)" \
        frames_equal send --model r_vfd --device 1 --channel 1 "${texts[@]}"
    check "the name and unit are stored in the table ($pace pace)" stored 1 仪表
done

# The registry's map of serial ports, as Wine makes it from the prefix's
# (which lists every port mapped, whether its path is there or not).
ports_listed() {
    status_is 0 exe ports && grep -qE '^COM1 +default +present +COM1$' "$work/exe.out" &&
        grep -qE '^  COM1 +driver .Device.Serial0$' "$work/exe.out" ||
        { cat "$work/exe.out"; return 1; }
}
meter
check "ports lists COM1 from the registry's map of serial ports" ports_listed
stop_meter

meter --fault never
check "a silent meter ends with 4" status_is 4 exe "${run[@]}" --name AB --frame-wait-ms 200
stop_meter

hung_up() {
    status_is 3 exe "${run[@]}" --name 仪表 --pace reply --frame-wait-ms 30000 &&
        grep -qF "串口已断开，端口已关闭。" "$work/exe.err"
}
meter --fault hang-up-after:3
check "the meter's end closing ends with 3 and the hang-up message" hung_up
stop_meter

printf 'device,channel,name,unit,print_unit\n1,2,温度,℃,C\n1,3,AB,kg,\n' >"$work/sheet.csv"
meter
check "apply of a small sheet ends with 0" status_is 0 exe apply "$(winepath -w "$work/sheet.csv")" \
    --port COM1 --model r_vfd --db-folder "$db_win" --pace reply --frame-wait-ms 30000
stop_meter
check "the meter holds the sheet's dry-run frames" frames_equal apply "$work/sheet.csv" --model r_vfd

# --- The window on a private X server.
localappdata=$(wine cmd /c 'echo %LOCALAPPDATA%' </dev/null 2>/dev/null | tr -d '\r')
appdata=$(winepath -u "$localappdata")/kivmeter
mkdir -p "$appdata" && cp "$db/Kiv_ChanDisplay.db" "$appdata/"
wine "$program" </dev/null >"$work/window.out" 2>&1 &
window_pid=$!
window=
for _ in $(seq 300); do
    window=$(xwininfo -root -tree 2>/dev/null | grep -F '"KIV仪表显示"' | head -n 1)
    [[ -z $window ]] || break
    sleep 0.1
done
check "the window opens under Wine with its caption" test -n "$window"
if [[ -n $window ]]; then
    sleep 2 # its first paint
    # The window alone: its size, and where it lies on the root ("WxH+x+y  +X+Y").
    read -r w h _ _ x y < <(grep -oE '[0-9]+x[0-9]+[+-][0-9]+[+-][0-9]+ +[+-][0-9]+[+-][0-9]+' \
        <<<"$window" | tr 'x+' '  ')
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmcut -left "$x" -top "$y" -width "$w" -height "$h" |
        pnmtopng >"$out/artifacts/window-wine.png"
    echo "screenshot: $out/artifacts/window-wine.png"
fi
kill "$window_pid" 2>/dev/null
wait "$window_pid" 2>/dev/null
rm -rf "$appdata"

echo "windows-tests: $passed passed, $failed failed"
((failed == 0))

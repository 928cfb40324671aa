#!/usr/bin/env bash
# Runs a test program on a real X server: a private Xvfb with the openbox
# window manager, and Qt's xcb platform. The window tests run here once more,
# to check what only a window system shows: the captions it receives, its
# close request, and the screen itself.
#   tests/ui/on-x-server.sh PROGRAM [ARGS...]
# KIVMETER_X_SCREEN sets the screen (1280x1024x24 unless set).
set -euo pipefail
(($# >= 1)) || { echo "usage: $0 PROGRAM [ARGS...]" >&2; exit 2; }
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null ||
        { echo "$tool is missing: scripts/setup.sh --with-tests installs it" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display itself and names it once it is ready, so
# that servers started side by side never race for a number.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 ${KIVMETER_X_SCREEN:-1280x1024x24} -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
read -r -t 60 number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

# The window manager is there once it names its check window on the root;
# xprop prints the root's properties now and each one again as it changes.
mkfifo "$work/spy"
xprop -root -spy >"$work/spy" &
pids+=($!)
exec 4<"$work/spy"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
while :; do
    read -r -t 60 line <&4 || { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
    [[ $line == "_NET_SUPPORTING_WM_CHECK(WINDOW): window id"* ]] && break
done
exec 4<&-

# libxkbcommon-x11 hands strndup a buffer with no terminating NUL, which POSIX
# allows; the sanitizer's strict string checks would take it for an overflow.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
# No session bus: the tests need none, and without an address libdbus would
# try to start one through the X server (leaking what it read on the way).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
"$@"

#!/usr/bin/env bash
# Installs, builds and shows kivmeter at work: a demo channel table and a
# simulated meter on a pseudo-terminal, then the window with "COM1" leading to
# that meter when there is a display, or a command-line run without one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
kivmeter="$build/bin/kivmeter"

# Everything of the demo stays in the build folder: the table in its own data
# folder, the meter behind a fixed link that COM1 points to.
demo="$build/demo"
mkdir -p "$demo"
export XDG_DATA_HOME="$demo/data"
db="$XDG_DATA_HOME/kivmeter"
if [[ ! -f "$db/Kiv_ChanDisplay.db" ]]; then
    "$kivmeter" table init "$db" --csv "$root/scripts/demo-channels.csv"
fi

"$kivmeter" simulate --link "$demo/COM1" --show r_vfd --name-addr 0100 --unit-addr 0140 \
    --log "$demo/frames.log" > "$demo/meter.out" 2>&1 &
meter=$!
trap 'kill -INT $meter 2>/dev/null || true; wait $meter 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [[ -L "$demo/COM1" ]] && break
    sleep 0.05
done
[[ -L "$demo/COM1" ]] || { cat "$demo/meter.out" >&2; echo "the simulated meter did not start" >&2; exit 1; }
export KIVMETER_PORT_COM1="$demo/COM1"
echo "Simulated meter (device 1) on $(head -n 1 "$demo/meter.out"), reached as COM1."
echo "Channel table: $db/Kiv_ChanDisplay.db"
"$kivmeter" table show "$db"

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    cat <<'TEXT'

The window opens. To write a channel of the simulated meter:
  端口设置: 串口 COM1, 波特率 9600bps, 数据位 8bits, 停止位 1bit, 检验类型 无
  (a pseudo-terminal carries 8 data bits without parity only), then 打开端口;
  仪表类型 横式 VFD, 设备号 1, 通道 1; tick 显示名称 and type 仪表, tick 显示单位 and
  type kg; press 执行设置. Ctrl+L shows the frames. Close the window to see
  what the meter displays.
TEXT
    "$kivmeter" || true
else
    echo
    echo "No display: writing channel 1 from the command line (33 frames at the meter's pace of 800 ms)."
    "$kivmeter" send --port COM1 --baud 9600 --model r_vfd --device 1 --channel 1 \
        --name 仪表 --unit kg --print-unit kg
    echo
    "$kivmeter" table show "$db"
fi

kill -INT $meter
wait $meter || true
trap - EXIT
echo
echo "What the simulated meter shows now:"
sed -n '2,$p' "$demo/meter.out"

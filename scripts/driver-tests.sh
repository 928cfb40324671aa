#!/usr/bin/env bash
# Runs the built program on the kernel's own serial drivers. A virtual machine
# (QEMU, software emulation only) boots Debian's kernel with an emulated 16550
# UART (/dev/ttyS1, driver 8250) and an emulated FTDI USB adapter on an xHCI
# controller (/dev/ttyUSB0, driver ftdi_sio). Both are wired to
# pseudo-terminals here, where `kivmeter simulate --path` plays the meter. The
# guest sees this machine's root read-only over 9p, and the build folder on a
# path of its own (/tmp/kivmeter: the checkout may lie anywhere, under /tmp or
# /dev/shm, which the guest mounts its own over, or on a path with blanks,
# commas or any letters), and runs bin/kivmeter from there; this script gives
# it one command at a time over its console and unplugs and plugs the adapter
# through QEMU's monitor.
#
# Nothing is installed into or loaded by this machine's kernel: the kernel
# package is downloaded with apt-get download and unpacked into
# build/driver-tests/, checked against its checksums at every run and fetched
# again when damaged, and no device here is touched but the pseudo-terminals
# QEMU makes. Every process and file of a run goes when it ends; what a run
# that was killed left (its QEMU, its meters, its folder) the next one ends.
#   scripts/driver-tests.sh
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
program=$build/bin/kivmeter
cache=$build/driver-tests
# Where the guest finds the build folder, and the program in it.
guest_build=/tmp/kivmeter
k=$guest_build/bin/kivmeter
# What the guest's kernel needs beyond what it has built in: the UART (8250,
# usually built in), the console its commands come through (virtio), the
# shared root (9p over virtio), the USB adapter (xHCI, usbserial, ftdi_sio).
modules=(8250 virtio_pci virtio_console 9p 9pnet_virtio xhci_pci ftdi_sio)

say() { echo "driver-tests: $*"; }
die() {
    echo "driver-tests: $*" >&2
    echo "FAIL driver tests: $*"
    exit 1
}

passed=0 failed=0
reply=
# verdict STATUS WHAT DETAIL: one line per scenario, PASS when STATUS is 0;
# a failure shows the end of what the guest's last command printed.
verdict() {
    if [[ $1 == 0 ]]; then
        echo "PASS $2: $3"
        passed=$((passed + 1))
    else
        echo "FAIL $2: $3"
        failed=$((failed + 1))
        [[ -z $reply ]] || tail -n 15 <<<"$reply" | sed 's/^/      | /'
    fi
}

# --- the tools and the program -----------------------------------------------

have_tools() {
    command -v qemu-system-x86_64 >/dev/null && command -v cpio >/dev/null &&
        [[ -x /sbin/depmod || -x /usr/sbin/depmod ]] &&
        dpkg-query -W -f='${Status}' busybox-static 2>/dev/null | grep -q 'install ok installed' &&
        [[ -x $program ]]
}
if ! have_tools; then
    say "installing what the driver tests need and building the program (scripts/setup.sh --with-tests)"
    "$root/scripts/setup.sh" --with-tests || die "the set-up failed"
    have_tools || die "qemu-system-x86, busybox-static, cpio, kmod or $program is still missing"
fi
depmod=$(command -v depmod || echo /sbin/depmod)

# QEMU's options take a path as a value among others: a comma in it is doubled.
qemu_path() { printf '%s' "${1//,/,,}"; }

# --- what this run starts, and what a killed earlier run left -----------------

# A process is known by its id and its start time, so that an id the system
# has given again to another process is never taken for it.
started_at() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $20 }'; }
# note_process RUN PID: the process goes when the run goes, or a later run ends it.
note_process() { echo "$2 $(started_at "$2")" >>"$1/processes"; }
# end_process PID START: asks it to go, then makes it.
end_process() {
    local pid=$1 start=$2
    [[ -n $start && $(started_at "$pid") == "$start" ]] || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
        [[ $(started_at "$pid") == "$start" ]] || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
}
# end_run RUN: every process a run noted, then its folder. A QEMU that is not
# noted yet is known by its pid file, which its command line names.
end_run() {
    local pid start
    if [[ -s $1/qemu.pid ]]; then
        pid=$(cat "$1/qemu.pid" 2>/dev/null)
        if tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qxF "$1/qemu.pid"; then
            end_process "$pid" "$(started_at "$pid")"
        fi
    fi
    if [[ -s $1/processes ]]; then
        while read -r pid start; do
            end_process "$pid" "$start"
        done <"$1/processes"
    fi
    rm -rf "$1"
}
# A run whose script is gone (killed with SIGKILL, a machine that lost
# power) left its daemonized QEMU and its meters running, and its folder.
for earlier in "$cache"/run.*; do
    [[ -d $earlier ]] || continue
    owner= owner_start=
    read -r owner owner_start 2>/dev/null <"$earlier/owner"
    if [[ -n $owner && $(started_at "$owner") == "$owner_start" ]]; then
        continue # still running
    fi
    say "ending what an earlier run that did not finish left: $(wc -l 2>/dev/null <"$earlier/processes" || echo 0) process(es) and ${earlier##*/}"
    end_run "$earlier"
done

run=
cleanup() {
    local pid
    for pid in "${meter_pid[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${meter_pid[@]}"; do
        wait "$pid" 2>/dev/null
    done
    [[ -z $run ]] || end_run "$run"
    rm -rf "$cache/unpack"
}
declare -A meter_pid=() meter_fd=() pty=()
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# --- Debian's kernel, unpacked into the build tree ------------------------------

kernel_package() {
    apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ { print $2; exit }'
}
package=$(kernel_package)
if [[ -z $package ]]; then
    say "asking apt for the package lists (apt-get update)"
    apt_said=$(apt-get update -q 2>&1) || say "apt-get update failed: $(tail -n 5 <<<"$apt_said")"
    package=$(kernel_package)
fi
[[ -n $package ]] || die "apt knows no Debian kernel package (linux-image-amd64)${apt_said:+; apt-get update said: $(tail -n 5 <<<"$apt_said")}"
release=${package#linux-image-}
version=$(apt-cache show --no-all-versions "$package" 2>/dev/null | awk '/^Version:/ { print $2; exit }')
stamp="$package $version ${modules[*]}"

# Takes the kernel and the modules the guest needs out of the package; the
# rest of it goes again.
fetch_kernel() {
    local unpack=$cache/unpack
    rm -rf "$unpack" "$cache/kernel"
    mkdir -p "$unpack" || return 1
    say "fetching Debian's kernel $package $version with apt-get download (about 70 MB, once)"
    local said
    said=$(cd "$unpack" && apt-get download -q "$package" 2>&1) || {
        echo "apt-get download $package failed; apt said:" >&2
        tail -n 10 <<<"$said" | sed 's/^/    /' >&2
        fetch_why=": apt-get download said $(grep -m 1 '^E:' <<<"$said" || tail -n 1 <<<"$said")"
        return 1
    }
    dpkg-deb -x "$unpack"/*.deb "$unpack/root" || return 1
    local tree=$unpack/root/lib/modules/$release
    # The package leaves modules.dep to its installation; make it in the unpacked tree.
    "$depmod" -b "$unpack/root" "$release" || return 1
    mkdir -p "$cache/kernel/modules" || return 1
    cp "$unpack/root/boot/vmlinuz-$release" "$cache/kernel/vmlinuz" || return 1
    local wanted name path found loaded=" " order=()
    for wanted in "${modules[@]}"; do
        # Module names use _ where file names may use -.
        if awk -v m="$wanted" '{ n = $0; sub(/.*\//, "", n); sub(/\.ko.*$/, "", n); gsub("-", "_", n);
                                 if (n == m) found = 1 } END { exit !found }' "$tree/modules.builtin"; then
            continue
        fi
        found=$(awk -v m="$wanted" -F: '{ n = $1; sub(/.*\//, "", n); sub(/\.ko.*$/, "", n); gsub("-", "_", n);
                                          if (n == m) { print; exit } }' "$tree/modules.dep")
        if [[ -z $found ]]; then
            echo "the kernel $release has no module $wanted, built in or loadable" >&2
            return 1
        fi
        # modules.dep lists what a module needs with the most basic last:
        # loaded from the end, then the module itself.
        local needs=() i
        read -r -a needs <<<"${found#*:}"
        local chain=()
        for ((i = ${#needs[@]} - 1; i >= 0; i--)); do
            chain+=("${needs[i]}")
        done
        chain+=("${found%%:*}")
        for path in "${chain[@]}"; do
            name=${path##*/}
            [[ $loaded == *" $name "* ]] && continue
            loaded+="$name "
            cp "$tree/$path" "$cache/kernel/modules/" || return 1
            order+=("$name")
        done
    done
    printf '%s\n' "${order[@]}" >"$cache/kernel/modules/order"
    rm -rf "$unpack"
    # What every later run checks the cache against: a truncated image or a
    # zeroed module is fetched again, not booted.
    (cd "$cache/kernel" && find . -type f ! -name SHA256SUMS ! -name stamp -print0 | sort -z |
        xargs -0 sha256sum >SHA256SUMS) || return 1
    echo "$stamp" >"$cache/kernel/stamp"
}
# Why the cache cannot serve, or nothing.
cache_fault() {
    [[ $(cat "$cache/kernel/stamp" 2>/dev/null) == "$stamp" ]] || {
        echo "it holds no kernel $package $version yet"
        return
    }
    [[ -s $cache/kernel/SHA256SUMS ]] || {
        echo "it has no checksums to check it against"
        return
    }
    local bad
    bad=$(cd "$cache/kernel" && sha256sum --quiet -c SHA256SUMS 2>/dev/null) ||
        echo "it is damaged: $(sed -n 's|^\./\(.*\): FAILED.*|\1|p' <<<"$bad" | tr '\n' ' ')does not match its checksum"
}
if fault=$(cache_fault) && [[ -n $fault ]]; then
    [[ ! -d $cache/kernel ]] || say "the kernel in $cache/kernel cannot serve ($fault): fetching it again"
    fetch_why=
    fetch_kernel || die "Debian's kernel could not be fetched and unpacked$fetch_why"
    fault=$(cache_fault)
    [[ -z $fault ]] || die "the kernel fetched does not pass its own check: $fault"
fi

mkdir -p "$cache" && run=$(mktemp -d "$cache/run.XXXXXX") || die "cannot make a folder in $cache"
echo "$$ $(started_at $$)" >"$run/owner"

# --- the guest's first process --------------------------------------------------

# It loads the modules, mounts this machine's root read-only at /host (with
# its own /dev, /proc, /sys and a writable /tmp over it), waits for the USB
# adapter and then reads shell commands from its virtio console, hvc0. The
# kernel's own console is ttyS0, written into a file here, so that nothing it
# says mixes with what the commands print.
mkdir -p "$run/initramfs/"{bin,dev,proc,sys,host,lib/modules}
cp /bin/busybox "$run/initramfs/bin/" && cp "$cache/kernel/modules/"* "$run/initramfs/lib/modules/" ||
    die "cannot lay out the guest's first files"
cat >"$run/initramfs/init" <<'EOF'
#!/bin/busybox sh
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
# A module that does not load is said on the kernel's console and, once it
# is there, on the console the commands come through.
failed=
for m in $(cat /lib/modules/order); do
    why=$(insmod "/lib/modules/$m" 2>&1) || {
        echo "insmod $m failed: $why"
        failed="$failed insmod $m failed: $why;"
    }
done
# Held open from here on: the console forgets its settings at its last close.
exec 3<>/dev/hvc0
stty raw -echo <&3
tell() { echo "@@guest $*" >&3; }
[ -z "$failed" ] || tell "$failed"
share() { mount -t 9p -o trans=virtio,version=9p2000.L,ro,msize=512000,cache=loose "$@"; }
share hostroot /host || tell "the shared root cannot be mounted"
mount -t devtmpfs devtmpfs /host/dev && mount -t proc proc /host/proc &&
    mount -t sysfs sysfs /host/sys && mount -t tmpfs tmpfs /host/tmp || tell "the guest's own mounts failed"
mkdir -p /host@GUEST_BUILD@ && share buildtree /host@GUEST_BUILD@ || tell "the build folder cannot be mounted"
# The adapter comes once the host's end of its line is open, and takes a
# moment to enumerate; not at all when a module is missing.
i=0
[ -z "$failed" ] || i=600
while [ ! -e /dev/ttyUSB0 ] && [ $i -lt 600 ]; do
    sleep 0.1
    i=$((i + 1))
done
echo "@@guest-ready $(ls /dev/ttyS1 /dev/ttyUSB0 2>/dev/null | tr '\n' ' ')" >&3
# The shell reads the console itself (a copying program between them may
# hold a line back until the next one comes). Its own errors go to the
# kernel's log, which also keeps it from being an interactive shell; each
# command's output comes back on the console.
exec chroot /host /usr/bin/env -i HOME=/tmp LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin /bin/bash --noprofile --norc <&3 >&3 2>/dev/kmsg
EOF
sed -i "s|@GUEST_BUILD@|$guest_build|g" "$run/initramfs/init" && chmod +x "$run/initramfs/init"
(cd "$run/initramfs" && find . | cpio -o -H newc --quiet >"$run/initramfs.cpio") ||
    die "cannot pack the guest's first files"

# --- the virtual machine ----------------------------------------------------------

# The console and the monitor are pipes, which take a path of any length
# (a socket's must be short).
mkfifo "$run/console.in" "$run/console.out" "$run/monitor.in" "$run/monitor.out" ||
    die "cannot make the console's pipes"
say "booting Debian's kernel $release in QEMU (software emulation) with a 16550 UART and an FTDI USB adapter"
qemu-system-x86_64 -accel tcg -m 512 -smp 1 -nodefaults -no-user-config -display none -no-reboot \
    -daemonize -pidfile "$run/qemu.pid" \
    -kernel "$cache/kernel/vmlinuz" -initrd "$run/initramfs.cpio" \
    -append "console=ttyS0 loglevel=5 panic=-1" \
    -chardev file,id=kernel,path="$(qemu_path "$run/kernel.log")" -serial chardev:kernel \
    -chardev pty,id=uart -serial chardev:uart \
    -device virtio-serial-pci,id=virtio-serial \
    -chardev pipe,id=console,path="$(qemu_path "$run/console")" -device virtconsole,chardev=console \
    -device qemu-xhci,id=xhci -chardev pty,id=adapter \
    -device usb-serial,id=ftdi,chardev=adapter,bus=xhci.0 \
    -fsdev local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap \
    -device virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot \
    -fsdev local,id=buildtree,path="$(qemu_path "$(cd "$build" && pwd)")",security_model=none,readonly=on,multidevs=remap \
    -device virtio-9p-pci,fsdev=buildtree,mount_tag=buildtree \
    -chardev pipe,id=monitor,path="$(qemu_path "$run/monitor")" -mon chardev=monitor,mode=readline \
    >"$run/qemu.log" 2>&1 || die "QEMU did not start: $(tail -n 3 "$run/qemu.log")"
qemu_pid=$(cat "$run/qemu.pid" 2>/dev/null)
[[ -n $qemu_pid ]] || die "QEMU wrote no process id"
note_process "$run" "$qemu_pid"
for line in uart adapter; do
    pty[$line]=$(sed -n "s|.*redirected to \(/dev/pts/[0-9]*\) (label $line).*|\1|p" "$run/qemu.log")
    [[ -n ${pty[$line]} ]] || die "QEMU named no pseudo-terminal for the $line: $(cat "$run/qemu.log")"
done
pty[ttyS1]=${pty[uart]}
pty[ttyUSB0]=${pty[adapter]}
# Each line is held open here for the whole run: QEMU attaches the USB adapter
# only while the host's end is open, and a meter that is restarted must not
# unplug it.
for line in uart adapter; do
    sleep infinity <>"${pty[$line]}" >/dev/null 2>&1 &
    note_process "$run" $!
done
exec {con_out}<"$run/console.out" {con_in}>"$run/console.in" {mon_in}>"$run/monitor.in"

# What the guest's kernel said, or that it said nothing (a damaged image).
kernel_said() {
    if [[ -s $run/kernel.log ]]; then
        tail -n 20 "$run/kernel.log"
    else
        echo "nothing at all (its image $cache/kernel/vmlinuz may be damaged: remove $cache/kernel to fetch it again)"
    fi
}
boot_line=
for ((waited = 0; waited < 180; waited++)); do
    if IFS= read -r -t 1 -u "$con_out" line; then
        [[ $line == @@guest\ * ]] && say "the guest says: ${line#@@guest }"
        if [[ $line == @@guest-ready* ]]; then
            boot_line=$line
            break
        fi
        ((waited--))
    elif [[ $(started_at "$qemu_pid") == "" ]]; then
        die "QEMU ended before the guest came up: $(tail -n 3 "$run/qemu.log"); the guest's kernel said: $(kernel_said)"
    fi
done
[[ -n $boot_line ]] || die "the guest did not come up within 180 s; its kernel said: $(kernel_said)"
verdict "$([[ $boot_line == *ttyS1*ttyUSB0* ]] && echo 0 || echo 1)" "boot" \
    "the guest has ${boot_line#@@guest-ready } on the 8250 and ftdi_sio drivers"

monitor() {
    printf '%s\n' "$1" >&"$mon_in"
}

seq=0
# guest LIMIT COMMAND: runs COMMAND in the guest; its output in $reply; its
# status as the result (124 when no line came for LIMIT seconds).
guest() {
    local limit=$1 command=$2 line
    seq=$((seq + 1))
    printf '%s\n' "{ $command ; } </dev/null 2>&1; echo \"@@done $seq \$?\"" >&"$con_in"
    reply=
    while IFS= read -r -t "$limit" -u "$con_out" line; do
        line=${line%$'\r'}
        if [[ $line == "@@done $seq "* ]]; then
            return "${line##* }"
        fi
        reply+=$line$'\n'
    done
    reply+="(no answer for $limit s; the guest's kernel said:)"$'\n'$(tail -n 5 "$run/kernel.log")$'\n'
    return 124
}

# start_meter PORT [SIMULATE OPTIONS]: a simulated meter on the host's end of PORT.
start_meter() {
    local port=$1 fifo=$run/meter-$1 fd line
    shift
    rm -f "$fifo" && mkfifo "$fifo" || return 1
    "$program" simulate --path "${pty[$port]}" "$@" >"$fifo" 2>&1 </dev/null &
    meter_pid[$port]=$!
    note_process "$run" $!
    exec {fd}<"$fifo"
    meter_fd[$port]=$fd
    # Its first line is the device it serves, once it serves.
    IFS= read -r -t 30 -u "$fd" line && [[ $line == "${pty[$port]}" ]]
}
# stop_meter PORT: its summary in $summary.
stop_meter() {
    local port=$1 fd=${meter_fd[$1]} line
    kill -TERM "${meter_pid[$port]}" 2>/dev/null
    summary=
    while IFS= read -r -t 30 -u "$fd" line; do
        summary+=$line$'\n'
    done
    wait "${meter_pid[$port]}" 2>/dev/null
    exec {fd}<&-
    unset "meter_pid[$port]" "meter_fd[$port]"
}

# Without the program nothing can be tried: say so once, not in every verdict.
guest 30 "$k --version" ||
    die "the guest cannot run $k, the build folder $build as it sees it: $(tail -n 3 <<<"$reply" | tr '\n' ' ')"

common="--model r_vfd --device 1 --db-folder /tmp/db"
answered="--pace reply --frame-wait-ms 30000"
guest 60 "mkdir -p /tmp/db && printf 'td,nameaddr,unitaddr,puaddr,name,unit\n1,0100,0140,0180,旧名,旧单\n2,0200,0240,0280,旧名,旧单\n' >/tmp/channels.csv && $k table init /tmp/db --csv /tmp/channels.csv"
verdict $? "set-up" "the built program makes a channel table in the guest"

# stored CHANNEL: "name,unit" as the guest's table holds them, in $now; what
# the command before printed stays in $reply.
stored() {
    local before=$reply
    guest 30 "$k table export /tmp/db"
    now=$(awk -F, -v c="$1" '$1 == c { print $5 "," $6 }' <<<"$reply")
    reply=$before
}

# The frames of a trace that had not left the port by the time their reply came.
late_departures() {
    awk '/  > / { left = ""; first = 1; next }
         /left the port$/ { left = $1; next }
         /  < / && first { first = 0; if (left == "" || left + 0 > $1 + 0) late++ }
         END { print late + 0 }' <<<"$1"
}

# A trace whose last frame says nothing came under a reply it shows.
untruthful_end() {
    awk '/  > / { got = 0 } /  < / { got = 1 } /nothing came/ { last = got } END { print last + 0 }' <<<"$1"
}

for port in ttyS1 ttyUSB0; do
    dev=/dev/$port
    channel=$([[ $port == ttyS1 ]] && echo 1 || echo 2)
    driver=$([[ $port == ttyS1 ]] && echo 8250 || echo ftdi_sio)
    if [[ $boot_line != *"$dev"* ]]; then
        # Its driver did not load (the guest said why above): nothing to try on it.
        reply=
        verdict 1 "$port" "not tried: the guest has no $dev ($driver)"
        continue
    fi
    say "$port ($driver): a meter that answers at once"
    start_meter "$port" || die "the simulated meter did not start on ${pty[$port]}"

    guest 300 "$k send --port $dev $common --channel $channel --name 仪表 --unit kg --print-unit kg $answered --trace"
    status=$?
    count=$(grep -c 'answered (5 bytes)' <<<"$reply")
    late=$(late_departures "$reply")
    stored "$channel"
    verdict "$([[ $status == 0 && $count == 33 && $late == 0 && $now == 仪表,kg ]] && echo 0 || echo 1)" \
        "$port: whole run at the reply pace" \
        "status $status, $count of 33 frames answered, $late stamped as leaving the port after their reply came, stored: $now"

    guest 300 "$k send --port $dev $common --channel $channel --name 温度 --unit ℃ --print-unit C --pace fixed --frame-wait-ms 500 --trace"
    status=$?
    count=$(grep -c 'answered (5 bytes), after the whole wait' <<<"$reply")
    stored "$channel"
    verdict "$([[ $status == 0 && $count == 33 && $now == 温度,℃ ]] && echo 0 || echo 1)" \
        "$port: whole run at the fixed pace of 500 ms" \
        "status $status, $count of 33 frames answered after the whole wait, stored: $now"

    for setting in "--baud 110" "--baud 300" "--baud 600" "--baud 1200" "--baud 2400" "--baud 4800" \
        "--baud 9600" "--baud 14400" "--baud 19200" "--baud 38400" "--baud 56000" "--baud 57600" \
        "--baud 115200" "--data-bits 7" "--parity odd" "--parity even" "--parity mark" \
        "--parity space" "--stop-bits 2" "--flow rtscts" "--xonxoff"; do
        guest 120 "$k send --port $dev $common --channel $channel --print-unit C $setting $answered"
        status=$?
        verdict "$status" "$port: $setting" "status $status$( ((status == 0)) || printf ': %s' "$(tail -n 2 <<<"$reply" | tr '\n' ' ')")"
    done

    if [[ $port == ttyUSB0 ]]; then
        guest 60 "$k send --port $dev $common --channel $channel --print-unit C --data-bits 6 $answered"
        status=$?
        said=$(grep -m 1 '6 data bits' <<<"$reply")
        verdict "$([[ $status == 3 && -n $said ]] && echo 0 || echo 1)" \
            "$port: ftdi_sio refuses 6 data bits" "status $status, \"$said\""
    fi
    stop_meter "$port"

    say "$port ($driver): a meter that falls silent after three answers"
    start_meter "$port" --fault silent-after:3 || die "the simulated meter did not start on ${pty[$port]}"
    guest 120 "$k send --port $dev $common --channel $channel --name 压力 --unit kPa --pace reply --frame-wait-ms 2000 --trace"
    status=$?
    count=$(grep -c 'answered (5 bytes)' <<<"$reply")
    said=$(grep -c '出错!请检查设备号和串口配置是否正确' <<<"$reply")
    stored "$channel"
    verdict "$([[ $status == 4 && $count == 3 && $said -ge 1 && $now == 温度,℃ ]] && echo 0 || echo 1)" \
        "$port: a meter that falls silent" \
        "status $status, $count frames answered before the silence, the no-answer message $((said > 0 ? 1 : 0)) time(s), stored: $now"
    stop_meter "$port"
done

# The adapter unplugged as the unit's first frame is answered, at the fixed
# pace: the reply comes at once and the frame's wait goes on, so the line
# goes while the frame is being waited for, after its reply came (as far as
# this machine's timing lets it; either way the trace must tell it as it
# was). The name is written and stored, the unit is not stored, and the port
# works again once the adapter is back.
port=ttyUSB0
if [[ $boot_line != *"/dev/$port"* ]]; then
    monitor "quit"
    echo "driver-tests: $passed passed, $failed failed"
    exit 1
fi
say "$port: the adapter unplugged in the middle of a run"
start_meter "$port" --log - || die "the simulated meter did not start on ${pty[$port]}"
printf '%s\n' "{ $k send --port /dev/$port $common --channel 2 --name 电流 --unit mA --print-unit mA --pace fixed --frame-wait-ms 1000 --trace </dev/null >/tmp/unplug.out 2>&1; echo \"@@unplugged \$?\"; } &" >&"$con_in"
frames=0
while ((frames < 17)) && IFS= read -r -t 60 -u "${meter_fd[$port]}" line; do
    [[ $line == *" accepted "* ]] && frames=$((frames + 1))
done
monitor "device_del ftdi"
status=124
while IFS= read -r -t 60 -u "$con_out" line; do
    if [[ $line == @@unplugged\ * ]]; then
        status=${line#@@unplugged }
        break
    fi
done
guest 30 "cat /tmp/unplug.out"
trace=$reply
notice=$(grep -c '串口已断开，端口已关闭。' <<<"$trace")
untrue=$(untruthful_end "$trace")
last=$(grep -E '    (answered|no answer|not counted)' <<<"$trace" | tail -n 1 | sed 's/^ *[0-9]* ms *//')
stored 2
verdict "$([[ $frames == 17 && $status == 3 && $notice -ge 1 && $untrue == 0 && $now == 电流,℃ ]] && echo 0 || echo 1)" \
    "$port: the adapter unplugged at the unit's first frame" \
    "status $status, the notice 串口已断开，端口已关闭。 $((notice > 0 ? 1 : 0)) time(s), the last frame told as \"$last\", stored: $now (the unit in progress not stored)"

monitor "device_add usb-serial,id=ftdi,chardev=adapter,bus=xhci.0"
guest 60 "for i in \$(seq 300); do [ -e /dev/$port ] && break; sleep 0.1; done; $k send --port /dev/$port $common --channel 2 --print-unit C $answered"
status=$?
verdict "$status" "$port: the adapter plugged in again" "the port opens and the meter answers: status $status"
stop_meter "$port"

monitor "quit"
echo "driver-tests: $passed passed, $failed failed"
((failed == 0))

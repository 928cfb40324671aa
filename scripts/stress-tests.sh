#!/usr/bin/env bash
# Runs the whole suite ROUNDS times (default 20) in both builds of the test
# command while every CPU is oversubscribed twice over by busy loops, and
# prints for each test how many rounds it failed. A test that fails here now
# and then depends on how fast a process is scheduled: mend it before it lands.
# Use it after changing tests, waits or the run. Not part of the test command.
#   scripts/stress-tests.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
rounds=${1:-20}
[[ $rounds =~ ^[0-9]+$ && $rounds -gt 0 ]] || { echo "usage: $0 [ROUNDS]" >&2; exit 2; }
jobs=${KIVMETER_JOBS:-$(nproc)}

"$root/scripts/build-tests.sh"
source "$root/scripts/sanitizer-options.sh"
trees=("$build")
[[ ${KIVMETER_SANITIZE_TESTS:-1} == 0 ]] || trees+=("$asan")

# The load: two busy loops per CPU, ended by their own PIDs however the script ends.
busy=()
stop_load() {
    ((${#busy[@]})) && kill "${busy[@]}" 2>/dev/null
    wait "${busy[@]}" 2>/dev/null || true
    busy=()
}
trap stop_load EXIT
for _ in $(seq $((2 * $(nproc)))); do
    (while :; do :; done) &
    busy+=($!)
done
echo "Load: ${#busy[@]} busy loops on $(nproc) CPUs; $rounds rounds in ${#trees[@]} builds"

declare -A failed
for tree in "${trees[@]}"; do
    name=$(basename "$tree")
    for round in $(seq "$rounds"); do
        rm -f "$tree/Testing/Temporary/LastTestsFailed.log"
        if ctest --test-dir "$tree" -j"$jobs" --output-on-failure > "$tree/stress-round.log" 2>&1; then
            echo "$name round $round: passed"
        else
            echo "$name round $round: failures"
            while IFS=: read -r _ test; do
                key="$name $test"
                failed[$key]=$((${failed[$key]:-0} + 1))
            done < <(cat "$tree/Testing/Temporary/LastTestsFailed.log" 2>/dev/null || true)
            cp "$tree/stress-round.log" "$tree/stress-round-$round.log"
        fi
    done
done
stop_load

echo
echo "Failed rounds per test (of $rounds):"
total=0
for tree in "${trees[@]}"; do
    name=$(basename "$tree")
    while read -r test; do
        n=${failed["$name $test"]:-0}
        total=$((total + n))
        printf '%4d  %-12s %s\n' "$n" "$name" "$test"
    done < <(ctest --test-dir "$tree" -N | sed -n 's/^ *Test *#[0-9]*: //p')
done
echo "$total failures in all"
[[ $total == 0 ]]

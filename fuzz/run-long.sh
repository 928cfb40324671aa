#!/usr/bin/env bash
# Runs every fuzzer for longer than the tests do, one after the other.
#   fuzz/run-long.sh [seconds per fuzzer, default 600]
# Builds build-asan/ with the fuzzers first if needed. New inputs collect in
# build-asan/fuzz/work/<name>/corpus, crashes in .../artifacts; a crash ends
# the script with its input named. Keep a crash's input (renamed for what it
# shows) in fuzz/corpus/<name>/ once the fault is fixed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${KIVMETER_JOBS:-$(nproc)}

source "$root/scripts/cmake-tree.sh"
CC=clang CXX=clang++ configure_tree "$asan" "KIVMETER_FUZZ:BOOL=ON" -DKIVMETER_BUILD_TESTS=ON \
    -DKIVMETER_SANITIZE=ON -DKIVMETER_FUZZ=ON -DKIVMETER_BENCH=OFF
cmake --build "$asan" -j"$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for fuzzer in "$asan"/fuzz/fuzz_*; do
    [[ -f $fuzzer && -x $fuzzer ]] || continue
    name=${fuzzer##*/fuzz_}
    work=$asan/fuzz/work/$name
    mkdir -p "$work/corpus" "$work/artifacts"
    echo "== $name for ${seconds}s"
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "$root/fuzz/corpus/$name" 2>"$work/log" ||
        { tail -40 "$work/log"; echo "fuzz_$name failed; its input is in $work/artifacts/" >&2; exit 1; }
    grep -E '^(Done|stat::number_of_executed_units)' "$work/log" || true
done

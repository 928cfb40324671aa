#!/usr/bin/env bash
# Builds and runs every benchmark and prints their results as one table.
#   bench/run.sh [--quick]
# Each benchmark is a function below that prints rows "name<TAB>time<TAB>unit<TAB>note";
# a new one is a new function and one more entry in `benchmarks`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
min_time=0.5
[[ "${1:-}" == "--quick" ]] && min_time=0.05

"$root/scripts/setup.sh" --with-tests >&2
# A build tree configured before Google Benchmark was installed has them off.
if ! grep -q "KIVMETER_BENCH:BOOL=ON" "$build/CMakeCache.txt"; then
    cmake -S "$root" -B "$build" -DKIVMETER_BENCH=ON >&2
    cmake --build "$build" -j"$(nproc)" >&2
fi

# Google Benchmark's CSV, one row per benchmark: the real time of one item.
google_benchmark() {
    "$@" --benchmark_format=csv --benchmark_min_time="$min_time" 2>/dev/null |
        awk -F, 'NR > 1 {
            gsub(/"/, "", $1)
            if ($9 == "true") { gsub(/"/, "", $10); printf "%s\t-\t-\tfailed: %s\n", $1, $10; failed = 1 }
            else printf "%s\t%.1f\t%s\t%d iterations\n", $1, $3, $5, $2
        }
        END { exit failed }'
}

glyph_micro() {
    google_benchmark "$build/bench/kivmeter-bench-glyph"
}
# 100 channel lookups in tables of 100 to 10,000 rows, with the channel index and without.
channel_lookups() {
    google_benchmark "$build/bench/kivmeter-bench-channels"
}

# Whole runs against a simulated meter in its own process: wall time against
# what the pace allows, and the sender's CPU time.
run_bench() {
    "$build/bin/kivmeter-bench-run" "$@" | awk -F'|' '{
        gsub(/^ +| +$/, "", $2); gsub(/^ +| +$/, "", $3); gsub(/^ +| +$/, "", $4); gsub(/^ +| +$/, "", $5)
        printf "%s\t%s\t\t%s %s\n", $2, $3, $4, $5 }'
}
whole_run() { run_bench run 800; }
whole_run_spinning() { run_bench spin 800; }
# Reply-paced, against a meter that answers in 10 ms on a line it keeps at
# 9600 baud: the 33-frame run and a 100-channel restore, beside the fixed pace
# above.
whole_run_reply() { run_bench reply; }
restore_reply() { run_bench restore-reply; }
# `kivmeter apply` of 16 channels to one meter and to each of four on one line,
# the same way; and the four again losing 5 % of the frames, with --retries 3.
apply_one() { run_bench apply 1; }
apply_bus() { run_bench apply 4; }
apply_bus_losing() { run_bench apply-drop 4; }
# The 64 rows again with 3 of them changed, --changed-only: only those 3 go out.
apply_changed() { run_bench apply-changed; }
window_start() { QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} run_bench window; }
send_memory() { run_bench send-memory; }
# Peak memory of an apply of 4,096 rows: it must not grow with the job.
apply_memory() { run_bench apply-memory; }

benchmarks=(glyph_micro channel_lookups whole_run whole_run_spinning whole_run_reply restore_reply apply_one apply_bus apply_bus_losing apply_changed window_start send_memory apply_memory)
[[ "${1:-}" == "--quick" ]] && benchmarks=(glyph_micro channel_lookups whole_run_reply window_start send_memory)

printf '%-44s %12s %-4s  %s\n' benchmark time unit note
printf '%-44s %12s %-4s  %s\n' -------------------------------------------- ------------ ---- ----
status=0
for b in "${benchmarks[@]}"; do
    "$b" | awk -F'\t' '{ printf "%-44s %12s %-4s  %s\n", $1, $2, $3, $4 }' || status=1
done
exit $status

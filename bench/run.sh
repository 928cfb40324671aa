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

benchmarks=(glyph_micro)

printf '%-32s %12s %-4s  %s\n' benchmark time unit note
printf '%-32s %12s %-4s  %s\n' -------------------------------- ------------ ---- ----
status=0
for b in "${benchmarks[@]}"; do
    "$b" | awk -F'\t' '{ printf "%-32s %12s %-4s  %s\n", $1, $2, $3, $4 }' || status=1
done
exit $status

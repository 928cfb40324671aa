#!/usr/bin/env bash
# Installs, builds and runs the whole test suite: first as built normally, then
# the built program on real kernel serial drivers in a virtual machine, then
# built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, with
# a short run of every fuzzer, then the Windows build under Wine.
# KIVMETER_DRIVER_TESTS=0 skips the driver tests, KIVMETER_SANITIZE_TESTS=0 the
# sanitizer stages, KIVMETER_WINDOWS_TESTS=0 the Windows stage. Every stage runs even when an
# earlier one is red (a tree whose build failed has nothing to test); the
# summary of each comes at the end, and the script fails when any stage did.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KIVMETER_BUILD_DIR:-$root/build}
asan=${KIVMETER_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${KIVMETER_JOBS:-$(nproc)}
source "$root/scripts/sanitizer-options.sh"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
names=() verdicts=() details=()
failed=0

# stage NAME COMMAND...: runs the command with its output shown and kept, and
# notes its verdict and, for ctest and the driver tests, its count and what failed.
stage() {
    local name=$1 log="$logs/${#names[@]}.log"
    shift
    echo
    echo "=== $name"
    "$@" 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    local detail
    detail=$(grep -E '[0-9]+% tests passed' "$log" | tail -n 1)
    detail+=$(sed -n '/The following tests FAILED:/,$p' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' |
        head -n 20 | sed 's/^[[:space:]]*/\n      /')
    [[ -n $detail ]] || detail=$(grep -E '^[a-z-]+: [0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1)
    detail+=$(grep -E '^FAIL ' "$log" | head -n 20 | sed 's/^/\n      /')
    [[ -n $detail ]] || detail=$(grep -E '^(PASS|FAIL|ok|FAILED)\b' "$log" | tail -n 1)
    names+=("$name")
    details+=("$detail")
    if ((rc == 0)); then
        verdicts+=(ok)
    else
        verdicts+=("FAILED (status $rc)")
        failed=1
    fi
    return "$rc"
}
skip() {
    names+=("$1")
    verdicts+=("not run")
    details+=("$2")
    failed=1
}
# skipped NAME WHY: a stage left out on purpose, said in the summary; no failure.
skipped() {
    echo
    echo "=== $1: skipped ($2)"
    names+=("$1")
    verdicts+=("skipped")
    details+=("$2")
}

if stage "install and build: build/" "$root/scripts/build-tests.sh" normal; then
    stage "tests: build/" ctest --test-dir "$build" --output-on-failure -j"$jobs"
    if [[ ${KIVMETER_DRIVER_TESTS:-1} != 0 ]]; then
        stage "driver tests: build/ on 8250 and ftdi_sio" "$root/scripts/driver-tests.sh"
    else
        skipped "driver tests: build/ on 8250 and ftdi_sio" "KIVMETER_DRIVER_TESTS=0"
    fi
else
    skip "tests: build/" "the build failed"
    if [[ ${KIVMETER_DRIVER_TESTS:-1} != 0 ]]; then
        skip "driver tests: build/ on 8250 and ftdi_sio" "the build failed"
    else
        skipped "driver tests: build/ on 8250 and ftdi_sio" "KIVMETER_DRIVER_TESTS=0"
    fi
fi
# The format of every source, and an include graph without a circle whose
# includes name their folders. clang-tidy takes too long for the test command:
# scripts/tidy.sh runs it.
stage "format and include graph" "$root/scripts/check-format.sh"
# Every text in both languages' catalogues, translated.
stage "translations: Chinese and English" "$root/scripts/check-translations.sh"
if [[ ${KIVMETER_SANITIZE_TESTS:-1} != 0 ]]; then
    if stage "build with sanitizers and fuzzers: build-asan/" "$root/scripts/build-tests.sh" sanitizer; then
        stage "tests under the sanitizers: build-asan/" \
            ctest --test-dir "$asan" --output-on-failure -j"$jobs" -LE fuzz
        stage "fuzzers: build-asan/" ctest --test-dir "$asan" --output-on-failure -j"$jobs" -L fuzz
    else
        skip "tests under the sanitizers: build-asan/" "the build failed"
        skip "fuzzers: build-asan/" "the build failed"
    fi
else
    for name in "build with sanitizers and fuzzers: build-asan/" "tests under the sanitizers: build-asan/" \
        "fuzzers: build-asan/"; do
        skipped "$name" "KIVMETER_SANITIZE_TESTS=0"
    done
fi

# The Windows build, cross-built and tested under Wine against the Linux
# build's simulated meter.
if [[ ${KIVMETER_WINDOWS_TESTS:-1} != 0 ]]; then
    if [[ -x $build/bin/kivmeter ]]; then
        stage "Windows build under Wine: build-windows/" "$root/scripts/windows-tests.sh"
    else
        skip "Windows build under Wine: build-windows/" "the build failed"
    fi
else
    names+=("Windows build under Wine: build-windows/")
    verdicts+=("skipped")
    details+=("KIVMETER_WINDOWS_TESTS=0")
fi

echo
echo "=== summary"
for i in "${!names[@]}"; do
    printf '%-50s %s\n' "${names[$i]}" "${verdicts[$i]}"
    [[ -z ${details[$i]} ]] || printf '      %s\n' "${details[$i]}"
done
if ((failed)); then
    echo "run-tests: some stage failed"
elif [[ " ${verdicts[*]} " == *" skipped "* ]]; then
    echo "run-tests: every stage that ran passed; some were skipped"
else
    echo "run-tests: every stage passed"
fi
exit "$failed"

#!/usr/bin/env bash
# Builds the saved-state fuzzer (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs it for a bounded time from the committed seeds. Usage: scripts/fuzz.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build fuzz

seconds="${1:-60}"

cmake -S tests/fuzz -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz --target QuarnStateFuzzer -j "$(nproc)"

# New inputs go to a scratch corpus, so the committed seeds stay as they are; an input that breaks
# the restore is kept in build-fuzz/findings.
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
mkdir -p build-fuzz/findings
log=build-fuzz/fuzz.log

if ! build-fuzz/QuarnStateFuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict=tests/fuzz/state.dict -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 \
        "$corpus" tests/fuzz/seeds >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz: the state restore broke; the input is in build-fuzz/findings" >&2
    exit 1
fi

echo "fuzz: $(grep -m1 '^Done ' "$log"), no finding"

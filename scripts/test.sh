#!/usr/bin/env bash
# Checks the formatting, builds Quarn with its tests and benchmark, cross-builds the Windows bundle
# and its host tests, fuzzes the saved-state restore for a minute, then runs every test (window
# tests under Xvfb, the Windows bundle's under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build windows windows-tests tests fuzz wine

# The tree stays formatted with its .clang-format: an unformatted file fails the run here.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Release -DQUARN_BUILD_TESTS=ON >/dev/null
cmake --build build-tests -j "$(nproc)"
bash scripts/build-windows.sh --with-tests

bash scripts/fuzz.sh 60

# -noreset: the server keeps its state when its last client leaves, so a test program that connects as
# the previous one leaves is not turned away by a reset.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir build-tests --output-on-failure --timeout 600 -j "$(nproc)"

#!/usr/bin/env bash
# Cross-builds the 64-bit Windows VST3 bundle with MinGW-w64 into build-windows/; its last line is
# the bundle's path. With --with-tests it also builds the host tests as a Windows program, which
# the test command runs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
targets=(Quarn_VST3)
needs=(build windows)
case "${1:-}" in
    "") ;;
    --with-tests)
        tests=ON
        targets+=(QuarnHostTests)
        needs+=(windows-tests)
        ;;
    *)
        echo "usage: $0 [--with-tests]" >&2
        exit 2
        ;;
esac

bash scripts/setup.sh "${needs[@]}"
bash scripts/windows-libraries.sh

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/windows-x64-mingw.cmake -DCMAKE_BUILD_TYPE=Release \
    -DQUARN_BUILD_TESTS="$tests" >/dev/null
cmake --build build-windows --target "${targets[@]}" -j "$(nproc)"

echo "$PWD/build-windows/Quarn_artefacts/Release/VST3/Quarn.vst3"

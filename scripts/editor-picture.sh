#!/usr/bin/env bash
# Renders the editor at its real size, 1048 x 136, into docs/editor.png (under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build tests

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Release -DQUARN_BUILD_TESTS=ON >/dev/null
cmake --build build-tests --target QuarnEditorTests -j "$(nproc)"

mkdir -p docs
QUARN_EDITOR_PICTURE="$PWD/docs/editor.png" xvfb-run -a -s "-screen 0 1280x1024x24" \
    build-tests/tests/QuarnEditorTests --gtest_filter=WindowTest.RendersAtItsRealSize
echo "Wrote docs/editor.png"

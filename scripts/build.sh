#!/usr/bin/env bash
# Builds Quarn in Release and installs the VST3 bundle into ~/.vst3.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh build

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUARN_BUILD_TESTS=OFF >/dev/null
cmake --build build --target Quarn_VST3 -j "$(nproc)"

destination="$HOME/.vst3"
mkdir -p "$destination"
rm -rf "$destination/Quarn.vst3"
cp -R build/Quarn_artefacts/Release/VST3/Quarn.vst3 "$destination/"
echo "Installed $destination/Quarn.vst3"

#!/usr/bin/env bash
# Installs the Debian packages that a command needs, only those missing.
# Usage: setup.sh <need>... where a need is one of
#   build          the Linux bundle (JUCE, its Linux libraries, and the font the editor draws with)
#   windows        the Windows bundle, cross-built: MinGW-w64, and what fetches libpng and libjpeg
#   windows-tests  the Windows host tests: GoogleTest's sources
#   tests          the Linux tests and the benchmark, the formatting check, and Xvfb to run them in
#   fuzz           the saved-state fuzzer: clang with libFuzzer and the sanitizers
#   wine           Wine, to run the Windows host tests
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 <need>..." >&2; exit 2; }

packages=()
for need in "$@"; do
    case "$need" in
        build)
            packages+=(build-essential cmake pkg-config juce-modules-source juce-tools
                libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev
                libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev libgl-dev
                fonts-liberation) ;;
        windows) packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev dpkg-dev) ;;
        windows-tests) packages+=(libgtest-dev) ;;
        tests) packages+=(libgtest-dev libbenchmark-dev clang-format-14 xvfb xauth) ;;
        fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
        wine) packages+=(wine64) ;;
        *)
            echo "setup: unknown need '$need'" >&2
            exit 2
            ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "setup: missing packages (${missing[*]}) and no sudo to install them" >&2; exit 1; }
    sudo="sudo"
fi

# sudo resets the environment: the variable goes through env, so that no package stops to ask.
echo "setup: installing ${missing[*]}"
log=$(mktemp)
if ! { $sudo apt-get update -qq &&
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "setup: could not install the packages; apt-get said:" >&2
    tail -n 20 "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"

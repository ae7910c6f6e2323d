#!/usr/bin/env bash
# Builds static libpng and libjpeg for 64-bit Windows (MinGW-w64) from Debian's own source packages,
# once, into build-windows/libraries: Debian's JUCE is repacked without its copies of them and
# Debian has MinGW builds of zlib only.
set -Eeuo pipefail
cd "$(dirname "$0")/.."

root="$PWD"
work="$root/build-windows/library-sources"
prefix="$root/build-windows/libraries"
toolchain="$root/cmake/windows-x64-mingw.cmake"

[ -f "$prefix/.complete" ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Source entries made from the machine's own Debian entries, so the sources match the binaries.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
fi
if [ -z "$(apt-cache showsrc libpng1.6 libjpeg-turbo 2>/dev/null)" ]; then
    $sudo apt-get update -qq >/dev/null
fi

rm -rf "$work" "$prefix"
mkdir -p "$work"
log="$work/build.log"
trap 'echo "windows-libraries: failed; the log is $log" >&2' ERR

# The newest source first; when the security archive does not serve it, the release's own.
for package in libpng1.6 libjpeg-turbo; do
    (cd "$work" && { apt-get source -qq "$package" || apt-get source -qq "$package/bookworm"; }) >>"$log" 2>&1
done

jobs="$(nproc)"
cmake_build() { # source folder, then its options
    local source="$1" build="$work/build-$(basename "$1")"
    shift
    cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUARN_WINDOWS_LIBRARIES="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >>"$log" 2>&1
    cmake --build "$build" -j "$jobs" >>"$log" 2>&1
    cmake --install "$build" >>"$log" 2>&1
}

png_source="$(find "$work" -maxdepth 1 -type d -name 'libpng1.6-*')"
jpeg_source="$(find "$work" -maxdepth 1 -type d -name 'libjpeg-turbo-*')"

cmake_build "$png_source" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
cmake_build "$jpeg_source" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF

# JUCE includes jpeglib.h inside a namespace of its own, with JPEG_INTERNALS defined, and on MinGW
# takes the type boolean from that namespace. The installed jconfig.h declares boolean only when
# rpcndr.h has not (which windows.h, already included by then, has), and jpegint.h is not installed.
sed -i '/^#ifndef __RPCNDR_H__/{N;N;s/^#ifndef __RPCNDR_H__[^\n]*\n\(typedef unsigned char boolean;\)\n#endif/\1/}' \
    "$prefix/include/jconfig.h"
grep -q '^typedef unsigned char boolean;' "$prefix/include/jconfig.h"
cp "$jpeg_source/jpegint.h" "$prefix/include/"

touch "$prefix/.complete"

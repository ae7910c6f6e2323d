#!/usr/bin/env bash
# Runs the host tests cross-built for Windows under Wine (wine64, in a fresh prefix, on the X display
# CTest runs under) against the Windows bundle, and compares that bundle with the Linux one: each
# host-test program saves its bundle's renders and state into a shared folder and checks the other's.
# Usage: windows-tests.sh <Linux QuarnHostTests> <build folder of build-windows.sh --with-tests> <work folder>
set -euo pipefail

linux_tests="$1"
windows_tests="$2/tests/QuarnHostTests_artefacts/Release/QuarnHostTests.exe"
work="$(realpath -m "$3")"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

fail() {
    echo "windows-tests: $*" >&2
    exit 1
}

[ -x "$wine" ] || fail "Wine is missing (Debian's wine64): run scripts/setup.sh"
[ -f "$windows_tests" ] || fail "no Windows host tests at $windows_tests: run scripts/build-windows.sh --with-tests"
[ -n "${DISPLAY:-}" ] || fail "no X display: run under xvfb-run"

rm -rf "$work"
mkdir -p "$work/shared"
export QUARN_CROSS_BUNDLE_FOLDER="$work/shared"

# Wine's helper processes hold a pipe open until the wineserver quits: output goes to files.
run_linux() { # log name, then the test filter
    if ! "$linux_tests" --gtest_filter="$2" >"$work/$1.log" 2>&1; then
        cat "$work/$1.log"
        fail "the Linux bundle's part failed"
    fi
}

run_linux linux-saves 'CrossBundle.SavesItsRendersAndState'

# A fresh prefix; wineboot has been seen to leave one without kernel32, so it is checked and made again.
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true' EXIT
for attempt in 1 2 3; do
    rm -rf "$WINEPREFIX"
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || true
    "$wineserver" -w
    # Paths are passed on drive Z:, where Wine shows the Linux file system.
    [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] && [ "$(readlink "$WINEPREFIX/dosdevices/z:")" = / ] && break
    [ "$attempt" -eq 3 ] && fail "wineboot made no usable prefix (see $work/wineboot.log)"
done

# The editor's font, Arial, is not in Wine: Liberation Sans has the same metrics.
"$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f \
    >"$work/reg.log" 2>&1
"$wineserver" -w

# Each of the plug-in's JUCE assertions reaches Wine's log as an OutputDebugStringA line.
status=0
QUARN_CROSS_BUNDLE_FOLDER="Z:$work/shared" WINEDEBUG=warn+seh timeout 600 "$wine" "$windows_tests" \
    >"$work/windows.log" 2>"$work/wine.log" || status=$?
"$wineserver" -w
cat "$work/windows.log"
[ "$status" -ne 124 ] || fail "the Windows host tests did not finish in 10 minutes"
[ "$status" -eq 0 ] || fail "the Windows host tests failed (exit $status; Wine's log: $work/wine.log)"
grep -aq '\[  PASSED  \]' "$work/windows.log" || fail "the Windows host tests ran no test"

bash "$(dirname "$0")/wine-assertions.sh" "$work/wine.log" /usr/share/juce/modules/juce_core/xml/juce_XmlElement.cpp \
    "$work/assertions.log" || fail "Wine's log does not pass (its path: $work/wine.log)"

run_linux linux-checks 'CrossBundle.RendersSampleForSampleWhatTheOtherBundleRendered:CrossBundle.RestoresWhatTheOtherBundleSaved'

# The logs stay; the prefix, some 700 MB, is made anew by every run.
rm -rf "$WINEPREFIX"
echo "windows-tests: the Windows bundle passed under Wine and matches the Linux bundle"

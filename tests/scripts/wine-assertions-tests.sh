#!/usr/bin/env bash
# The check of Wine's log, given logs that it must pass or fail, some with bytes that are not text.
# Usage: wine-assertions-tests.sh <scripts/wine-assertions.sh>
set -euo pipefail
shopt -s lastpipe # the cases run in this shell, each at the end of the pipeline that gives its log

check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A juce_XmlElement.cpp whose two attribute-name checks stand at lines 3 and 6.
printf '%s\n' a b '    jassert (isValidXmlName (name));' c d '    jassert (isValidXmlName (name));' \
    >"$work/juce_XmlElement.cpp"

assertion() { printf '0024:warn:seh:OutputDebugStringA "JUCE Assertion failure in %s\\n"\n' "$1"; }
known="$(assertion juce_XmlElement.cpp:3)"
other="$(assertion juce_Timer.cpp:325)"

failures=0
expect() { # outcome (pass or fail), case name; the log on standard input
    cat >"$work/wine.log"
    local outcome=fail
    bash "$check" "$work/wine.log" "$work/juce_XmlElement.cpp" "$work/others.log" >"$work/output" 2>&1 && outcome=pass

    if [ "$outcome" = "$1" ]; then
        echo "ok: $2"
    else
        echo "FAILED: $2: the check should $1 the log, and it did $outcome it"
        cat -v "$work/output"
        failures=$((failures + 1))
    fi
}

# Output interleaves with the log, so an assertion may share its line with a stray byte, which grep
# takes for binary in a UTF-8 locale only.
for locale in C C.UTF-8; do
    export LC_ALL="$locale"
    echo "in the locale $locale:"
    printf '%s\n' "$known" "$(assertion juce_XmlElement.cpp:6)" | expect pass "both attribute-name checks"
    printf '%s\n' "$known" "$other" | expect fail "another assertion"
    printf '%s\nprogram output with a \0 in it\n%s\n' "$known" "$other" | expect fail "another assertion behind a NUL byte"
    printf '%s\nprogram output with a stray \xff%s\n' "$known" "$other" | expect fail "another assertion behind invalid UTF-8"
    printf '\0\n%s\n' "$known" | expect pass "an attribute-name check behind a NUL byte"
    assertion juce_XmlElement.cpp:36 | expect fail "a line that only begins like an attribute-name check"
    printf 'no assertion\n' | expect fail "no assertion at all"
done

[ "$failures" -eq 0 ]

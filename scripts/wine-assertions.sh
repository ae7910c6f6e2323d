#!/usr/bin/env bash
# Fails on any JUCE assertion in Wine's log other than JUCE's check that attribute names are XML names,
# which saving and restoring a state trips at its two lines in juce_XmlElement.cpp ("0" to "15" begin
# with digits), and on a log that holds no assertion at all, since it is then not recording them. Under
# WINEDEBUG=warn+seh each assertion reaches the log as an OutputDebugStringA line. The log is read as
# text whatever bytes it holds: on a NUL or a stray byte grep would otherwise only say that a binary
# file matches, and the assertions would go unseen.
# Usage: wine-assertions.sh <Wine's log> <JUCE's juce_XmlElement.cpp> <file for the other assertions>
set -euo pipefail

log="$1"
xml_element="$2"
others="$3"

fail() {
    echo "wine-assertions: $*" >&2
    exit 1
}

known="$(grep -n 'jassert (isValidXmlName (name));' "$xml_element" | cut -d: -f1 | sed 's/.*/juce_XmlElement.cpp:&\\b/' | paste -sd'|')"
[ "$(echo "$known" | tr '|' '\n' | wc -l)" -eq 2 ] || fail "cannot find JUCE's two attribute-name checks in $xml_element"

if grep -a 'OutputDebugStringA' "$log" | grep -a 'Assertion' | grep -aEv "$known" >"$others"; then
    cat -v "$others"
    fail "JUCE assertions under Wine, listed above"
fi

grep -aEq "OutputDebugStringA.*($known)" "$log" || fail "Wine's log shows no assertion at all: is it recording them?"

#!/usr/bin/env bash
# Checks that each given module binary, Linux (ELF) or Windows (PE), ships without a symbol table and
# without debug sections.
# Usage: shipped-stripped.sh <module binary>...
set -euo pipefail

status=0
for binary in "$@"; do
    if [ ! -f "$binary" ]; then
        echo "no module binary at $binary"
        status=1
        continue
    fi

    if [ "$(head -c 4 "$binary" | od -An -c | tr -d ' ')" = '177ELF' ]; then
        sections="$(readelf -SW "$binary" | awk '$2 ~ /^\./ { print $2 } $3 ~ /^\./ { print $3 }')"
    else
        sections="$(x86_64-w64-mingw32-objdump -h "$binary" | awk '$2 ~ /^\./ { print $2 }')"
        x86_64-w64-mingw32-objdump -f "$binary" | grep -q HAS_SYMS && sections+=$'\n(COFF symbol table)'
    fi

    if unwanted="$(echo "$sections" | grep -E '^\.(symtab|strtab|debug)|COFF')"; then
        echo "$binary is not stripped: $(echo "$unwanted" | paste -sd' ')"
        status=1
    else
        echo "$binary: stripped"
    fi
done

exit "$status"

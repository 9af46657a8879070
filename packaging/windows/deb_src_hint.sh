#!/usr/bin/env bash
# Says how to let apt fetch Debian's source packages, from the machine's own package sources:
# the first Debian entry's archive and suite as a deb-src line, or Types: deb deb-src in a
# deb822 file. No archive's address is written anywhere but in what is printed.
set -euo pipefail

suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "The package sources have no deb-src entry, so Debian's source of Qt cannot be fetched."

for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    if grep -q "^Suites:.*\\b$suite\\b" "$file" && grep -q '^Types: *deb *$' "$file"; then
        echo "In $file, change the line 'Types: deb' of the entry for $suite to:"
        echo
        echo "Types: deb deb-src"
        echo
        echo "then run 'sudo apt-get update' and 'make windows' again."
        exit 0
    fi
done

for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    line=$(grep -E "^deb (\\[[^]]*\\] )?[^ ]+ $suite " "$file" | head -n 1 || true)
    if [ -n "$line" ]; then
        echo "Add this line to $file:"
        echo
        echo "deb-src${line#deb}"
        echo
        echo "then run 'sudo apt-get update' and 'make windows' again."
        exit 0
    fi
done

echo "Add a deb-src entry for $suite beside the deb entry in /etc/apt/sources.list.d/ or"
echo "/etc/apt/sources.list, then run 'sudo apt-get update' and 'make windows' again."

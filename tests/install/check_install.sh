#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop and a terminal user
# would meet there. Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/wordfinder bin/wordfind share/wordfinder/Lib.RUS share/wordfinder/Lib.ENG \
    share/wordfinder/all/Lib.RUS share/wordfinder/all/Lib.ENG \
    share/applications/wordfinder.desktop share/applications/wordfinder-all.desktop \
    share/icons/hicolor/scalable/apps/wordfinder.svg \
    share/metainfo/org.wordfinder.WordFinder.metainfo.xml share/man/man1/wordfind.1; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done

# Each launcher starts the window in the folder of its lists.
for launcher in wordfinder:share/wordfinder wordfinder-all:share/wordfinder/all; do
    desktop=$prefix/share/applications/${launcher%%:*}.desktop
    desktop-file-validate "$desktop" || fail "$desktop is not valid"
    [ "$(sed -n 's/^Path=//p' "$desktop")" = "$prefix/${launcher#*:}" ] ||
        fail "Path= of $desktop does not name ${launcher#*:}: $(grep '^Path=' "$desktop")"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.wordfinder.WordFinder.metainfo.xml" ||
    fail "the AppStream metainfo is not valid"
man -l "$prefix/share/man/man1/wordfind.1" >/dev/null 2>&1 || fail "the man page does not render"

# From a folder without lists, the installed wordfind finds the installed ones.
found=$(cd "$elsewhere" && LC_ALL=C.UTF-8 "$prefix/bin/wordfind" -c 100 ПРОГРАММА)
grep -qx 'ГРАММ' <<<"$found" || fail "the installed wordfind did not find ГРАММ"
found=$(cd "$elsewhere" && "$prefix/bin/wordfind" -l en PROGRAM)
grep -qx 'PRAM' <<<"$found" || fail "the installed wordfind did not find PRAM"
found=$(cd "$elsewhere" && LC_ALL=C.UTF-8 "$prefix/bin/wordfind" --all-words ПРОГРАММА)
grep -qx 'ПО' <<<"$found" || fail "the installed wordfind --all-words did not find ПО"
echo "install into $prefix checked"

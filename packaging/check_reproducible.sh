#!/usr/bin/env bash
# Builds the source package in OUT_DIR twice more, each from a folder of another depth, at
# another time, under another umask, time zone and locale, and checks that both .deb files are
# byte for byte the one OUT_DIR holds. Where they differ, says which files of the package do.
#
#   check_reproducible.sh OUT_DIR
set -euo pipefail
out=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
deb=wordfinder_${version}_$(dpkg --print-architecture).deb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -f "$out/$deb" ] || { echo "$out holds no $deb: make package first" >&2; exit 1; }

# FOLDER UMASK TZ LOCALE: the package built there, its .deb left in FOLDER's parent.
build_in() {
    mkdir -p "$(dirname "$1")"
    dpkg-source -x "$out/wordfinder_$version.dsc" "$1" > /dev/null
    (cd "$1" && umask "$2" && TZ=$3 LC_ALL=$4 DEB_BUILD_OPTIONS=nocheck \
        dpkg-buildpackage -us -uc -b -jauto > "$1.log" 2>&1) || { tail -n 20 "$1.log" >&2; exit 1; }
}
ru=$(locale -a | grep -ix -m1 'ru_RU.utf8' || echo C.UTF-8)
build_in "$work/a/wordfinder" 0022 UTC C.UTF-8
build_in "$work/b/c/d/e/wordfinder-${version%-*}" 0002 XYZ-10 "$ru"

status=0
for again in "$work/a/$deb" "$work/b/c/d/e/$deb"; do
    if cmp -s "$out/$deb" "$again"; then
        echo "same bytes: ${again#"$work"/}"
    else
        status=1
        echo "DIFFERENT: ${again#"$work"/}"
        rm -rf "$work/x" "$work/y"
        dpkg-deb -R "$out/$deb" "$work/x"
        dpkg-deb -R "$again" "$work/y"
        diff -r "$work/x" "$work/y" | head -n 20 || true
    fi
done
exit $status

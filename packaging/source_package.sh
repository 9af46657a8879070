#!/usr/bin/env bash
# Makes the Debian source package of the committed tree in OUT_DIR, as a distribution takes it:
#
#   wordfinder_VERSION.orig.tar.xz      the tree (git archive of HEAD), without debian/
#   wordfinder_VERSION.orig-az.tar.xz   the npm package az that wordlists/package-lock.json pins,
#                                       as npm packs it, checked against the lock's integrity
#   wordfinder_VERSION-REV.debian.tar.xz and wordfinder_VERSION-REV.dsc, by dpkg-source -b
#
# and leaves the unpacked source, the component in az/, in OUT_DIR/wordfinder-VERSION. The
# version is debian/changelog's. Only this step reaches the network (npm); building the source
# package needs none.
#
#   source_package.sh OUT_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
upstream=${version%-*}
name=wordfinder
tree=$out/$name-$upstream
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
    echo "Note: the source package holds HEAD; uncommitted changes are left out." >&2
fi
# xz on one thread: its output then depends on the input alone.
git -C "$top" archive --format=tar --prefix="$name-$upstream/" HEAD -- . ':!debian' |
    xz -T1 -6 > "$out/${name}_$upstream.orig.tar.xz"

# The pinned az, fetched by npm itself, and refused unless it is what the lock file names.
read -r az_version az_integrity < <(python3 - "$top/wordlists/package-lock.json" <<'PY'
import json, sys
az = json.load(open(sys.argv[1]))["packages"]["node_modules/az"]
print(az["version"], az["integrity"])
PY
)
tarball=$(cd "$work" && npm pack --silent "az@$az_version")
actual=$(python3 -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' \
    "$work/$tarball")
if [ "$actual" != "$az_integrity" ]; then
    echo "npm packed az $az_version as $actual; package-lock.json pins $az_integrity" >&2
    exit 1
fi
gzip -dc "$work/$tarball" | xz -T1 -6 > "$out/${name}_$upstream.orig-az.tar.xz"

# The unpacked source dpkg-source builds from: the tree, its component and debian/ from HEAD.
rm -rf "$tree"
tar -xJf "$out/${name}_$upstream.orig.tar.xz" -C "$out"
mkdir "$tree/az"
tar -xJf "$out/${name}_$upstream.orig-az.tar.xz" -C "$tree/az" --strip-components=1
git -C "$top" archive --format=tar HEAD debian | tar -x -C "$tree"
(cd "$out" && dpkg-source -b "$tree" > /dev/null)
echo "$out/${name}_$version.dsc"

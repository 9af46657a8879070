#!/usr/bin/env bash
# Builds the binary package from the source package that source_package.sh left in OUT_DIR, as a
# distribution builds it: the build dependencies checked, dpkg-buildpackage with no network at
# all, then lintian on the .dsc, the .changes and the .deb (failing on errors and warnings, the
# pedantic and informational tags shown), and blhc on the build log for the hardening flags.
#
#   build_package.sh OUT_DIR
set -euo pipefail
out=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
tree=$out/wordfinder-${version%-*}
arch=$(dpkg --print-architecture)
log=$out/wordfinder_${version}_$arch.build

cd "$tree"
dpkg-checkbuilddeps
# A network namespace of its own: root's, or, for anyone else, one in a user namespace.
if [ "$(id -u)" = 0 ]; then
    offline=(unshare --net)
else
    offline=(unshare --map-root-user --net)
fi
echo "Building the package with no network; log: $log" >&2
start=$(date +%s)
"${offline[@]}" dpkg-buildpackage -us -uc -jauto > "$log" 2>&1 || {
    tail -n 30 "$log" >&2
    exit 1
}
echo "Built in $(($(date +%s) - start)) s: $out/wordfinder_${version}_$arch.deb" >&2

cd "$out"
lintian --fail-on error,warning --pedantic --info \
    "wordfinder_$version.dsc" "wordfinder_${version}_$arch.changes" \
    "wordfinder_${version}_$arch.deb"
# --debian: Debian's gcc makes position-independent executables without a flag.
blhc --debian --all "$log"

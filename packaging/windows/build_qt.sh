#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source, once, into
# a cache folder outside the source tree: only Core, Gui, Widgets and the Windows platform plugin.
#
#   build_qt.sh CACHE_DIR [JOBS]
#   build_qt.sh --built CACHE_DIR     only says whether it is built: its prefix, or status 1
#
# The source is the version of the host's qt6-base-dev, whose moc, uic and rcc the cross build
# uses. Prints the Qt's prefix, and nothing else, on standard output. Package sources without a
# deb-src entry are not changed: the script says which line to add, and stops.
set -euo pipefail

only_built=false
if [ "$1" = --built ]; then
    only_built=true
    shift
fi
cache=$1
jobs=${2:-2}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%-*}
prefix=$cache/qt-$version
log=$cache/build-qt-$version.log

# The configuration the prefix was built with; another one builds again.
options=(
    -prefix "$prefix" -release -static -static-runtime -optimize-size
    -qt-host-path /usr -nomake tests -nomake examples
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-direct2d
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-androiddeployqt
    -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -no-gif -qt-harfbuzz -no-freetype
    -qt-doubleconversion
    # Debian's source leaves out the Wintab header that tablet input on Windows is built with.
    -no-feature-tabletevent
    # Qt 6.4 compiles its DirectWrite font database only together with Direct2D, which is off,
    # yet the Windows plugin asks for it whenever DirectWrite 3 is on; GDI's serves instead.
    -no-feature-directwrite3
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake"
    # The host's multiarch folder, from gcc: dpkg-architecture is dpkg-dev's, which --built lacks.
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
)
# The toolchain file's path is left out: a clone elsewhere uses the same Qt.
stamp_text=$(printf '%s\n' "$version" "${options[@]}" | grep -v -e '^-DCMAKE_TOOLCHAIN_FILE=')
stamp=$prefix/wordfinder-qt.stamp
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
    echo "$prefix"
    exit 0
fi
$only_built && exit 1

if ! apt-cache showsrc qt6-base > /dev/null 2>&1; then
    "$source_dir/packaging/windows/deb_src_hint.sh" >&2
    exit 1
fi

mkdir -p "$cache/src"
source_tree=$cache/src/qt6-base-$upstream
if [ ! -f "$source_tree/configure" ]; then
    (cd "$cache/src" && apt-get source "qt6-base=$version") >&2
fi

# The build folder stays after a failure, so that the next run goes on where it stopped; its
# cache goes, so that changed options take effect (a cached feature outlives its option). After
# a success only the installed prefix and its stamp stay.
build=$cache/build-qt-$version
rm -rf "$prefix" "$build/CMakeCache.txt"
mkdir -p "$build"
echo "Building Qt $version for Windows in $build (log: $log); this takes a long while." >&2
start=$(date +%s)
{
    cd "$build" &&
        "$source_tree/configure" "${options[@]}" &&
        cmake --build . --parallel "$jobs" &&
        cmake --install .
} > "$log" 2>&1 || {
    echo "Building Qt failed; the log's last lines ($log):" >&2
    tail -n 30 "$log" >&2
    exit 1
}
echo "$stamp_text" > "$stamp"
rm -rf "$build" "$cache/src" "$log"
echo "Qt $version built in $(( ($(date +%s) - start) / 60 )) minutes." >&2
echo "$prefix"

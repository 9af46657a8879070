#!/usr/bin/env bash
# Makes the installer from the unpacked zip's folder and the program's icon, with Debian's wixl,
# by the installer's source the build configured (packaging/windows/wordfinder.wxs.in).
#
#   make_msi.sh OUTPUT VERSION FILES_FOLDER ICON WXS
#
# wixl reads the files by paths relative to where it runs, so it runs in the folder holding
# FILES_FOLDER and ICON.
set -euo pipefail
output=$(realpath -m "$1")
version=$2
files=$(realpath "$3")
icon=$(realpath "$4")
wxs=$(realpath "$5")
base=$(dirname "$files")
cd "$base"
wixl --arch x64 -D Version="$version" -D Files="$(basename "$files")" \
    -D Icon="$(realpath --relative-to="$base" "$icon")" -o "$output" "$wxs"

#!/usr/bin/env bash
# wordfinder-VERSION.msi on a fresh Windows (a new Wine prefix): installed quietly for the user
# alone, both Start-menu shortcuts exist and carry their working folders, and the window started
# from each searches its own lists; a newer version installs over it, never beside it; removing
# it leaves no file or shortcut behind. Run on a display (Xvfb).
#
#   check_msi.sh BUILD_DIR VERSION WXS ALL_WORDS_FOLDER
#
# WXS is the installer's source the build configured, ALL_WORDS_FOLDER the all-words lists' folder.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
wxs=$(realpath "$3")
all_words=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine.sh
source "$(dirname "$0")/wine.sh"
# shellcheck source=../support/drive_window.sh
source "$(dirname "$0")/../support/drive_window.sh"

# A Russian player's Windows: its profile folder, which Wine names after the user, and its ANSI
# code page, Windows-1251, which the shortcuts' targets are written in.
export USER=Иван LOGNAME=Иван LC_ALL=ru_RU.UTF-8
fresh_windows

user_folder=$WINEPREFIX/drive_c/users/$USER
installed="$user_folder/AppData/Local/Programs/Word Finder"
menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
# Every file of the zip is installed but its launcher, whose place the shortcuts take.
mapfile -t files < <(cd "$build/wordfinder-windows" && find . -type f ! -name '*.cmd' | sed 's|^\./||')
[ "${#files[@]}" -gt 0 ] || fail "the zip's folder $build/wordfinder-windows holds no file"

# The versions of the products "Apps and features" lists under this name.
listed_versions() {
    local uninstall='Microsoft\Windows\CurrentVersion\Uninstall'
    for key in "HKCU\\Software\\$uninstall" "HKLM\\Software\\$uninstall" \
               "HKLM\\Software\\Wow6432Node\\$uninstall"; do
        "$WINE" reg query "$key" /s 2> /dev/null | tr -d '\r\0' || true
    done | awk '/^HKEY/ { if (named) print version; named = 0; version = "" }
                /DisplayName/ && /Word Finder/ { named = 1 }
                /DisplayVersion/ { version = $NF }
                END { if (named) print version }'
}

install() {
    "$WINE" msiexec /i "$("$WINE" winepath -w "$1")" /qn 2> /dev/null ||
        fail "msiexec /i $(basename "$1")"
}

start=$(date +%s%N)
install "$build/wordfinder-$version.msi"
echo "installed in $(( ($(date +%s%N) - start) / 1000000 )) ms"
for file in "${files[@]}"; do
    [ -f "$installed/$file" ] || fail "$file is not installed"
done
[ "$(listed_versions)" = "$version" ] || fail "Apps and features lists: $(listed_versions)"

# Each shortcut: its target and working folder, then the window it starts, searching the lists
# of that folder.
check_shortcut() {
    local name=$1 folder=$2 lists_flags=("${@:3}") shortcut info window expected
    shortcut="$menu/$name.lnk"
    [ -f "$shortcut" ] || fail "no shortcut '$name'"
    info=$(python3 "$here/shortcut_info.py" "$shortcut" cp1251)
    local target=${info%%$'\n'*} working=${info#*$'\n'}
    local windows_installed="C:\\users\\$USER\\AppData\\Local\\Programs\\Word Finder"
    [ "${target,,}" = "${windows_installed,,}\\wordfinder.exe" ] || fail "'$name' starts $target"
    [ "${working%\\}" = "$windows_installed$folder" ] || fail "'$name' starts in $working"

    expected=$(cd "$installed" && "$WINE" wordfind.exe --count "${lists_flags[@]}" -c 100 ПРОГРАММА | tr -d '\r')
    (cd "$work" && "$WINE" start "$("$WINE" winepath -w "$shortcut")" 2> /dev/null)
    window=$(wait_for_window Form1) || fail "'$name' shows no window"
    search_at_100 "$window" ПРОГРАММА
    [ "$(memo_text "$window" | wc -l)" = "$expected" ] || fail "'$name' searches other lists"
    xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
    window_gone Form1 || fail "'$name': the window does not close"
    echo "'$name' starts the window in $working: $expected words for ПРОГРАММА"
}
check_shortcut "Word Finder" ""
check_shortcut "Word Finder (all words)" "\\$all_words" -a

# A newer version, made from the same files, replaces this one.
newer=${version%.*}.$(( ${version##*.} + 1 ))
"$here/../../packaging/windows/make_msi.sh" "$work/wordfinder-$newer.msi" "$newer" \
    "$build/wordfinder-windows" "$build/program_icon/wordfinder.ico" "$wxs" 2> /dev/null
install "$work/wordfinder-$newer.msi"
[ "$(listed_versions)" = "$newer" ] || fail "after the upgrade, listed: $(listed_versions)"
[ -f "$installed/wordfinder.exe" ] || fail "the upgrade removed the program"
echo "$newer installs over $version"

"$WINE" msiexec /x "$("$WINE" winepath -w "$work/wordfinder-$newer.msi")" /qn 2> /dev/null ||
    fail "msiexec /x"
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . -mindepth 1)"
for shortcut in "Word Finder" "Word Finder (all words)"; do
    [ ! -e "$menu/$shortcut.lnk" ] || fail "the shortcut '$shortcut' is left behind"
done
[ -z "$(listed_versions)" ] || fail "still listed in Apps and features"
echo "removed: no file, shortcut or entry left"

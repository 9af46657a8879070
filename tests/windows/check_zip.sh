#!/usr/bin/env bash
# wordfinder-windows.zip unpacked on a fresh Windows (a new Wine prefix) into a folder whose name
# has Cyrillic letters and spaces, with DLLs planted beside the programs under the names of
# system DLLs they delay-load (dwmapi, WINMM), which Wine is told to prefer: started from another working
# directory, wordfinder.exe shows "Form1", ПРОГРАММА searched with the slider at 100 lists the
# words wordfind.exe lists, no planted DLL is loaded; without Lib.RUS a click shows the error
# box and the window goes on; the .cmd launcher starts it on the all-words lists. Run on a
# display (Xvfb).
#
#   check_zip.sh BUILD_DIR PLANTED_DLL LOAD_LIBRARY [SCREENSHOT]
set -euo pipefail
build=$(cd "$1" && pwd)
planted_dll=$2
load_library=$3
screenshot=${4:-}
# shellcheck source=wine.sh
source "$(dirname "$0")/wine.sh"
# shellcheck source=../support/drive_window.sh
source "$(dirname "$0")/../support/drive_window.sh"

fresh_windows

folder="$work/Игры и слова"
unzip -q "$build/wordfinder-windows.zip" -d "$work"
mv "$work/wordfinder-windows" "$folder"
# Not VERSION or UxTheme: Wine's own user32 imports the one and tries the other by name as it
# starts, before and apart from the program, where Windows' user32 does neither; the import
# table's check covers them.
planted=(dwmapi winmm)
for name in "${planted[@]}"; do
    cp "$planted_dll" "$folder/$name.dll"
done
WINEDLLOVERRIDES+=";$(IFS=,; echo "${planted[*]}")=n,b"
no_planted_dll_loaded() {
    local loaded
    loaded=$(find "$folder" -maxdepth 1 -name '*.loaded' -printf '%f ')
    [ -z "$loaded" ] || fail "planted DLLs were loaded: $loaded"
}

# The planted DLL is loaded where nothing stops it: the check below is not vacuous.
cp "$load_library" "$folder/load_library.exe"
"$WINE" "$folder/load_library.exe" dwmapi.dll || fail "the planted DLL cannot load"
[ -f "$folder/dwmapi.dll.loaded" ] || fail "the planted DLL leaves no mark"
rm "$folder/dwmapi.dll.loaded" "$folder/load_library.exe"

cd "$work"  # no lists here: both programs take the ones beside them
expected=$("$WINE" "$folder/wordfind.exe" -c 100 ПРОГРАММА | tr -d '\r')
expected_count=$("$WINE" "$folder/wordfind.exe" --count -c 100 ПРОГРАММА | tr -d '\r')
[ "$(printf '%s\n' "$expected" | wc -l)" = "$expected_count" ] || fail "wordfind's count"
no_planted_dll_loaded

"$WINE" "$folder/wordfinder.exe" 2> /dev/null &
window=$(wait_for_window Form1) || fail "no window titled Form1"
echo "the window is up"

search_at_100 "$window" ПРОГРАММА
[ "$(memo_text "$window")" = "$expected" ] || fail "the memo does not list what wordfind lists"
echo "ПРОГРАММА at 100: $expected_count words, as wordfind.exe finds"
if [ -n "$screenshot" ]; then
    click_on "$window" Button1  # the focus back on the button, the memo unselected
    import -window "$window" "$screenshot"
fi
no_planted_dll_loaded
echo "no planted DLL loaded"

mv "$folder/Lib.RUS" "$folder/Lib.RUS.away"
click_on "$window" Button1
box=$(wait_for_window wordfinder) || fail "no error box"
text=$(box_text_and_close "$box")
grep -qx "Cannot open file Lib.RUS." <<< "$text" || fail "the box says: $text"
window_gone wordfinder || fail "the box stays open"
echo "without Lib.RUS: \"Cannot open file Lib.RUS.\""

mv "$folder/Lib.RUS.away" "$folder/Lib.RUS"
click_on "$window" Button1
[ "$(memo_text "$window")" = "$expected" ] || fail "the window did not go on after the error"
echo "the window goes on"
xdotool windowfocus --sync "$window" key --clearmodifiers alt+F4
window_gone Form1 || fail "the window does not close"

all_words=$("$WINE" "$folder/wordfind.exe" --count -a -c 100 ПРОГРАММА | tr -d '\r')
"$WINE" start /unix "$folder/Word Finder (all words).cmd" 2> /dev/null
window=$(wait_for_window Form1) || fail "the launcher shows no window"
search_at_100 "$window" ПРОГРАММА
[ "$(memo_text "$window" | wc -l)" = "$all_words" ] || fail "the launcher's window reads other lists"
echo "the all-words launcher: $all_words words"
no_planted_dll_loaded

#!/usr/bin/env bash
# wordfinder-windows.zip unpacked on a fresh Windows (a new Wine prefix): wordfinder.exe shows
# "Form1"; ПРОГРАММА searched with the slider at 100 lists the words wordfind.exe lists, their
# number on the button; without Lib.RUS a click shows the error box and the window goes on.
# Run on a display (Xvfb).
#
#   check_zip.sh BUILD_DIR [SCREENSHOT]
set -euo pipefail
build=$(cd "$1" && pwd)
screenshot=${2:-}
source "$(dirname "$0")/drive_window.sh"

fresh_windows

unzip -q "$build/wordfinder-windows.zip" -d "$work"
cd "$work/wordfinder-windows"

expected=$("$WINE" wordfind.exe -c 100 ПРОГРАММА | tr -d '\r')
expected_count=$("$WINE" wordfind.exe --count -c 100 ПРОГРАММА | tr -d '\r')
[ "$(printf '%s\n' "$expected" | wc -l)" = "$expected_count" ] || fail "wordfind's count"

"$WINE" wordfinder.exe 2> /dev/null &
window=$(wait_for_window Form1) || fail "no window titled Form1"
echo "the window is up"

search_at_100 "$window" ПРОГРАММА
[ "$(button_caption "$window")" = "$expected_count" ] ||
    fail "the button shows '$(button_caption "$window")', not $expected_count"
[ "$(memo_text "$window")" = "$expected" ] || fail "the memo does not list what wordfind lists"
echo "ПРОГРАММА at 100: $expected_count words, as wordfind.exe finds"
if [ -n "$screenshot" ]; then
    click_at "$window" "${BUTTON1[@]}"  # the focus back on the button, the memo unselected
    import -window "$window" "$screenshot"
fi

mv Lib.RUS Lib.RUS.away
click_at "$window" "${BUTTON1[@]}"
box=$(wait_for_window wordfinder) || fail "no error box"
text=$(box_text_and_close "$box")
grep -qx "Cannot open file Lib.RUS." <<< "$text" || fail "the box says: $text"
window_gone wordfinder || fail "the box stays open"
echo "without Lib.RUS: \"Cannot open file Lib.RUS.\""

mv Lib.RUS.away Lib.RUS
click_at "$window" "${BUTTON1[@]}"
[ "$(memo_text "$window")" = "$expected" ] || fail "the window did not go on after the error"
echo "the window goes on"

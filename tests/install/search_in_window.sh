#!/usr/bin/env bash
# Starts the window in FOLDER on the X display given (Xvfb, no window manager), searches WORD at
# a coefficient of 100 and prints the words the memo shows.
#
#   search_in_window.sh FOLDER PROGRAM WORD
set -euo pipefail
# shellcheck source=../support/drive_window.sh
source "$(dirname "$0")/../support/drive_window.sh"
(cd "$1" && exec "$2") > /dev/null 2>&1 &
program=$!
trap 'kill "$program" 2> /dev/null || true' EXIT
window=$(wait_for_window Form1) || fail "$2 shows no window"
search_at_100 "$window" "$3"
memo_text "$window"

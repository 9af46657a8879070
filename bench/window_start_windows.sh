#!/usr/bin/env bash
# How long the window takes to appear under Wine, from its start to a visible "Form1", against a
# minimal static Qt window built the same way, in pairs of runs on one warm Wine server. Run
# after `make windows`, on a display: xvfb-run -a bench/window_start_windows.sh
set -euo pipefail
build=$(cd "${BUILD:-build-windows}" && pwd)
runs=${RUNS:-11}
export WINEPREFIX=$build/wineprefix
# shellcheck source=../tests/windows/wine.sh
source "$(dirname "$0")/../tests/windows/wine.sh"

# Milliseconds from starting the program to its window being visible, then closed again.
time_to_window() {
    local program=$1 title=$2 start id
    start=$EPOCHREALTIME
    (cd "$build" && "$WINE" "$program" 2> /dev/null) &
    for _ in $(seq 3000); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null | tail -n 1) || true
        [ -n "$id" ] && break
        sleep 0.01
    done
    [ -n "$id" ] || { echo "no window from $program" >&2; exit 1; }
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.0f\n", (b - a) * 1000}'
    xdotool windowfocus --sync "$id" key --clearmodifiers alt+F4 2> /dev/null || true
    wait
}

median() { sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}'; }

"$WINESERVER" -p60
time_to_window bench/minimal_window.exe Minimal > /dev/null  # a warm-up of the server and the caches
for _ in $(seq "$runs"); do
    echo "$(time_to_window wordfinder.exe Form1) $(time_to_window bench/minimal_window.exe Minimal)"
done > "$build/window_start.txt"
processor=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')
echo "Processor: $processor; medians of $runs pairs"
echo "wordfinder.exe: $(cut -d' ' -f1 "$build/window_start.txt" | median) ms"
echo "minimal_window.exe: $(cut -d' ' -f2 "$build/window_start.txt" | median) ms"
echo "paired ratio: $(awk '{printf "%.3f\n", $1 / $2}' "$build/window_start.txt" | median)"
"$WINESERVER" -k

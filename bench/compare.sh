#!/usr/bin/env bash
# Times `wordfind --count` against `wc -l` and Debian's anagram finder `an -w` on a generated
# list of 5 million entries, measures peak memory, times the search over lists of growing size,
# and plots that as bench/scaling.png. Run from the project's root after building (make bench).
set -euo pipefail
build=${BUILD:-build}
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wordfind=$build/wordfind
an=/usr/games/an
export LC_ALL=C.UTF-8

# Median wall time in seconds of $runs runs of a command, after one warm-up run.
median() {
    "$@" >/dev/null
    for _ in $(seq "$runs"); do
        local start=$EPOCHREALTIME
        "$@" >/dev/null
        awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.6f\n", b - a}'
    done | sort -n | awk '{t[NR] = $1} END {printf "%.4f", t[int((NR + 1) / 2)]}'
}

# Median over $runs pairs of the ratio of a wordfind run to the wc -l run just after it: the
# pairs share the machine's speed of the moment. The arguments are wordfind's.
paired_ratio() {
    for _ in $(seq "$runs"); do
        local start=$EPOCHREALTIME
        "$wordfind" "$@" >/dev/null
        local middle=$EPOCHREALTIME
        wc -l "$list" >/dev/null
        awk -v a="$start" -v b="$middle" -v c="$EPOCHREALTIME" 'BEGIN {printf "%.4f\n", (b - a) / (c - b)}'
    done | sort -n | awk '{t[NR] = $1} END {printf "%.2f", t[int((NR + 1) / 2)]}'
}

peak_mib() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1 | awk '{printf "%.1f", $1 / 1024}'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

list=$work/list-5000000
"$build/bench/make_list" 5000000 >"$list"
size_mib=$(awk -v b="$(stat -c %s "$list")" 'BEGIN {printf "%.1f", b / 1048576}')

vector_flags=$(grep -m1 '^flags' /proc/cpuinfo | tr ' ' '\n' | grep -xE 'sse2|avx2|avx512bw' | xargs)
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)" \
    "($(grep -m1 'vendor_id' /proc/cpuinfo | cut -d: -f2 | xargs); vector flags: $vector_flags), $(date -u +%Y-%m-%d)"
echo "List: 5,000,000 entries, $size_mib MiB; medians of $runs runs after a warm-up"
echo
echo "| typed word | letters | found | wordfind --count | wc -l | an -w | wordfind / wc -l, paired | an -w / wordfind | wordfind peak MiB |"
echo "|---|---|---|---|---|---|---|---|---|"
for word in MOTHER PROGRAMMER INTERNATIONALIZATION; do
    found=$("$wordfind" --count -f "$list" "$word")
    t_wordfind=$(median "$wordfind" --count -f "$list" "$word")
    t_wc=$(median wc -l "$list")
    t_an=$(median "$an" -w -d "$list" "$word")
    peak=$(peak_mib "$wordfind" --count -f "$list" "$word")
    echo "| $word | ${#word} | $found | ${t_wordfind} s | ${t_wc} s | ${t_an} s |" \
        "$(paired_ratio --count -f "$list" "$word") | $(ratio "$t_an" "$t_wordfind") | $peak |"
done

# A result held whole until the list is known unchanged: every entry found and printed.
every=$(printf 'ABCDEFGHIJKLMNOPQRSTUVWXYZ%.0s' $(seq 16))
echo
echo "Printing every one of the 5,000,000 entries (the result is held until the file is known" \
    "whole) peaks at $(peak_mib "$wordfind" -f "$list" "$every") MiB, against the list's $size_mib MiB."

million=$work/list-1000000
"$build/bench/make_list" 1000000 >"$million"
# shellcheck disable=SC2019  # the English capitals alone are meant
long=$(set +o pipefail; head -c 1500000 /dev/urandom | tr -dc 'A-Z' | head -c 102400)
t_long=$(median "$wordfind" --count -f "$million" "$long")
t_short=$(median "$wordfind" --count -f "$million" PROGRAMMER)
echo
echo "Over 1,000,000 entries, a typed word of 100 KiB of random capitals (every entry is found:" \
    "$("$wordfind" --count -f "$million" "$long")) takes ${t_long} s, $(ratio "$t_long" "$t_short") x the 10-letter word's ${t_short} s."

echo
echo "| entries | MiB | wordfind --count PROGRAMMER | wc -l |"
echo "|---|---|---|---|"
: >"$work/scaling.dat"
for entries in 1000 10000 100000 1000000 5000000; do
    file=$work/list-$entries
    [ -f "$file" ] || "$build/bench/make_list" "$entries" >"$file"
    t_wordfind=$(median "$wordfind" --count -f "$file" PROGRAMMER)
    t_wc=$(median wc -l "$file")
    mib=$(awk -v b="$(stat -c %s "$file")" 'BEGIN {printf "%.2f", b / 1048576}')
    echo "| $entries | $mib | ${t_wordfind} s | ${t_wc} s |"
    echo "$entries $t_wordfind $t_wc" >>"$work/scaling.dat"
done

# The search alone, inside one process: where the list's size shows without start-up costs.
"$build/bench/search_bench" --benchmark_filter='BM_Search/[0-9]+/0$' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_Search/ {split($1, name, "/"); print name[2], $3 / 1000}' >"$work/inside.dat"
echo
echo "| entries | search inside the process |"
echo "|---|---|"
awk '{printf "| %d | %.5f s |\n", $1, $2}' "$work/inside.dat"

# The shipped lists inside the process, each search against the floor: opening the same file and
# reading it whole into a reused buffer. Then again with the other processor kept busy.
shipped() {
    "$build/bench/search_bench" --benchmark_filter='BM_Shipped' --benchmark_repetitions=15 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median"/ {
            gsub(/"/, "", $8); split($8, label, " ");
            if ($1 ~ /Floor/) { floor[label[1]] = $3; next }
            printf "| %s | %s | %.1f us | %.1f us | %.2f |\n", label[1], label[2], $3, floor[label[1]], $3 / floor[label[1]]
        }'
}
echo
echo "| list | typed word | search (median) | read whole file | ratio |"
echo "|---|---|---|---|---|"
shipped
echo
echo "The same with the other processor busy:"
echo
echo "| list | typed word | search (median) | read whole file | ratio |"
echo "|---|---|---|---|---|"
sh -c 'while :; do :; done' &
busy=$!
shipped
kill "$busy"

if [ -x "$build/bench/window_bench" ]; then
    echo
    QT_QPA_PLATFORM=offscreen "$build/bench/window_bench"
fi

gnuplot <<PLOT
set terminal png size 720,480
set output "$(dirname "$0")/scaling.png"
set title "Whole command against list size (5 million entries = $size_mib MiB)"
set xlabel "entries in the list"
set ylabel "median wall time (s)"
set yrange [0.00001:0.1]
set logscale xy
set key top left
set grid
plot "$work/scaling.dat" using 1:2 with linespoints title "wordfind --count PROGRAMMER", \
     "$work/scaling.dat" using 1:3 with linespoints title "wc -l", \
     "$work/inside.dat" using 1:2 with linespoints title "the search inside the process (PROGRAMMING)"
PLOT

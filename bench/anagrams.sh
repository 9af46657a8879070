#!/usr/bin/env bash
# Times `wordfind --anagrams` against Debian's anagram finder `an -l` on the same lists and typed
# words (the game lists, given to `an` in small letters as UTF-8), in paired runs, with peak memory,
# the time to the first line, wordfind's time per set printed and what `cat` of the same output
# costs; then how wordfind's time grows with the typed word's length and the number of words. Run
# from the project's root after building (make bench). The goal: 50 times `an` or more wherever
# `an` takes a second or more.
set -euo pipefail
build=${BUILD:-build}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wordfind=./wordfind  # beside the lists it reads
an=/usr/games/an
export LC_ALL=C.UTF-8

tr -d '\r' <"$build/Lib.ENG" | tr '[:upper:]' '[:lower:]' >"$work/english"
tr -d '\r' <"$build/Lib.RUS" | iconv -f WINDOWS-1251 -t UTF-8 |
    sed 's/.*/\L&/' >"$work/russian"
cd "$build"

seconds() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.4f", b - a}'; }

# Median over $runs pairs: wordfind's wall time, an's, and the ratio of the pair. Arguments: the
# list's language, the number of words, the typed word in capitals.
paired() {
    local lang=$1 words=$2 typed=$3 dict lower
    dict=$work/$([ "$lang" = ru ] && echo russian || echo english)
    lower=${typed,,}
    for _ in $(seq "$runs"); do
        local t0=$EPOCHREALTIME
        "$wordfind" -l "$lang" --anagrams --words "$words" "$typed" >/dev/null
        local t1=$EPOCHREALTIME
        "$an" -d "$dict" -l "$words" "$lower" >/dev/null
        local t2=$EPOCHREALTIME
        echo "$(seconds "$t0" "$t1") $(seconds "$t1" "$t2")"
    done | awk '{w[NR] = $1; a[NR] = $2; r[NR] = $2 / $1}
        END {n = asort(w); asort(a); asort(r); m = int((n + 1) / 2); printf "%s %s %.1f", w[m], a[m], r[m]}'
}

peak_mib() {
    /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1 | awk '{printf "%.1f", $1 / 1024}'
}

# Milliseconds from the start to the first line read, median of $runs.
first_line_ms() {
    for _ in $(seq "$runs"); do
        local t0=$EPOCHREALTIME t1
        t1=$("$@" | { IFS= read -r _; echo "$EPOCHREALTIME"; cat >/dev/null; })
        awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.1f\n", (b - a) * 1000}'
    done | sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}'
}

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(date -u +%Y-%m-%d)"
echo "Medians of $runs paired runs, wordfind then an, after no warm-up beyond the first pair"
echo
# Median of $runs: `cat` of a file holding the output, to a pipe.
cat_seconds() {
    for _ in $(seq "$runs"); do
        local t0=$EPOCHREALTIME
        cat "$1" >/dev/null
        seconds "$t0" "$EPOCHREALTIME"
        echo
    done | sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}'
}

echo "| list | typed word | words at most | sets | wordfind | an -l | an / wordfind | wordfind per set | cat of the output | wordfind peak MiB | an peak MiB | wordfind first line |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
while read -r lang words typed; do
    typed=${typed//_/ }
    list=$([ "$lang" = ru ] && echo Lib.RUS || echo Lib.ENG)
    dict=$work/$([ "$lang" = ru ] && echo russian || echo english)
    lower=${typed,,}
    sets=$("$wordfind" -l "$lang" --anagrams --count --words "$words" "$typed")
    read -r t_wordfind t_an ratio <<<"$(paired "$lang" "$words" "$typed")"
    "$wordfind" -l "$lang" --anagrams --words "$words" "$typed" >"$work/output"
    per_set=$(awk -v t="$t_wordfind" -v n="$sets" 'BEGIN {printf "%.2f", n ? t / n * 1e6 : 0}')
    echo "| $list | $typed | $words | $sets | ${t_wordfind} s | ${t_an} s | $ratio |" \
        "${per_set} µs | $(cat_seconds "$work/output") s |" \
        "$(peak_mib "$wordfind" -l "$lang" --anagrams --words "$words" "$typed") |" \
        "$(peak_mib "$an" -d "$dict" -l "$words" "$lower") |" \
        "$(first_line_ms "$wordfind" -l "$lang" --anagrams --words "$words" "$typed") ms |"
done <<'CASES'
en 3 PROGRAMMER
en 4 THE_QUICK_BROWN_FOX
en 4 INTERNATIONALIZATION
en 4 WILLIAM_SHAKESPEARE
en 4 INFORMATION_TECHNOLOGY
ru 3 ДОСТОПРИМЕЧАТЕЛЬНОСТЬ
ru 4 ДОСТОПРИМЕЧАТЕЛЬНОСТЬ
CASES

# wordfind alone: time against the typed word's length and the number of words.
echo
echo "| typed word | letters | words at most | sets | wordfind |"
echo "|---|---|---|---|---|"
for typed in PROGRAMMER "THE MORSE CODE" "THE QUICK BROWN FOX" INTERNATIONALIZATION; do
    for words in 2 3 4 5; do
        sets=$("$wordfind" -l en --anagrams --count --words "$words" "$typed")
        t=$(for _ in $(seq "$runs"); do
            t0=$EPOCHREALTIME
            "$wordfind" -l en --anagrams --count --words "$words" "$typed" >/dev/null
            seconds "$t0" "$EPOCHREALTIME"
            echo
        done | sort -n | awk '{t[NR] = $1} END {print t[int((NR + 1) / 2)]}')
        echo "| $typed | ${#typed} | $words | $sets | $t s |"
    done
done

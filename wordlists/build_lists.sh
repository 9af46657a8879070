#!/bin/sh
# Builds Lib.ENG and Lib.RUS from Debian's dictionaries into the folder given as $1: Windows-1251,
# upper case, one word a line, CR LF after every line, sorted, no duplicates, the same bytes on
# every run.
set -eu
out=$1
english=${ENGLISH_SOURCE:-/usr/share/dict/american-english}
russian=${RUSSIAN_SOURCE:-/usr/share/hunspell/ru_RU.dic}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# English: words of small ASCII letters only (no possessives, proper nouns, accents or eBay),
# and of the one-letter words only A and I.
LC_ALL=C grep -E '^[a-z]+$' "$english" |
    LC_ALL=C tr 'a-z' 'A-Z' |
    LC_ALL=C grep -E '^(..+|A|I)$' |
    LC_ALL=C sort -u |
    LC_ALL=C sed 's/$/\r/' >"$tmp/Lib.ENG"

# Russian: the first line is a count and affix flags follow a "/". Keep words of small letters
# (drops proper nouns and symbols such as мВт) that hold a vowel (drops abbreviations such as кг).
tail -n +2 "$russian" |
    cut -d/ -f1 |
    LC_ALL=C.UTF-8 grep -E '^[абвгдеёжзийклмнопрстуфхцчшщъыьэюя]+$' |
    LC_ALL=C.UTF-8 grep '[аеёиоуыэюя]' |
    iconv -f UTF-8 -t CP1251 |
    LC_ALL=C tr '\340-\377\270' '\300-\337\250' >"$tmp/upper"

# Alphabetical order puts Ё between Е and Ж, which its byte value does not: sort on a key that
# follows each letter with \001, and spells Ё as Е followed by \002.
LC_ALL=C sed -e 's/./&\x01/g' -e 's/\xa8\x01/\xc5\x02/g' "$tmp/upper" |
    LC_ALL=C paste - "$tmp/upper" |
    LC_ALL=C sort -u -t "$(printf '\t')" -k1,1 |
    LC_ALL=C cut -f2 |
    LC_ALL=C sed 's/$/\r/' >"$tmp/Lib.RUS"

mv "$tmp/Lib.ENG" "$tmp/Lib.RUS" "$out/"

#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop and a terminal user
# would meet there.
#
#   check_install.sh BUILD_DIR LISTS_DIR ALL_WORDS_FOLDER RUSSIAN_LIST ENGLISH_LIST
#
# LISTS_DIR is the lists' folder relative to the prefix, ALL_WORDS_FOLDER the all-words lists'
# folder within it, and the last two are the lists' names.
set -euo pipefail
build=$1
lists=$2
all_words=$lists/$3
names=("$4" "$5")
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/wordfinder bin/wordfind "${names[@]/#/$lists/}" "${names[@]/#/$all_words/}" \
    share/applications/wordfinder.desktop share/applications/wordfinder-all.desktop \
    share/icons/hicolor/scalable/apps/wordfinder.svg share/icons/hicolor/16x16/apps/wordfinder.svg \
    share/metainfo/org.wordfinder.WordFinder.metainfo.xml \
    share/man/man1/wordfind.1.gz share/man/man1/wordfinder.1.gz \
    share/doc/wordfinder/copyright share/doc/wordfinder/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done

# The copyright file names every package the lists are made from.
for source in hunspell-ru apertium-rus-ukr mueller7-dict mythes-ru tesseract-ocr-rus OpenCorpora \
    WikDict scowl GPL-3+; do
    grep -q -- "$source" "$prefix/share/doc/wordfinder/copyright" ||
        fail "the copyright file does not name $source"
done

# Each launcher starts the window in the folder of its lists.
for launcher in "wordfinder:$lists" "wordfinder-all:$all_words"; do
    desktop=$prefix/share/applications/${launcher%%:*}.desktop
    desktop-file-validate "$desktop" || fail "$desktop is not valid"
    [ "$(sed -n 's/^Path=//p' "$desktop")" = "$prefix/${launcher#*:}" ] ||
        fail "Path= of $desktop does not name ${launcher#*:}: $(grep '^Path=' "$desktop")"
done
appstreamcli validate --no-net "$prefix/share/metainfo/org.wordfinder.WordFinder.metainfo.xml" ||
    fail "the AppStream metainfo is not valid"
for page in wordfind wordfinder; do
    man -l "$prefix/share/man/man1/$page.1.gz" >/dev/null 2>&1 || fail "man $page does not render"
done
# Both launchers carry Russian names.
for launcher in wordfinder wordfinder-all; do
    for key in 'Name\[ru\]' 'GenericName\[ru\]' 'Comment\[ru\]'; do
        grep -q "^$key=" "$prefix/share/applications/$launcher.desktop" ||
            fail "$launcher.desktop has no $key"
    done
done

# From a folder without lists, the installed wordfind finds the installed ones.
found=$(cd "$elsewhere" && LC_ALL=C.UTF-8 "$prefix/bin/wordfind" -c 100 ПРОГРАММА)
grep -qx 'ГРАММ' <<<"$found" || fail "the installed wordfind did not find ГРАММ"
found=$(cd "$elsewhere" && "$prefix/bin/wordfind" -l en PROGRAM)
grep -qx 'PRAM' <<<"$found" || fail "the installed wordfind did not find PRAM"
found=$(cd "$elsewhere" && LC_ALL=C.UTF-8 "$prefix/bin/wordfind" --all-words ПРОГРАММА)
grep -qx 'ПО' <<<"$found" || fail "the installed wordfind --all-words did not find ПО"
# Typed in a terminal from a folder without lists, the window searches the installed ones; from a
# folder with a list of its own, that one.
window_finds() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$(dirname "$0")/search_in_window.sh" "$1" \
        "$prefix/bin/wordfinder" "$2"
}
grep -qx 'ГРАММ' <<<"$(window_finds "$elsewhere" ПРОГРАММА)" ||
    fail "started away from any list, the window did not search the installed one"
printf 'ПРОГРАМ\r\n' | iconv -f UTF-8 -t CP1251 > "$elsewhere/${names[0]}"
[ "$(window_finds "$elsewhere" ПРОГРАММА)" = ПРОГРАМ ] ||
    fail "started beside a list of its own, the window did not search it"
echo "install into $prefix checked"

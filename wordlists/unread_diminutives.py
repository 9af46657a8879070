#!/usr/bin/env python3
"""Lists the nouns of the built Russian game list that end like a diminutive of another noun in it
(ДОМИК, ДОМ; ИСКОРКА, ИСКРА; ОЗЕРКО, ОЗЕРО) and that no strict player has read yet: neither the
diminutive reading (diminutives-read-ru.txt) nor the list of nouns kept after a reading
(diminutives-kept-ru.txt) has them. One a line, in capitals, with its possible bases; one spelling
a word, the Ё one."""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recipe import inputs, list_writer, review, sources  # noqa: E402
from recipe.russian import ALTERNATIONS, VOWELS  # noqa: E402
from recipe.yo import every_spelling, fold_yo  # noqa: E402

# A diminutive keeps its base's gender: -ёк, -ок, -ек, -ик make masculine ones from nouns of any
# ending (ДОМИК, ДЕНЁК), -ка and its longer forms feminine ones (НОТКА, СОСЕНКА) and -ко, -цо, -це
# neuter ones (ОЗЕРКО, БЛЮДЦЕ), each from a base of its own gender. Where the base drops a vowel
# before its ending, the feminine and neuter forms keep it (ИСКОРКА, ИСКРА; СОСЕНКА, СОСНА).
MASCULINE = ("ёк", "ок", "ек", "ик"), ("", "ь", "й", "а", "я", "о", "е")
FEMININE = ("очка", "ечка", "онка", "ёнка", "енка", "ушка", "юшка", "ка"), ("а", "я", "ь")
NEUTER = ("ышко", "ечко", "ико", "ко", "цо", "це"), ("о", "е")
# -ник, -щик and -чик make agents and other diminutives (ДВОРНИК, БАНЩИК, СТАКАНЧИК): such a noun
# is read only where its stem is the base itself (СЛОНИК, МЯЧИК, ПЛАЩИК).
OTHER_SUFFIXES = ("ник", "щик", "чик")


def stems_of(stem, vowel_dropped):
    """The base's stem as the diminutive may have changed it: a final consonant alternated
    (ДРУЖОК, ДРУГ), a dropped vowel put back (УГОЛЁК, УГОЛЬ), a soft sign dropped and, where
    vowel_dropped, a vowel the base drops kept (ИСКОРКА, ИСКРА)."""
    stems = {stem, stem.removesuffix("ь")}
    stems |= {stem[:-1] + c for c in ALTERNATIONS.get(stem[-1], "")}
    stems |= {s[:-1] + vowel + s[-1] for s in set(stems) for vowel in "оеё"
              if len(s) >= 2 and s[-1] not in VOWELS and s[-2] not in VOWELS}
    if vowel_dropped:
        stems |= {s[:-2] + s[-1] for s in set(stems) if len(s) >= 3 and s[-2] in "оеё"
                  and s[-1] not in VOWELS and s[-3] not in VOWELS}
    return stems


def possible_bases(word, nouns):
    """The nouns of the set the word may be a diminutive of, longest first."""
    bases = set()
    for suffixes, endings in (MASCULINE, FEMININE, NEUTER):
        masculine = suffixes is MASCULINE[0]
        for suffix in suffixes:
            stem = word[:-len(suffix)]
            if not word.endswith(suffix) or len(stem) < 2 or not VOWELS & set(stem):
                continue
            if masculine and word.endswith(OTHER_SUFFIXES):
                bases |= {stem} & nouns if len(stem) >= 3 else set()
            else:
                stems = stems_of(stem, vowel_dropped=not masculine)
                bases |= {s + ending for s in stems for ending in endings} & nouns - {word}
    return sorted((b for b in bases if len(b) >= 3), key=lambda b: (-len(b), b))


def unread(game, read):
    """[(word, bases)] of the game list's nouns to read, in alphabetical order."""
    nouns = {word.lower() for word in game}
    found = {}
    for word in sorted(nouns):
        bases = possible_bases(word, nouns)
        if bases and every_spelling(word).isdisjoint(read):
            # One spelling a word: the Ё one where the list has both.
            if fold_yo(word) not in found or "ё" in word:
                found[fold_yo(word)] = (word, bases)
    return sorted(found.values(), key=lambda row: list_writer.alphabetical_key(row[0].upper()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game_list", help="the built Russian game list")
    args = parser.parse_args()
    reading = sources.RUSSIAN_REVIEW["diminutives_challenged"].file
    taken_out, kept = review.read_reading(os.path.join(inputs.REVIEW_LISTS, reading))
    kept_after_reading = review.read_words(
        os.path.join(inputs.REVIEW_LISTS, sources.RUSSIAN_REVIEW["diminutives_kept"].file))
    read = taken_out.keys() | kept.keys() | kept_after_reading.keys()
    for word, bases in unread(list_writer.read_list(args.game_list), read):
        print(f"{word.upper()}  # base? {', '.join(base.upper() for base in bases)}")


if __name__ == "__main__":
    main()

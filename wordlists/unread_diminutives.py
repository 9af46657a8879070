#!/usr/bin/env python3
"""Lists the nouns of the built Russian game list that end in -ёк, -ок, -ек or -ик, whose base noun
is in the list too, and that the diminutive reading (diminutives-read-ru.txt) has no line for: what a strict player is to
read next. One a line, in capitals, with its possible bases; one spelling a word, the Ё one."""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recipe import inputs, list_writer, review, sources  # noqa: E402
from recipe.russian import ALTERNATIONS, VOWELS  # noqa: E402
from recipe.yo import every_spelling, fold_yo  # noqa: E402

SUFFIXES = ("ёк", "ок", "ек", "ик")
# -ник, -щик and -чик make agents and other diminutives (ДВОРНИК, БАНЩИК, СТАКАНЧИК): such a noun
# is read only where its stem is the base itself (СЛОНИК, МЯЧИК, ПЛАЩИК).
OTHER_SUFFIXES = ("ник", "щик", "чик")
BASE_ENDINGS = ("", "ь", "й", "а", "я", "о", "е")


def possible_bases(word, nouns):
    """The nouns of the set the word may be a diminutive of, longest first: its stem with a final
    consonant alternated (ДРУЖОК, ДРУГ), a dropped vowel put back (УГОЛЁК, УГОЛЬ) or a soft sign
    dropped, and a noun ending."""
    for suffix in SUFFIXES:
        stem = word[:-len(suffix)]
        if not word.endswith(suffix) or len(stem) < 2 or not VOWELS & set(stem):
            continue
        if word.endswith(OTHER_SUFFIXES):
            return [stem] if stem in nouns and len(stem) >= 3 else []
        stems = {stem, stem.removesuffix("ь")}
        stems |= {stem[:-1] + c for c in ALTERNATIONS.get(stem[-1], "")}
        stems |= {s[:-1] + vowel + s[-1] for s in set(stems) for vowel in "оеё"
                  if len(s) >= 2 and s[-1] not in VOWELS and s[-2] not in VOWELS}
        bases = {s + ending for s in stems for ending in BASE_ENDINGS} & nouns - {word}
        return sorted((b for b in bases if len(b) >= 3), key=lambda b: (-len(b), b))
    return []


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
    for word, bases in unread(list_writer.read_list(args.game_list), taken_out.keys() | kept.keys()):
        print(f"{word.upper()}  # base? {', '.join(base.upper() for base in bases)}")


if __name__ == "__main__":
    main()

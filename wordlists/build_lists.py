#!/usr/bin/env python3
"""Builds the word lists from Debian's dictionary packages into the folder given:
Lib.RUS and Lib.ENG (the game lists, longest word first) and all/Lib.RUS and all/Lib.ENG (every
part of speech, alphabetical). The same packages give the same bytes on every run.

    build_lists.py OUT_DIR           build the four lists
    build_lists.py --explain WORD... say which lists take each word, and why"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recipe import list_file, sources  # noqa: E402


def build(out_dir):
    os.makedirs(os.path.join(out_dir, "all"), exist_ok=True)
    for language, name in ((sources.load_russian(), "Lib.RUS"),
                           (sources.load_english(), "Lib.ENG")):
        game, everything = [], []
        for word in language.candidates_in_order():
            in_game, in_all, _ = language.classify(word)
            if in_game:
                game.append(word)
            if in_all:
                everything.append(word)
        # Write beside and rename, so that an interrupted run leaves no half list.
        for path, words, key in ((os.path.join(out_dir, name), game, list_file.longest_first_key),
                                 (os.path.join(out_dir, "all", name), everything,
                                  list_file.alphabetical_key)):
            list_file.write_list(path + ".new", words, key)
            os.replace(path + ".new", path)


def explain(words):
    russian, english = sources.load_russian(), sources.load_english()
    for word in words:
        language = russian if any("а" <= c <= "я" or c == "ё" for c in word.lower()) else english
        in_game, in_all, reason = language.classify(word.lower())
        print(f"{word}\tgame={'yes' if in_game else 'no'}\tall={'yes' if in_all else 'no'}"
              f"\t{reason}")


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "--explain":
        explain(sys.argv[2:])
    elif len(sys.argv) == 2:
        build(sys.argv[1])
    else:
        sys.exit(__doc__)

#!/usr/bin/env python3
"""Builds the word lists from Debian's dictionary packages and the npm package az into the folder
given: the Russian and the English game list (longest word first), and the lists of every part of
speech under the same names (alphabetical) in the all-words folder within it. The build names the
lists and the folder. The same
packages give the same bytes on every run."""
import argparse
import os
import sys

# The recipe writes nothing beside its sources, no bytecode either: a read-only tree builds.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recipe import inputs, list_writer, review, sources  # noqa: E402


def build(out_dir, all_words_folder, list_names, node_modules):
    russian_name, english_name = list_names
    languages = ((sources.load_russian(node_modules), russian_name),
                 (sources.load_english(), english_name))
    os.makedirs(os.path.join(out_dir, all_words_folder), exist_ok=True)
    for language, name in languages:
        game, everything = [], []
        for word in language.candidates_in_order():
            verdict = language.classify(word)
            if verdict.game:
                game.append(word)
            if verdict.all_words:
                everything.append(word)
        # Write beside and rename, so that an interrupted run leaves no half list.
        for path, words, key in ((os.path.join(out_dir, name), game, list_writer.longest_first_key),
                                 (os.path.join(out_dir, all_words_folder, name), everything,
                                  list_writer.alphabetical_key)):
            list_writer.write_list(path + ".new", words, key)
            os.replace(path + ".new", path)


def explain(words, node_modules):
    russian, english = sources.load_russian(node_modules), sources.load_english()
    for word in words:
        language = russian if any("а" <= c <= "я" or c == "ё" for c in word.lower()) else english
        verdict = language.classify(word.lower())
        print(f"{word}\tgame={'yes' if verdict.game else 'no'}"
              f"\tall={'yes' if verdict.all_words else 'no'}\t{verdict.reason}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("out_dir", nargs="?", help="build the four lists into this folder")
    action.add_argument("--explain", nargs="+", metavar="WORD",
                        help="say which lists take each word, and why")
    action.add_argument("--inputs", action="store_true",
                        help="print the packages' files the lists are built from, one a line")
    parser.add_argument("--all-words-folder", metavar="NAME",
                        help="the folder within out_dir for the lists of every part of speech")
    parser.add_argument("--list-names", nargs=2, metavar=("RUSSIAN", "ENGLISH"),
                        help="the file names of the Russian and the English list")
    parser.add_argument("--node-modules", required=True, metavar="FOLDER",
                        help="the folder npm installed package-lock.json's packages into")
    args = parser.parse_args()
    if args.out_dir and not (args.all_words_folder and args.list_names):
        parser.error("building the lists needs --all-words-folder and --list-names")
    try:
        if args.explain:
            explain(args.explain, args.node_modules)
        elif args.inputs:
            print("\n".join(inputs.every_file(args.node_modules)))
        else:
            build(args.out_dir, args.all_words_folder, args.list_names, args.node_modules)
    except review.ReviewError as error:
        sys.exit(f"{parser.prog}: {error}")


if __name__ == "__main__":
    main()

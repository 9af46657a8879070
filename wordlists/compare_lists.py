#!/usr/bin/env python3
"""Says how two builds of the word lists differ, for the tables of README.md: every list's entries
and bytes in the new build, and the words each list lost and gained, grouped by the recipe's
reason for each word (as build_lists.py --explain gives it), with five examples a reason."""
import argparse
import collections
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from recipe import list_writer, sources  # noqa: E402

EXAMPLES = 5


def changes(old_words, new_words, language):
    """[(out or in, reason, words)] of the words one list lost and gained, most words first."""
    grouped = collections.defaultdict(list)
    for change, words in (("out", set(old_words) - set(new_words)),
                          ("in", set(new_words) - set(old_words))):
        for word in sorted(words, key=list_writer.alphabetical_key):
            grouped[change, language.classify(word.lower()).reason].append(word)
    return sorted(((change, reason, words) for (change, reason), words in grouped.items()),
                  key=lambda row: (row[0], -len(row[2]), row[1]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old_dir", help="the folder of the earlier build's lists")
    parser.add_argument("new_dir", help="the folder of the new build's lists")
    parser.add_argument("--all-words-folder", required=True, metavar="NAME")
    parser.add_argument("--list-names", required=True, nargs=2, metavar=("RUSSIAN", "ENGLISH"))
    parser.add_argument("--node-modules", required=True, metavar="FOLDER")
    args = parser.parse_args()
    languages = dict(zip(args.list_names, (sources.load_russian(args.node_modules),
                                           sources.load_english())))
    paths = [*args.list_names, *(os.path.join(args.all_words_folder, name)
                                 for name in args.list_names)]
    print("| list | entries | bytes |\n|---|---|---|")
    for path in paths:
        new_path = os.path.join(args.new_dir, path)
        print(f"| `{path}` | {len(list_writer.read_list(new_path)):,} | "
              f"{os.path.getsize(new_path):,} |")
    for path in paths:
        language = languages[os.path.basename(path)]
        rows = changes(list_writer.read_list(os.path.join(args.old_dir, path)),
                       list_writer.read_list(os.path.join(args.new_dir, path)), language)
        print(f"\n{path}: {sum(len(w) for c, _, w in rows if c == 'out')} out, "
              f"{sum(len(w) for c, _, w in rows if c == 'in')} in")
        for change, reason, words in rows:
            print(f"  {change} {len(words):5,}  {reason}: {', '.join(words[:EXAMPLES])}")


if __name__ == "__main__":
    main()

"""Reads FreeDict's dictionaries into Russian that WikDict drew from Wiktionary: the Russian words
they give as translations, each one a word that Wiktionary lists as a word of its own."""
import gzip
import re

# A translation line holds one or more translations, numbered where the headword has several
# senses: "1. котёнок", "Абердин, Эбердин", "Авдий 2.".
_NUMBER = re.compile(r"\s*\d+\.\s*")


def read_words(paths):
    """The one-word Russian translations of the dictionaries in small letters, Ё kept; words in
    capitals are names and are left out."""
    words = set()
    for path in paths:
        with gzip.open(path, "rt", encoding="utf-8") as dictionary:
            for line in dictionary:
                for piece in _NUMBER.sub(",", line).split(","):
                    if re.fullmatch("[а-яё]+", piece.strip()):
                        words.add(piece.strip())
    return words

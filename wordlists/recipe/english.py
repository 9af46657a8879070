"""Decides which words of wamerican go into the English game list and the all-words list.

Both start from the lines of small ASCII letters (no proper names, possessives or accents) and
drop what SCOWL files as an abbreviation. The game list also drops Roman numerals, SCOWL's
hacker jargon that no other SCOWL list holds, plurals of letters (CS, TS), single letters other
than A and I, and the words of the exclusion list."""
import glob
import os
import re

SCOWL = "/usr/share/dict/scowl"

# Clippings SCOWL files as abbreviations that are words in their own right.
CLIPPINGS = {"app", "apps", "bot", "bots", "intro", "intros", "tech", "techs"}
# Plurals of letters are not words; AS, IS and US are.
LETTER_PLURAL = re.compile("[a-z]s")
WORDS_THAT_LOOK_LIKE_LETTER_PLURALS = {"as", "is", "us"}


def read_scowl(pattern, folder=SCOWL):
    words = set()
    for path in sorted(glob.glob(os.path.join(folder, pattern))):
        with open(path, encoding="latin-1") as scowl_list:
            words.update(line.strip() for line in scowl_list)
    return words


class English:
    def __init__(self, words_path, excluded, scowl=SCOWL):
        with open(words_path, encoding="utf-8") as words:
            self.candidates = {line.strip() for line in words
                               if re.fullmatch("[a-z]+", line.strip())}
        self.abbreviations = read_scowl("*-abbreviations.*", scowl)
        self.roman_numerals = read_scowl("special-roman-numerals.*", scowl)
        self.hacker = read_scowl("special-hacker.*", scowl)
        self.scowl_words = read_scowl("*-words.*", scowl)
        self.excluded = excluded

    def candidates_in_order(self):
        return sorted(self.candidates)

    def classify(self, word):
        """Returns (in the game list, in the all-words list, reason)."""
        if word not in self.candidates:
            return False, False, "not a word of small ASCII letters in wamerican"
        if word in CLIPPINGS:
            return True, True, "a clipping used as a word"
        if word in self.abbreviations:
            return False, False, "abbreviation (SCOWL)"
        if len(word) == 1 and word not in ("a", "i"):
            return False, False, "a single letter"
        if word in self.roman_numerals:
            return False, True, "Roman numeral (SCOWL)"
        if word in self.hacker and word not in self.scowl_words:
            return False, True, "hacker jargon only (SCOWL)"
        if LETTER_PLURAL.fullmatch(word) and word not in WORDS_THAT_LOOK_LIKE_LETTER_PLURALS:
            return False, True, "plural of a letter"
        if word in self.excluded:
            return False, True, "on the exclusion list"
        return True, True, "a word of wamerican"

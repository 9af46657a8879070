"""Decides which English words go into the game list and the all-words list.

The game list is SCOWL's size 60, the usual size of a spell checker, in its American spelling:
the word files only, so no abbreviations, contractions, proper names, Roman numerals or variant
spellings (SCOWL keeps each of those in files of its own). Accents are dropped (PINATA, CAFE),
as a player types them. It also drops plurals of letters (CS, TS), single letters other than A
and I, and the words of the review lists. The all-words list is SCOWL's size 70 with its first
two levels of variants, jargon and Roman numerals, still without abbreviations."""
import glob
import os
import re
import unicodedata

SCOWL = "/usr/share/dict/scowl"
GAME_SIZE = 60
ALL_WORDS_SIZE = 70

# Clippings SCOWL files as abbreviations that are words in their own right.
CLIPPINGS = {"app", "apps", "bot", "bots", "intro", "intros", "tech", "techs"}
# Plurals of letters are not words; AS, IS and US are.
LETTER_PLURAL = re.compile("[a-z]s")
WORDS_THAT_LOOK_LIKE_LETTER_PLURALS = {"as", "is", "us"}


def read_scowl(kinds, size, folder=SCOWL):
    """The words of SCOWL's files of these kinds (american-words, special-hacker …) up to the
    size given, accents dropped, leaving out possessives and words with capitals."""
    words = set()
    for kind in kinds:
        for path in sorted(glob.glob(os.path.join(folder, kind + ".*"))):
            if int(path.rsplit(".", 1)[1]) > size:
                continue
            with open(path, encoding="utf-8") as scowl_list:
                for line in scowl_list:
                    word = "".join(c for c in unicodedata.normalize("NFKD", line.strip())
                                   if not unicodedata.combining(c))
                    if re.fullmatch("[a-z]+", word):
                        words.add(word)
    return words


class English:
    def __init__(self, excluded, informal, extra, scowl=SCOWL):
        """excluded: vulgar words and slurs; informal: informal spellings SCOWL files as words
        (THO, SORTA); extra: words of the all-words list a player expects (ROTATOR, HEWN)."""
        self.game_words = read_scowl(("english-words", "american-words"), GAME_SIZE, scowl)
        self.all_words = read_scowl(("english-words", "american-words", "variant_1-words",
                                     "variant_2-words", "special-hacker",
                                     "special-roman-numerals"),
                                    ALL_WORDS_SIZE, scowl)
        self.abbreviations = read_scowl(("english-abbreviations", "american-abbreviations"),
                                        ALL_WORDS_SIZE, scowl)
        self.roman_numerals = read_scowl(("special-roman-numerals",), ALL_WORDS_SIZE, scowl)
        self.excluded = excluded
        self.informal = informal
        self.extra = extra & self.all_words

    def candidates_in_order(self):
        return sorted(self.all_words | CLIPPINGS)

    def classify(self, word):
        """Returns (in the game list, in the all-words list, reason)."""
        if word in CLIPPINGS:
            return True, True, "a clipping used as a word"
        if word not in self.all_words:
            return False, False, f"not a word of SCOWL's size {ALL_WORDS_SIZE}"
        if word in self.abbreviations:
            return False, False, "abbreviation (SCOWL)"
        if len(word) == 1 and word not in ("a", "i"):
            return False, False, "a single letter"
        if word in self.roman_numerals:
            return False, True, "Roman numeral (SCOWL)"
        if LETTER_PLURAL.fullmatch(word) and word not in WORDS_THAT_LOOK_LIKE_LETTER_PLURALS:
            return False, True, "plural of a letter"
        if word in self.excluded:
            return False, True, "vulgar or a slur (exclusion list)"
        if word in self.informal:
            return False, True, "informal or variant spelling (review list)"
        if word in self.game_words:
            return True, True, f"a word of SCOWL's size {GAME_SIZE}"
        if word in self.extra:
            return True, True, "a word a player expects beyond SCOWL's size 60 (review list)"
        return False, True, f"a word beyond SCOWL's size {GAME_SIZE}, or a variant or jargon"

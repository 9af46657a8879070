"""Decides which English words go into the game list and the all-words list.

The game list is SCOWL's size 60, the usual size of a spell checker, in its American spelling:
the word files only, so no abbreviations, contractions, proper names, Roman numerals or variant
spellings (SCOWL keeps each of those in files of its own). Accents are dropped (PINATA, CAFE),
as a player types them. It also drops plurals of letters (CS, TS), words of one letter (A and I
only in the all-words list: no game scores them), words whose every sense WordNet labels
obscene, an ethnic slur, disparaging, an acronym or an abbreviation (NIGGER, WETBACK, NIMBY) or
a trade name of a substance (MALATHION), and the words of the review lists. The all-words list
is SCOWL's size 70 with its first two levels of variants, jargon and Roman numerals, still
without abbreviations."""
import dataclasses
import re
import unicodedata

from . import inputs, review, wordnet
from .verdict import Verdict

GAME_SIZE = 60
ALL_WORDS_SIZE = inputs.SCOWL_LARGEST_SIZE

# Clippings SCOWL files as abbreviations that are words in their own right.
CLIPPINGS = {"app", "apps", "bot", "bots", "intro", "intros", "tech", "techs"}
# Plurals of letters are not words; AS, IS and US are.
LETTER_PLURAL = re.compile("[a-z]s")
WORDS_THAT_LOOK_LIKE_LETTER_PLURALS = {"as", "is", "us"}
ONE_LETTER_WORDS = {"a", "i"}


def read_scowl(kinds, size, folder):
    """The words of SCOWL's files of these kinds (american-words, special-hacker …) up to the
    size given, accents dropped, leaving out possessives and words with capitals."""
    words = set()
    for path in inputs.scowl_files(kinds, size, folder):
        with open(path, encoding="utf-8") as scowl_list:
            for line in scowl_list:
                word = "".join(c for c in unicodedata.normalize("NFKD", line.strip())
                               if not unicodedata.combining(c))
                if re.fullmatch("[a-z]+", word):
                    words.add(word)
    return words


@dataclasses.dataclass(frozen=True)
class Reviewed:
    """The word lists of ours, each a set of words, named as the files they come from are."""
    excluded: set  # vulgar words and slurs
    informal: set  # informal spellings SCOWL files as words (THO, SORTA)
    extra: set  # words of the all-words list a player expects (ROTATOR, HEWN)
    plain_senses: set  # words with a plain sense that WordNet labels only as offensive (GAMIN)
    challenged: set  # short words a strict player's reading takes out (OUTTA, HOC)


class English:
    def __init__(self, reviewed, scowl=inputs.SCOWL, wordnet_folder=inputs.WORDNET):
        self.usage_labels = wordnet.UsageLabels(wordnet_folder)
        self.plain_senses = reviewed.plain_senses
        self.challenged = reviewed.challenged
        self.game_words = read_scowl(inputs.SCOWL_WORDS, GAME_SIZE, scowl)
        self.all_words = read_scowl(inputs.SCOWL_WORDS + inputs.SCOWL_VARIANTS
                                    + inputs.SCOWL_JARGON + inputs.SCOWL_ROMAN_NUMERALS,
                                    ALL_WORDS_SIZE, scowl)
        self.abbreviations = read_scowl(inputs.SCOWL_ABBREVIATIONS, ALL_WORDS_SIZE, scowl)
        self.roman_numerals = read_scowl(inputs.SCOWL_ROMAN_NUMERALS, ALL_WORDS_SIZE, scowl)
        self.excluded = reviewed.excluded
        self.informal = reviewed.informal
        self.extra = reviewed.extra & self.all_words

    def candidates_in_order(self):
        return sorted(self.all_words | CLIPPINGS)

    def classify(self, word):
        """The word's Verdict."""
        return review.after_reading(self._classify_by_sources_and_lists(word), {word},
                                    self.challenged, "short-word review")

    def _classify_by_sources_and_lists(self, word):
        if word in CLIPPINGS:
            return Verdict(True, True, "a clipping used as a word")
        if word not in self.all_words:
            return Verdict(False, False, f"not a word of SCOWL's size {ALL_WORDS_SIZE}")
        if word in self.abbreviations:
            return Verdict(False, False, "abbreviation (SCOWL)")
        if len(word) == 1:
            if word in ONE_LETTER_WORDS:
                return Verdict(False, True, "a word of one letter, which no game scores")
            return Verdict(False, False, "a single letter")
        if word in self.roman_numerals:
            return Verdict(False, True, "Roman numeral (SCOWL)")
        if LETTER_PLURAL.fullmatch(word) and word not in WORDS_THAT_LOOK_LIKE_LETTER_PLURALS:
            return Verdict(False, True, "plural of a letter")
        if word in self.excluded:
            return Verdict(False, True, "vulgar or a slur (exclusion list)")
        if word in self.informal:
            return Verdict(False, True, "informal or variant spelling (review list)")
        labels = self.usage_labels.only_labels(word)
        if labels and word not in self.plain_senses:
            return Verdict(False, True, f"only {' or '.join(sorted(labels))} senses (WordNet)")
        if word in self.game_words:
            return Verdict(True, True, f"a word of SCOWL's size {GAME_SIZE}")
        if word in self.extra:
            return Verdict(True, True,
                           f"a word a player expects beyond SCOWL's size {GAME_SIZE} (review list)")
        return Verdict(False, True,
                       f"a word beyond SCOWL's size {GAME_SIZE}, or a variant or jargon")

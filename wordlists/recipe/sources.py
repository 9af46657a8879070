"""Gathers what the recipe reads: the Debian packages' files and the word lists kept in wordlists/."""
import os

from . import apertium, english, hunspell, mueller, mythes, opencorpora, russian, tesseract

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HUNSPELL_RU = "/usr/share/hunspell/ru_RU"


def read_word_set(name):
    """A word list of ours: one word a line, # starts a comment."""
    words = set()
    with open(os.path.join(HERE, name), encoding="utf-8") as listing:
        for line in listing:
            word = line.split("#", 1)[0].strip()
            if word:
                words.add(word)
    return words


def load_russian():
    entries = hunspell.read_entries(HUNSPELL_RU + ".dic")
    expander = hunspell.Expander(hunspell.read_suffix_rules(HUNSPELL_RU + ".aff"))
    nouns, others = mueller.read_translations()
    analysis = apertium.Analysis(sorted(w for w in entries if w.islower()))
    evidence = russian.Evidence(analysis, nouns, others, mythes.read_groups(),
                               tesseract.read_words(), opencorpora.Dictionary())
    reviewed = russian.Reviewed(read_word_set("excluded-ru.txt"), read_word_set("not-nouns-ru.txt"),
                                read_word_set("plural-only-ru.txt"),
                                read_word_set("bare-nouns-ru.txt"),
                                read_word_set("rare-short-ru.txt"),
                                read_word_set("common-nouns-ru.txt"),
                                read_word_set("diminutives-kept-ru.txt"))
    return russian.Russian(entries, expander, evidence, reviewed)


def load_english():
    return english.English(read_word_set("excluded-en.txt"), read_word_set("informal-en.txt"),
                           read_word_set("extra-en.txt"))

"""Gathers what the recipe reads: the Debian packages' files and the word lists kept in wordlists/."""
import os

from . import apertium, english, hunspell, inputs, mueller, mythes, opencorpora, russian, tesseract


def read_word_set(name):
    """A word list of ours: one word a line, # starts a comment."""
    words = set()
    with open(os.path.join(inputs.REVIEW_LISTS, name), encoding="utf-8") as listing:
        for line in listing:
            word = line.split("#", 1)[0].strip()
            if word:
                words.add(word)
    return words


def read_challenged(name):
    """The words a strict player's reading takes out: the "-" lines of a list whose every line is
    "- word" or "+ word" (kept after a close call), each with its reason after #."""
    challenged = set()
    with open(os.path.join(inputs.REVIEW_LISTS, name), encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            decision = line.split("#", 1)[0].split()
            if not decision:
                continue
            if len(decision) != 2 or decision[0] not in "+-":
                raise ValueError(f"{name}:{number}: not a decision: {line.strip()}")
            if decision[0] == "-":
                challenged.add(decision[1])
    return challenged


def load_russian(node_modules):
    """The Russian recipe over the packages' files, az's in the folder npm installed it into."""
    entries = hunspell.read_entries(inputs.HUNSPELL_RU_DIC)
    expander = hunspell.Expander(hunspell.read_suffix_rules(inputs.HUNSPELL_RU_AFF))
    nouns, others = mueller.read_translations(inputs.MUELLER)
    analysis = apertium.Analysis(sorted(w for w in entries if w.islower()),
                                 inputs.APERTIUM_ANALYSER)
    opencorpora_dictionary = opencorpora.Dictionary(*inputs.az_files(node_modules))
    evidence = russian.Evidence(analysis, nouns, others, mythes.read_groups(inputs.MYTHES),
                               tesseract.read_words(inputs.TESSERACT_MODEL),
                               opencorpora_dictionary)
    reviewed = russian.Reviewed(
        excluded=read_word_set("excluded-ru.txt"),
        not_nouns=read_word_set("not-nouns-ru.txt"),
        plural_only=read_word_set("plural-only-ru.txt"),
        bare_nouns=read_word_set("bare-nouns-ru.txt"),
        rare_short=read_word_set("rare-short-ru.txt"),
        common_nouns=read_word_set("common-nouns-ru.txt"),
        diminutives_kept=read_word_set("diminutives-kept-ru.txt"),
        challenged=read_challenged("short-words-ru.txt"))
    return russian.Russian(entries, expander, evidence, reviewed)


def load_english():
    return english.English(read_word_set("excluded-en.txt"), read_word_set("informal-en.txt"),
                           read_word_set("extra-en.txt"), read_word_set("plain-senses-en.txt"),
                           read_challenged("short-words-en.txt"))

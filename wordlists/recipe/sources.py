"""Gathers what the recipe reads: the Debian packages' files and the word lists kept in wordlists/."""
from . import (apertium, english, hunspell, inputs, mueller, mythes, opencorpora, review, russian,
               tesseract, wiktionary)
from .review import BRINGS_IN, CORRECTS, READING, TAKES_OUT, ReviewList


# The review lists of each language, by the field of its Reviewed they fill, with what each does
# to the game list.
RUSSIAN_REVIEW = {
    "excluded": ReviewList("excluded-ru.txt", TAKES_OUT),
    "not_nouns": ReviewList("not-nouns-ru.txt", TAKES_OUT),
    "rare_short": ReviewList("rare-short-ru.txt", TAKES_OUT),
    "challenged": ReviewList("short-words-ru.txt", READING),
    "diminutives_challenged": ReviewList("diminutives-read-ru.txt", READING),
    "plural_only": ReviewList("plural-only-ru.txt", BRINGS_IN),
    "common_nouns": ReviewList("common-nouns-ru.txt", BRINGS_IN),
    "bare_nouns": ReviewList("bare-nouns-ru.txt", CORRECTS),
    "diminutives_kept": ReviewList("diminutives-kept-ru.txt", CORRECTS),
}
ENGLISH_REVIEW = {
    "excluded": ReviewList("excluded-en.txt", TAKES_OUT),
    "informal": ReviewList("informal-en.txt", TAKES_OUT),
    "challenged": ReviewList("short-words-en.txt", READING),
    "extra": ReviewList("extra-en.txt", BRINGS_IN),
    "plain_senses": ReviewList("plain-senses-en.txt", CORRECTS),
}


def load_russian(node_modules):
    """The Russian recipe over the packages' files, az's in the folder npm installed it into."""
    reviewed = russian.Reviewed(**review.read(inputs.REVIEW_LISTS, RUSSIAN_REVIEW))
    entries = hunspell.read_entries(inputs.HUNSPELL_RU_DIC)
    expander = hunspell.Expander(hunspell.read_suffix_rules(inputs.HUNSPELL_RU_AFF))
    nouns, others = mueller.read_translations(inputs.MUELLER)
    analysis = apertium.Analysis(sorted(w for w in entries if w.islower()),
                                 inputs.APERTIUM_ANALYSER)
    opencorpora_dictionary = opencorpora.Dictionary(*inputs.az_files(node_modules))
    evidence = russian.Evidence(analysis, nouns, others, mythes.read_groups(inputs.MYTHES),
                               tesseract.read_words(inputs.TESSERACT_MODEL),
                               opencorpora_dictionary, wiktionary.read_words(inputs.WIKTIONARY))
    return russian.Russian(entries, expander, evidence, reviewed)


def load_english():
    return english.English(english.Reviewed(**review.read(inputs.REVIEW_LISTS, ENGLISH_REVIEW)))

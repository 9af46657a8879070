"""Reads the English-Russian dictionary mueller7: the Russian one-word translations by part of speech.

A translation such as "_n. кофе; white coffee кофе с молоком" names the Russian noun кофе. Words
met in noun senses are counted apart from those met in other senses (adverbs, verbs, adjectives),
so that a word Mueller mostly uses as an adverb is not taken for a noun."""
import collections
import gzip
import re

# The labels that start a sense of each part of speech; _attr. opens adjectival uses of a noun.
_PART_OF_SPEECH = {
    "_n.": "noun", "_attr.": "other", "_a.": "other", "_adv.": "other", "_v.": "other",
    "_prep.": "other", "_cj.": "other", "_pron.": "other", "_int.": "other", "_interj.": "other",
    "_n-card.": "other", "_n-ord.": "other", "_p.": "other", "_p-p.": "other",
    "_pres-p.": "other", "_predic.": "other", "_pref.": "other", "_suff.": "other",
    "_comp.": "other",
}
_SEGMENT = re.compile(r"(_[A-Za-z-]+\.|;|,|:|\d+\)|[а-я]\))")
_RUSSIAN_WORD = re.compile("[а-яё]+")


def read_translations(path):
    """Returns two counters of Russian words: met in noun senses, and met in other senses."""
    nouns, others = collections.Counter(), collections.Counter()
    part = None
    with gzip.open(path, "rt", encoding="utf-8") as dictionary:
        for line in dictionary:
            if line[:1] and not line[0].isspace():
                part = None  # a new headword
                continue
            line = re.sub(r"\[[^\]]*\]", "", line)  # transcription
            line = re.sub(r"\([^()]*\)", "", line)  # glosses
            for piece in _SEGMENT.split(line):
                if piece in _PART_OF_SPEECH:
                    part = _PART_OF_SPEECH[piece]
                    continue
                word = re.sub(r"_[а-яё]+\.", "", piece).strip()  # field labels such as _эл.
                if part and _RUSSIAN_WORD.fullmatch(word):
                    (nouns if part == "noun" else others)[word] += 1
    return nouns, others

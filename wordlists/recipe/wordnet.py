"""Reads WordNet's usage labels (Debian's wordnet-base): which senses of a word WordNet marks as
obscene, an ethnic slur or disparaging, as an acronym or abbreviation, or as a trade name of a
substance, so that a word form whose every sense is so marked can be told apart (NIGGER, NIMBY)
from one that also has a plain sense."""
import collections
import os
import re

PARTS_OF_SPEECH = ("noun", "verb", "adj", "adv")
# The synsets that WordNet's usage pointers (;u) name, by offset in data.noun.
USAGE_LABELS = {"07124340": "obscene", "06718862": "ethnic slur", "06717170": "disparaging",
                "07091902": "acronym", "07091587": "abbreviation"}
# Trade names and trademarks, read on substances only (WordNet's lexicographer file 27): a maker's
# name for a chemical or material (MALATHION, CARBORUNDUM, PERSPEX) is no word a player knows,
# where DUMPSTER and REALTOR, labelled the same, are everyday words.
TRADE_NAME_LABELS = {"06845599", "06851742"}
SUBSTANCES = "27"
# Endings that WordNet's own lemmatiser (morphy) undoes, by part of speech: CATS, CAT; RAN is in
# the exception files.
_DETACHMENTS = {
    "noun": (("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
             ("men", "man"), ("ies", "y")),
    "verb": (("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
             ("ing", "e"), ("ing", "")),
    "adj": (("er", ""), ("est", ""), ("er", "e"), ("est", "e")),
    "adv": (),
}


def data_files(folder):
    return [os.path.join(folder, f"data.{part}") for part in PARTS_OF_SPEECH]


def exception_files(folder):
    return [os.path.join(folder, f"{part}.exc") for part in PARTS_OF_SPEECH]


class UsageLabels:
    def __init__(self, folder):
        # Every sense of a lemma by part of speech, each with its label or None.
        self._senses = collections.defaultdict(list)
        for part, path in zip(PARTS_OF_SPEECH, data_files(folder)):
            with open(path, encoding="latin-1") as data:
                for line in data:
                    if not line.startswith("  "):  # the licence at the top is indented
                        self._read_synset(part, line.split(" | ", 1)[0].split())
        self._exceptions = collections.defaultdict(set)
        for part, path in zip(PARTS_OF_SPEECH, exception_files(folder)):
            with open(path, encoding="latin-1") as exceptions:
                for line in exceptions:
                    form, *lemmas = line.split()
                    self._exceptions[part, form].update(lemmas)

    def _read_synset(self, part, fields):
        count = int(fields[3], 16)
        lemmas = [re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).lower() for i in range(count)]
        pointers = 4 + 2 * count
        labels = {}
        for i in range(int(fields[pointers])):
            symbol, target, _, source_target = fields[pointers + 1 + 4 * i:pointers + 5 + 4 * i]
            if symbol != ";u":
                continue
            # A pointer from word 0 labels the whole synset, from word N only that word.
            if target in USAGE_LABELS:
                labels[int(source_target[:2], 16)] = USAGE_LABELS[target]
            elif target in TRADE_NAME_LABELS and fields[1] == SUBSTANCES:
                labels[int(source_target[:2], 16)] = "trade name of a substance"
        for number, lemma in enumerate(lemmas, 1):
            self._senses[part, lemma].append(labels.get(0) or labels.get(number))

    def lemmas(self, word):
        """The (part of speech, lemma) pairs the word form can be a form of."""
        found = set()
        for part in PARTS_OF_SPEECH:
            candidates = {word} | self._exceptions.get((part, word), set())
            candidates |= {word[:-len(ending)] + replacement
                           for ending, replacement in _DETACHMENTS[part]
                           if word.endswith(ending) and len(word) > len(ending) + 1}
            found |= {(part, lemma) for lemma in candidates if (part, lemma) in self._senses}
        return found

    def only_labels(self, word):
        """The labels of the word form's senses when every one has a label, else an empty set."""
        labels = [label for key in self.lemmas(word) for label in self._senses[key]]
        return set(labels) if labels and None not in labels else set()

"""Runs Apertium's Russian morphological analyser (lt-proc) over a batch of words."""
import collections
import re
import subprocess

from .yo import fold_yo


class Analysis:
    """What the analyser says of each word: a list of (lemma, set of tags), empty when unknown."""

    def __init__(self, words, analyser):
        text = "".join(word + "\n" for word in words)
        out = subprocess.run(["lt-proc", analyser], input=text, capture_output=True, text=True,
                             check=True).stdout
        self._readings = collections.defaultdict(list)
        for unit in re.findall(r"\^([^$]*)\$", out):
            surface, *readings = unit.split("/")
            for reading in readings:
                if reading.startswith("*"):
                    continue
                lemma, _, tags = reading.partition("<")
                self._readings[surface].append((lemma, set(re.findall(r"([^<>]+)>", tags))))

    def knows(self, word):
        return bool(self._readings.get(word))

    def readings(self, word):
        return self._readings.get(word, [])

    def is_lemma(self, word, *tags):
        """True when some reading has the word itself as lemma (Е and Ё alike) and all the tags."""
        plain = fold_yo(word)
        return any(fold_yo(lemma) == plain and "abbr" not in have and set(tags) <= have
                   for lemma, have in self.readings(word))

"""Reads the Russian thesaurus mythes-ru: groups of single-word synonyms."""
import re


def read_groups(path):
    """Each headword with its synonyms, as one set per line of meanings."""
    groups = []
    with open(path, encoding="utf-8-sig") as thesaurus:
        next(thesaurus)  # the encoding
        headword = None
        for line in thesaurus:
            fields = line.rstrip("\n").split("|")
            if not fields[0].startswith("("):
                headword = fields[0]
                continue
            words = {w for w in fields[1:] if re.fullmatch("[а-яё]+", w)}
            if re.fullmatch("[а-яё]+", headword or ""):
                words.add(headword)
            groups.append(words)
    return groups

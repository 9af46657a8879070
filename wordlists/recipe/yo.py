"""Ё and Е: dictionaries write a word either way, a player may type either."""


def fold_yo(word):
    """The word with every Ё written Е."""
    return word.replace("ё", "е")


def yo_spellings(word):
    """The spellings with one Е of the word written Ё."""
    return [word[:i] + "ё" + word[i + 1:] for i, letter in enumerate(word) if letter == "е"]


def every_spelling(word):
    """The word as given, with every Ё written Е, and with each Е written Ё in turn: the spellings
    one dictionary, another or a player may use for it."""
    return {word, fold_yo(word)} | set(yo_spellings(word))

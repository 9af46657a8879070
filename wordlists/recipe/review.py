"""The review lists kept beside the recipe: how they are read, what each one does to the game list,
and the check that no two of them disagree about a word.

A list brings words into the game list, takes them out, or corrects one thing a source says about
a word (that it is a noun, or no diminutive) and leaves every other rule and list to decide. A
strict player's reading (of the short words, of the diminutives) takes words out by its "-"
lines and keeps them by its "+" lines. A word that one list brings in or keeps and another takes
out, in either spelling of Ё, stops the build with both lines named, so that no list outranks
another."""
import os
from typing import NamedTuple

from .verdict import Verdict
from .yo import fold_yo

BRINGS_IN = "brings in"
TAKES_OUT = "takes out"
CORRECTS = "corrects"
READING = "reading"  # "- word" takes out, "+ word" keeps after a close call



class ReviewList(NamedTuple):
    file: str
    role: str  # BRINGS_IN, TAKES_OUT, CORRECTS or READING


class ReviewError(ValueError):
    """A review list the recipe cannot follow: a line of a reading that is no decision, or words
    that one list brings in and another takes out."""


def after_reading(verdict, spellings, challenged, reading):
    """The verdict once a reading has had its say: a game-list word that it takes out in any of
    the spellings given goes to the all-words list only. The reading names itself in the reason
    ("short-word review")."""
    if verdict.game and not challenged.isdisjoint(spellings):
        return Verdict(False, True, f"challenged by a strict player ({reading})")
    return verdict


def read_words(path):
    """{word: line number} of a list of ours: one word a line, # starts a comment."""
    words = {}
    with open(path, encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            word = line.split("#", 1)[0].strip()
            if word:
                words[word] = number
    return words


def read_reading(path):
    """{word: line number} of the words a reading takes out and of those it keeps: every line is
    "- word" or "+ word", with the reason after #."""
    decided = {"-": {}, "+": {}}
    with open(path, encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            decision = line.split("#", 1)[0].split()
            if not decision:
                continue
            if len(decision) != 2 or decision[0] not in decided:
                raise ReviewError(f"{os.path.basename(path)}:{number}: not a decision: "
                                 f"{line.strip()}")
            decided[decision[0]][decision[1]] = number
    return decided["-"], decided["+"]


def read(folder, lists):
    """{name: set of words} of the review lists {name: ReviewList} in the folder; a reading's set
    holds the words it takes out. Raises ReviewError, naming both lines of each, where one list
    brings in or keeps a word that another takes out."""
    sets, into_game, out_of_game = {}, {}, {}

    def note(places, words, file):
        for word, number in words.items():
            places.setdefault(fold_yo(word), []).append((f"{file}:{number}", word.upper()))

    for name, review_list in lists.items():
        path = os.path.join(folder, review_list.file)
        if review_list.role == READING:
            taken_out, kept = read_reading(path)
            sets[name] = set(taken_out)
        else:
            words = read_words(path)
            sets[name] = set(words)
            taken_out = words if review_list.role == TAKES_OUT else {}
            kept = words if review_list.role == BRINGS_IN else {}
        note(out_of_game, taken_out, review_list.file)
        note(into_game, kept, review_list.file)
    contradictions = [f"{place}: {word} goes into the game list, but {other} takes it out"
                      for folded in sorted(into_game.keys() & out_of_game.keys())
                      for place, word in into_game[folded]
                      for other, _ in out_of_game[folded]]
    if contradictions:
        raise ReviewError("review lists that contradict each other:\n"
                            + "\n".join(contradictions))
    return sets

"""What the recipe decides about one word, and why."""
from typing import NamedTuple


class Verdict(NamedTuple):
    game: bool  # in the game list
    all_words: bool  # in the all-words list
    reason: str  # quoted by build_lists.py --explain and the tests

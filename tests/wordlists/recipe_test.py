"""The word-list recipe: which words each list takes and why, the order and layout of the built
lists, and that a rebuild gives the same bytes. Usage: recipe_test.py BUILD_DIR"""
import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

WORDLISTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "wordlists")
sys.path.insert(0, WORDLISTS)
from recipe import list_file, sources  # noqa: E402

BUILD_DIR = None

# (word, in the game list, in the all-words list, why)
RUSSIAN = [
    ("принтер", True, True, "a noun declined by its flags"),
    ("кофе", True, True, "an indeclinable noun hunspell-ru lists bare"),
    ("сон", True, True, "a noun whose vowel drops (СНА), listed bare"),
    ("мать", True, True, "an irregular noun listed bare"),
    ("ножницы", True, True, "a noun with only a plural"),
    ("рабочий", True, True, "an adjective used as a noun"),
    ("еж", True, True, "the Е spelling of ЁЖ"),
    ("сна", False, False, "a case of СОН"),
    ("рта", False, False, "a case of РОТ"),
    ("идем", False, False, "a verb form"),
    ("прогр", False, False, "an abbreviation"),
    ("звёзды", False, False, "the plural of ЗВЕЗДА"),
    ("выдачей", False, False, "an instrumental form hunspell-ru flags to make ВЫДАЧЕЮ"),
    ("заячий", False, True, "a possessive adjective under a noun flag"),
    ("дать", False, True, "a verb"),
    ("новый", False, True, "an adjective"),
    ("он", False, True, "a pronoun"),
    ("тайком", False, True, "an adverb Mueller gives in a noun sense"),
    ("жопа", False, True, "vulgar"),
    ("бавенит", False, True, "a mineral no other source knows"),
    ("лесок", False, True, "a diminutive of ЛЕС"),
    ("ослик", False, True, "a diminutive of ОСЁЛ, whose vowel drops"),
    ("листочек", False, True, "a diminutive of a diminutive, ЛИСТОК"),
    ("звонок", True, True, "ends like a diminutive of ЗВОН but is not one (review list)"),
    ("ручка", True, True, "a suffix that changed the meaning is no diminutive"),
    ("дерматин", True, True, "ending like a mineral, but OpenCorpora knows it"),
    ("пять", False, True, "a numeral by OpenCorpora, declined like a noun"),
    ("мобила", False, True, "slang by OpenCorpora's label"),
    ("тойота", False, True, "a brand name (review list)"),
    ("паша", True, True, "a common noun OpenCorpora knows only as a name (review list)"),
    ("дартс", True, True, "an everyday noun hunspell-ru lacks (review list)"),
    ("ми", False, True, "a note name, challenged by players"),
    ("Москва", False, False, "a proper name"),
]
ENGLISH = [
    ("cats", True, True, "a plural"),
    ("ran", True, True, "a verb form"),
    ("a", True, True, "a one-letter word"),
    ("raptor", True, True, "a word of SCOWL's size 60 that size 50 lacks"),
    ("pinatas", True, True, "PIÑATAS with its accent dropped"),
    ("rotator", True, True, "a word of size 70 on the review list"),
    ("hewn", True, True, "a form SCOWL files as a variant, on the review list"),
    ("anaesthesia", False, True, "a variant spelling"),
    ("nite", False, True, "an informal spelling in SCOWL's variant files"),
    ("tho", False, True, "an informal spelling SCOWL files as a word"),
    ("b", False, False, "a single letter"),
    ("rpm", False, False, "an abbreviation"),
    ("natl", False, False, "an abbreviation"),
    ("lii", False, True, "a Roman numeral"),
    ("ts", False, True, "the plural of a letter"),
    ("fuck", False, True, "vulgar"),
    ("boston", False, False, "a proper name"),
]


class Classification(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.russian = sources.load_russian()
        cls.english = sources.load_english()

    def check(self, language, table):
        for word, game, everything, why in table:
            with self.subTest(word=word, why=why):
                in_game, in_all, reason = language.classify(word)
                self.assertEqual((in_game, in_all), (game, everything), reason)

    def test_russian(self):
        self.check(self.russian, RUSSIAN)

    def test_english(self):
        self.check(self.english, ENGLISH)


def read_list(path):
    with open(path, "rb") as listing:
        data = listing.read()
    assert data.endswith(b"\r\n")
    return data[:-2].decode("cp1251").split("\r\n")


class BuiltLists(unittest.TestCase):
    def test_game_lists_longest_first_and_all_lists_alphabetical(self):
        for name in ("Lib.RUS", "Lib.ENG"):
            with self.subTest(name=name):
                game = read_list(os.path.join(BUILD_DIR, name))
                everything = read_list(os.path.join(BUILD_DIR, "all", name))
                self.assertEqual(game, sorted(set(game), key=list_file.longest_first_key))
                self.assertEqual(everything,
                                 sorted(set(everything), key=list_file.alphabetical_key))
                self.assertLess(set(game), set(everything))

    def test_yo_is_the_letter_after_ye(self):
        order = ["ЕЖ", "ЕЗ", "ЁЖ", "ЖАР"]
        self.assertEqual(sorted(reversed(order), key=list_file.alphabetical_key), order)

    def test_rebuild_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, os.path.join(WORDLISTS, "build_lists.py"), out],
                           check=True)
            for name in ("Lib.RUS", "Lib.ENG", "all/Lib.RUS", "all/Lib.ENG"):
                with self.subTest(name=name):
                    self.assertTrue(filecmp.cmp(os.path.join(out, name),
                                                os.path.join(BUILD_DIR, name), shallow=False))


if __name__ == "__main__":
    BUILD_DIR = sys.argv.pop(1)
    unittest.main()

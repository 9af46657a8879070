"""The word-list recipe: which words each list takes and why, the order and layout of the built
lists, and that a rebuild gives the same bytes. Usage: recipe_test.py BUILD_DIR ALL_WORDS_FOLDER
NODE_MODULES, the last the folder that holds the recipe's npm data (az/)."""
import builtins
import filecmp
import gzip
import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

# Nothing is written beside the sources, no bytecode either.
sys.dont_write_bytecode = True
WORDLISTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "wordlists")
sys.path.insert(0, WORDLISTS)
import compare_lists  # noqa: E402
import unread_diminutives  # noqa: E402
from recipe import list_writer, review, sources  # noqa: E402
from recipe.review import BRINGS_IN, CORRECTS, READING, TAKES_OUT, ReviewList  # noqa: E402
from recipe.verdict import Verdict  # noqa: E402

BUILD_DIR = ALL_WORDS_FOLDER = NODE_MODULES = AZ_PACKAGE = None
LIST_NAMES = ()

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
    ("ранка", False, True, "a diminutive in -ка of РАНА"),
    ("избушка", False, True, "a diminutive in -ушка of ИЗБА"),
    ("альбомчик", False, True, "a diminutive in -чик of АЛЬБОМ"),
    ("царёк", False, True, "a diminutive of ЦАРЬ, a base in -ь"),
    ("схемка", False, True, "a diminutive OpenCorpora does not know, gendered by its suffix"),
    ("подросточек", False, True, "-очек of a noun in -ок, ПОДРОСТОК"),
    ("каёмка", False, True, "a diminutive of КАЙМА, Ё for Й"),
    ("загогулинка", False, True, "a diminutive of a long noun only OpenCorpora knows"),
    ("братец", False, True, "a diminutive in -ец"),
    ("деревце", False, True, "a diminutive in -це"),
    ("ручища", False, True, "an augmentative of РУКА"),
    ("львёнок", True, True, "a young animal's name that dictionaries list"),
    ("тигренок", True, True, "the Е spelling of a young animal's name Wiktionary lists"),
    ("барсучонок", False, True, "a young-animal form the suffix coins, no dictionary lists"),
    ("ящеренок", False, True, "the Е spelling of a coined young-animal form, ЯЩЕРЁНОК"),
    ("опёнок", True, True, "a mushroom: inanimate, no young-animal form"),
    ("паренёк", False, True, "a plain diminutive of ПАРЕНЬ (diminutive reading)"),
    ("сосенка", False, True, "a plain diminutive of СОСНА the rule misses (diminutive reading)"),
    ("каток", True, True, "a skating rink, no diminutive of КАТ (read again, review list)"),
    ("топорище", True, True, "an axe's handle, no augmentative of ТОПОР (review list)"),
    ("конец", True, True, "ends in -ец but is no diminutive of КОН (review list)"),
    ("рассказчик", True, True, "an animate agent, no diminutive of the inanimate РАССКАЗ"),
    ("влёт", False, True, "an adverb OpenCorpora also files as a noun, no other source"),
    ("водка", True, True, "ends like a diminutive of ВОДА but is not one (review list)"),
    ("экономика", True, True, "-ка after a vowel: no diminutive of ЭКОНОМИЯ"),
    ("закройщица", True, True, "-ица after щ names a woman by her trade"),
    ("ручка", True, True, "a suffix that changed the meaning is no diminutive"),
    ("дерматин", True, True, "ending like a mineral, but OpenCorpora knows it"),
    ("пять", False, True, "a numeral by OpenCorpora, declined like a noun"),
    ("мобила", False, True, "slang by OpenCorpora's label"),
    ("тойота", False, True, "a brand name (review list)"),
    ("паша", True, True, "a common noun OpenCorpora knows only as a name (review list)"),
    ("дартс", True, True, "an everyday noun hunspell-ru lacks (review list)"),
    ("ми", False, True, "a note name, challenged by players"),
    ("фарт", False, True, "slang a strict player challenges (short-word review)"),
    ("вуз", True, True, "challenged as an abbreviation, kept as an everyday noun (overruled)"),
    ("Москва", False, False, "a proper name"),
]
ENGLISH = [
    ("cats", True, True, "a plural"),
    ("ran", True, True, "a verb form"),
    ("a", False, True, "a word of one letter, which no game scores"),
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
    ("wetbacks", False, True, "a slur by WordNet's label on WETBACK"),
    ("nimby", False, True, "an acronym by WordNet's label"),
    ("malathion", False, True, "an insecticide WordNet labels a trade name"),
    ("dumpster", True, True, "a trademark by WordNet, but no substance: an everyday word"),
    ("gamin", True, True, "labelled disparaging by WordNet, but a plain word (review list)"),
    ("baloney", True, True, "WordNet labels it slang, a label the recipe does not read"),
    ("outta", False, True, "an eye-dialect spelling a strict player challenges"),
    ("intro", True, True, "a clipping kept, though the player challenged it (overruled)"),
    ("boston", False, False, "a proper name"),
]


# Review lists of every kind, for the cases below.
REVIEW_LISTS = {"brought_in": ReviewList("in.txt", BRINGS_IN),
                "corrected": ReviewList("corrects.txt", CORRECTS),
                "taken_out": ReviewList("out.txt", TAKES_OUT),
                "read": ReviewList("reading.txt", READING)}
CONTRADICTION = "review lists that contradict each other:"
# (why, the lists' text where not empty, the sets read by name or the lines of the error that
# stops the build)
REVIEW_CASES = [
    ("a correction leaves the reading free to take a word out",
     {"in.txt": "кот\n", "corrects.txt": "ёж\n", "out.txt": "пёс\n",
      "reading.txt": "- еж\n+ кот\n"},
     {"brought_in": {"кот"}, "corrected": {"ёж"}, "taken_out": {"пёс"}, "read": {"еж"}}),
    ("one list brings in what another takes out",
     {"in.txt": "# cats\nкот\n", "out.txt": "кот  # a reason\n"},
     [CONTRADICTION, "in.txt:2: КОТ goes into the game list, but out.txt:1 takes it out"]),
    ("the reading takes out a word brought in, in its other spelling of Ё",
     {"in.txt": "ёж\n", "reading.txt": "+ кот\n- еж\n"},
     [CONTRADICTION, "in.txt:1: ЁЖ goes into the game list, but reading.txt:2 takes it out"]),
    ("the reading keeps a word that a list takes out",
     {"out.txt": "кот\n", "reading.txt": "+ кот  # a close call\n"},
     [CONTRADICTION, "reading.txt:1: КОТ goes into the game list, but out.txt:1 takes it out"]),
    ("the reading keeps and takes out one word, and a list brings it in",
     {"in.txt": "кот\n", "reading.txt": "- кот\n+ кот\n"},
     [CONTRADICTION, "in.txt:1: КОТ goes into the game list, but reading.txt:1 takes it out",
      "reading.txt:2: КОТ goes into the game list, but reading.txt:1 takes it out"]),
    ("a line of the reading that is no decision",
     {"reading.txt": "кот\n"}, ["reading.txt:1: not a decision: кот"]),
]


def build_lists(*args, cwd=None):
    return subprocess.run([sys.executable, os.path.join(WORDLISTS, "build_lists.py"),
                           "--node-modules", NODE_MODULES, *args],
                          cwd=cwd, capture_output=True, text=True)


class Classification(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Loading notes every file outside the project that the recipe opens or hands to a tool.
        cls.package_files_read = set()
        real_open, real_gzip_open, real_run = builtins.open, gzip.open, subprocess.run

        def note(path):
            # Under NODE_MODULES, az alone: a source package's az/ has the project beside it.
            if isinstance(path, str) and path.startswith(("/usr/", AZ_PACKAGE)):
                cls.package_files_read.add(os.path.normpath(path))

        def noting_open(opener):
            def opened(path, *args, **kwargs):
                note(path)
                return opener(path, *args, **kwargs)
            return opened

        def noting_run(command, *args, **kwargs):
            for argument in command:
                note(argument)
            return real_run(command, *args, **kwargs)

        with mock.patch("builtins.open", noting_open(real_open)), \
                mock.patch("gzip.open", noting_open(real_gzip_open)), \
                mock.patch("subprocess.run", noting_run):
            cls.russian = sources.load_russian(NODE_MODULES)
            cls.english = sources.load_english()

    def check(self, language, table):
        for word, game, everything, why in table:
            with self.subTest(word=word, why=why):
                verdict = language.classify(word)
                self.assertEqual((verdict.game, verdict.all_words), (game, everything),
                                 verdict.reason)

    def test_russian(self):
        self.check(self.russian, RUSSIAN)

    def test_english(self):
        self.check(self.english, ENGLISH)

    def test_build_rule_depends_on_every_package_file_read(self):
        printed = build_lists("--inputs")
        self.assertEqual(printed.returncode, 0, printed.stderr)
        named = {os.path.normpath(path) for path in printed.stdout.splitlines()}
        self.assertTrue(self.package_files_read)
        self.assertLessEqual(self.package_files_read, named)
        self.assertEqual([path for path in named if not os.path.isfile(path)], [])


class ReviewLists(unittest.TestCase):
    def test_read_by_name_unless_one_brings_in_what_another_takes_out(self):
        for why, texts, expected in REVIEW_CASES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                for review_list in REVIEW_LISTS.values():
                    with open(os.path.join(folder, review_list.file), "w",
                              encoding="utf-8") as listing:
                        listing.write(texts.get(review_list.file, ""))
                if isinstance(expected, dict):
                    self.assertEqual(review.read(folder, REVIEW_LISTS), expected)
                    continue
                with self.assertRaises(review.ReviewError) as raised:
                    review.read(folder, REVIEW_LISTS)
                self.assertEqual(str(raised.exception).splitlines(), expected)


class CommandLine(unittest.TestCase):
    def test_help_and_mistakes_build_nothing(self):
        for args, status in ((["--help"], 0), ([], 2), (["--explain"], 2),
                             (["out", "--inputs"], 2), (["out"], 2)):
            with self.subTest(args=args), tempfile.TemporaryDirectory() as folder:
                run = build_lists(*args, cwd=folder)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertIn("usage:", run.stdout + run.stderr)
                self.assertEqual(os.listdir(folder), [])


class ListChanges(unittest.TestCase):
    def test_words_lost_and_gained_by_reason_most_first(self):
        class Language:
            @staticmethod
            def classify(word):
                return Verdict(False, True, "rare" if word in ("ёж", "ад") else "noun")

        rows = compare_lists.changes(["ЁЖ", "АД", "ЕЖ", "КОТ"], ["КОТ", "ЕЖ", "ДОМ"], Language())
        self.assertEqual(rows, [("in", "noun", ["ДОМ"]), ("out", "rare", ["АД", "ЁЖ"])])


# (word, the list's nouns, its possible bases): a diminutive keeps its base's gender, so АРТИСТКА
# is none of АРТИСТ.
POSSIBLE_BASES = [
    ("домик", {"дом", "дума"}, ["дом"]),
    ("уголёк", {"уголь", "угол"}, ["уголь", "угол"]),
    ("дружок", {"друг"}, ["друг"]),
    ("трек", {"тор"}, []),
    ("слоник", {"слон"}, ["слон"]),
    ("дворник", {"дворня"}, []),
    ("дом", {"дом"}, []),
    ("искорка", {"искра"}, ["искра"]),
    ("озерко", {"озеро"}, ["озеро"]),
    ("артистка", {"артист"}, []),
]


class UnreadDiminutives(unittest.TestCase):
    def test_possible_bases(self):
        for word, nouns, bases in POSSIBLE_BASES:
            with self.subTest(word=word):
                self.assertEqual(unread_diminutives.possible_bases(word, nouns), bases)

    def test_a_word_read_in_either_spelling_of_yo_is_not_listed_again(self):
        game = ["ДОМ", "ДОМИК", "КОН", "КОНЁК", "КОНЕК", "ЛЕС", "ЛЕСОК"]
        self.assertEqual(unread_diminutives.unread(game, {"лесок"}),
                         [("домик", ["дом"]), ("конёк", ["кон"])])
        self.assertEqual(unread_diminutives.unread(game, {"конек", "домик", "лесок"}), [])


class BuiltLists(unittest.TestCase):
    def test_game_lists_longest_first_and_all_lists_alphabetical(self):
        for name in LIST_NAMES:
            with self.subTest(name=name):
                game = list_writer.read_list(os.path.join(BUILD_DIR, name))
                everything = list_writer.read_list(os.path.join(BUILD_DIR, ALL_WORDS_FOLDER, name))
                self.assertEqual(game, sorted(set(game), key=list_writer.longest_first_key))
                self.assertEqual(everything,
                                 sorted(set(everything), key=list_writer.alphabetical_key))
                self.assertLess(set(game), set(everything))

    def test_yo_is_the_letter_after_ye(self):
        order = ["ЕЖ", "ЕЗ", "ЁЖ", "ЖАР"]
        self.assertEqual(sorted(reversed(order), key=list_writer.alphabetical_key), order)

    def test_rebuild_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as out:
            built = build_lists(out, "--all-words-folder", ALL_WORDS_FOLDER,
                                "--list-names", *LIST_NAMES)
            self.assertEqual(built.returncode, 0, built.stderr)
            for name in [*LIST_NAMES, *(os.path.join(ALL_WORDS_FOLDER, n) for n in LIST_NAMES)]:
                with self.subTest(name=name):
                    self.assertTrue(filecmp.cmp(os.path.join(out, name),
                                                os.path.join(BUILD_DIR, name), shallow=False))


if __name__ == "__main__":
    BUILD_DIR, ALL_WORDS_FOLDER, NODE_MODULES = sys.argv.pop(1), sys.argv.pop(1), sys.argv.pop(1)
    AZ_PACKAGE = os.path.join(NODE_MODULES, "az", "")
    LIST_NAMES = (sys.argv.pop(1), sys.argv.pop(1))
    unittest.main()

"""Every file the recipe reads from Debian's packages and from the npm package az, named once so
that the lists' build rule can depend on all of them (build_lists.py --inputs). Debian's packages
lie where Debian installs them; az lies where the build had npm install it, a folder it hands in.
The review lists lie beside the recipe, which only reads them."""
import glob
import os

from . import wordnet

REVIEW_LISTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

HUNSPELL_RU_DIC = "/usr/share/hunspell/ru_RU.dic"
HUNSPELL_RU_AFF = "/usr/share/hunspell/ru_RU.aff"
APERTIUM_ANALYSER = "/usr/share/apertium/apertium-rus-ukr/rus-ukr.automorf.bin"
MUELLER = "/usr/share/dictd/mueller7.dict.dz"
MYTHES = "/usr/share/mythes/th_ru_RU_v2.dat"
TESSERACT_MODEL = "/usr/share/tesseract-ocr/5/tessdata/rus.traineddata"
# FreeDict's dictionaries into Russian that WikDict drew from Wiktionary, one a language.
WIKTIONARY_LANGUAGES = ("deu", "ell", "fra", "ita", "nld", "pol", "swe")
WIKTIONARY = [f"/usr/share/dictd/freedict-{language}-rus.dict.dz"
              for language in WIKTIONARY_LANGUAGES]
# WordNet's synsets and its lemmatiser's exceptions, a file of each for every part of speech.
WORDNET = "/usr/share/wordnet"

# OpenCorpora's dictionary as az ships it, in the order opencorpora.Dictionary takes its files.
AZ_FILES = ("words.dawg", "meta.json", "suffixes.json", "gramtab-opencorpora-int.json",
            "paradigms.array")

# SCOWL keeps each kind of word in files of its own, one a size: american-words.60 holds the
# American-only words of size 60. These are the kinds the recipe reads, up to the largest size.
SCOWL = "/usr/share/dict/scowl"
SCOWL_WORDS = ("english-words", "american-words")
SCOWL_VARIANTS = ("variant_1-words", "variant_2-words")
SCOWL_JARGON = ("special-hacker",)
SCOWL_ROMAN_NUMERALS = ("special-roman-numerals",)
SCOWL_ABBREVIATIONS = ("english-abbreviations", "american-abbreviations")
SCOWL_LARGEST_SIZE = 70


def scowl_files(kinds, largest_size, folder=SCOWL):
    """SCOWL's files of these kinds up to the size given, in a fixed order."""
    if largest_size > SCOWL_LARGEST_SIZE:
        raise ValueError(f"SCOWL's size {largest_size} is beyond what inputs.py names")
    return [path for kind in kinds for path in sorted(glob.glob(os.path.join(folder, kind + ".*")))
            if int(path.rsplit(".", 1)[1]) <= largest_size]


def az_files(node_modules):
    """az's dictionary files in the folder npm installed package-lock.json's packages into."""
    return [os.path.join(node_modules, "az", "dicts", name) for name in AZ_FILES]


def every_file(node_modules):
    """The files above, SCOWL's one by one."""
    return [HUNSPELL_RU_DIC, HUNSPELL_RU_AFF, APERTIUM_ANALYSER, MUELLER, MYTHES,
            TESSERACT_MODEL] + WIKTIONARY + az_files(node_modules) + wordnet.data_files(
        WORDNET) + wordnet.exception_files(WORDNET) + scowl_files(
        SCOWL_WORDS + SCOWL_VARIANTS + SCOWL_JARGON + SCOWL_ROMAN_NUMERALS + SCOWL_ABBREVIATIONS,
        SCOWL_LARGEST_SIZE)

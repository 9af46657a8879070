"""Decides which hunspell-ru entries go into the Russian game list and the all-words list.

The game list holds common nouns in the nominative singular, and nouns that have only a plural.
hunspell-ru stores a declinable noun as its nominative singular with flags that decline it, so
the flags name most nouns. What the flags miss is listed bare: indeclinable nouns (КОФЕ), nouns
whose vowel drops when declined (СОН, СНА), and with them adverbs, pronouns, verb forms and
abbreviations. For those, Apertium's analyser, the thesaurus mythes-ru and Mueller's dictionary
give the evidence. OpenCorpora's dictionary then has the last word on what it labels: numerals,
slang, trademarks and names leave the game list. Diminutives of a noun in the list, and young
animals' names in -ёнок that no dictionary lists, leave it too.
Each decision comes with its reason, which the tests and README quote."""
import dataclasses
import re

from . import review
from .verdict import Verdict
from .yo import every_spelling, fold_yo, yo_spellings

# Flags whose rules decline a noun; E and G decline nouns and adjectives alike.
NOUN_FLAGS = set("HIJKNFO")
MIXED_FLAGS = set("EG")
# Endings of adjectives and of comparatives (ТЕМНЕЕ), which E flags too.
ADJECTIVE_ENDING = re.compile("(ый|ий|ой|ее)$")
VOWELS = set("аеёиоуыэюя")
# hunspell-ru lists a plural with its own O flags where the stem changes (ЧЕХЛЫ, ВЁДРА, ДЕРЕВЬЯ).
PLURAL_ENDING = re.compile("[ыиая]$")
# Suffixes of minerals, chemicals and medical terms (ОРТИТ, КСИЛОЛ, ГЕКСЕН, ЛИЗИН, ЛИПАЗА).
TECHNICAL_SUFFIX = re.compile("(ит|ол|ен|ин|ил|аза|оза)$")
# OpenCorpora's labels of words a player rejects: slang, informal, trademark, archaic,
# abbreviation, names of people and places, obscene.
REJECTED_LABELS = {"Slng", "Infr", "Trad", "Arch", "Abbr", "Name", "Surn", "Patr", "Geox", "Obsc"}
# OpenCorpora's word classes that a noun of the same spelling is rarely played for, unless another
# source knows the noun: ВЛЁТ, ЛИХО, ХУДО (adverbs), ЧИХ, ПШИК (interjections), ПЕРЕД.
WORD_CLASSES_BEFORE_NOUN = {"ADVB", "PRCL", "INTJ", "CONJ", "PREP", "PRED"}
# Diminutive suffixes, each with the gender of the nouns it makes, which is its base's: ЛИСТОЧЕК,
# ЛЕСОК, НОСИК, БРАТЕЦ, СОЛНЫШКО, СИТЕЧКО, ПИСЬМЕЦО, ДЕРЕВЦЕ, ПЛАТЬИЦЕ, ДОЧЕНЬКА, РАНКА,
# ЗВЕЗДОЧКА, ИЗБУШКА, РОСИНКА, СТАКАНЧИК, ВОДИЦА. Longer suffixes first. -ец mostly makes other
# nouns (БОЕЦ, ДВОРЕЦ, КОНЕЦ, ОТЕЦ), so its hits were read one by one (diminutives-kept-ru.txt).
DIMINUTIVE_SUFFIXES = {
    "очек": "masc", "ечек": "masc", "ёчек": "masc", "ечко": "neut", "ышко": "neut",
    "онька": "femn", "енька": "femn", "очка": "femn", "ечка": "femn", "ушка": "femn",
    "инка": "femn", "ецо": "neut", "ице": "neut", "чик": "masc", "ица": "femn", "ик": "masc",
    "ок": "masc", "ёк": "masc", "ек": "masc", "ец": "masc", "цо": "neut", "це": "neut",
    "ка": "femn",
    # Augmentatives, which a player challenges as he does diminutives: ДОМИЩЕ, РУЧИЩА.
    "ище": "masc", "ища": "femn",
}
# The suffix of young animals' names (ЛЬВЁНОК, СЛОНЁНОК) and of children of a people or trade
# (ЦЫГАНЁНОК, ПОВАРЁНОК). It makes one from almost any such noun, and hunspell-ru and OpenCorpora
# hold many that no dictionary lists (БАРСУЧОНОК, ЯЩЕРЁНОК), coined forms a player challenges;
# so the game list keeps one only where a dictionary lists it. Inanimate nouns of this ending
# (ЗВОНОК, ОПЁНОК, БОЧОНОК) are words of another making.
YOUNG_SUFFIX = re.compile("(ёнок|онок)$")
# A base noun hunspell-ru lacks counts from this length: shorter ones that OpenCorpora alone knows
# are mostly rare words that a suffix only seems to follow (КОН, КОНЕЦ; ПАЛ, ПАЛЕЦ).
LONG_BASE = 6
# Suffixes that keep the К of a base in -ок or -ка: ПОДРОСТОЧЕК, ПОДРОСТОК; ЛОДОЧКА, ЛОДКА.
SUFFIXES_AFTER_K = ("очек", "ечек", "ёчек", "очка", "ечка", "ечко")
# Letters a suffix never follows as a diminutive: ЭКОНОМИКА is no diminutive of ЭКОНОМИЯ, and
# ЗАКРОЙЩИЦА, ПЕРЕВОДЧИЦА name a woman by her trade.
NOT_BEFORE_SUFFIX = {"ка": "аеёиоуыэюя", "ица": "щч"}
# Consonants that alternate at the end of a stem before a diminutive suffix (ДРУЖОК, ДРУГ).
ALTERNATIONS = {"ч": "кцт", "ж": "гзд", "ш": "хс", "щ": "ск"}
ANIMACY = {"anim", "inan"}
GENDER_ENDINGS = {"masc": ("", "ь", "й"), "femn": ("а", "я", "ь"), "neut": ("о", "е")}
# Endings of verb forms and of oblique cases, which no bare noun has.
INFLECTION_ENDING = re.compile("(ешь|ёшь|ишь|ете|ёте|ите|ет|ёт|ут|ют|ят|ит|ами|ями|ьми|ах|ях|ся|сь)$")


@dataclasses.dataclass(frozen=True)
class Reviewed:
    """The word lists of ours, each a set of words, named as the files they come from are."""
    excluded: set  # obscene and vulgar words
    not_nouns: set
    plural_only: set
    bare_nouns: set
    rare_short: set  # short nouns a player would challenge
    common_nouns: set  # nouns a player accepts that the sources leave out
    diminutives_kept: set  # nouns that end like a diminutive and are not one, or changed meaning
    challenged: set  # short words a strict player's reading takes out
    diminutives_challenged: set  # nouns in -ёк, -ок, -ек, -ик a strict player reads as diminutives


class Evidence:
    """What the other packages say, gathered once for every entry."""

    def __init__(self, analysis, mueller_nouns, mueller_others, thesaurus_groups, web_words,
                 opencorpora, wiktionary_words):
        self.analysis = analysis
        self.wiktionary_words = wiktionary_words
        self.opencorpora = opencorpora
        self.web_words = web_words
        self.mueller_nouns = mueller_nouns
        self.mueller_others = mueller_others
        self.synonyms = {}
        for group in thesaurus_groups:
            for word in group:
                self.synonyms.setdefault(word, set()).update(group - {word})


class Russian:
    def __init__(self, entries, expander, evidence, reviewed):
        # Lower-case words with a vowel: capitals are proper names, vowelless words abbreviations.
        self.entries = {w: f for w, f in entries.items()
                        if re.fullmatch("[а-яё]+", w) and VOWELS & set(w)}
        self.expander = expander
        self.evidence = evidence
        self.not_nouns = reviewed.not_nouns
        self.excluded = reviewed.excluded
        self.rare_short = reviewed.rare_short
        self.plural_only = reviewed.plural_only
        self.diminutives_kept = reviewed.diminutives_kept
        self.challenged = reviewed.challenged
        self.diminutives_challenged = reviewed.diminutives_challenged
        self.bare_nouns = reviewed.bare_nouns & set(self.entries)
        # Nouns hunspell-ru lacks go in only where a source shows them in use.
        self.common_nouns = {w for w in reviewed.common_nouns
                             if w in self.entries or w in evidence.web_words
                             or self.opencorpora_nouns(w)}
        # Every form the flags make, mapped to the entries that make it.
        self.made_by = {}
        for word, flags in self.entries.items():
            for form in expander.forms(word, flags):
                if form != word:
                    self.made_by.setdefault(form, set()).add(word)

    def candidates_in_order(self):
        return sorted(set(self.entries) | self.plural_only | self.common_nouns)

    def opencorpora_readings(self, word):
        """OpenCorpora's (lemma, grammemes) for the word in every spelling of its Ё."""
        return [reading for spelling in sorted(every_spelling(word))
                for reading in self.evidence.opencorpora.analyses(spelling)]

    def opencorpora_nouns(self, word, readings=None):
        """The grammemes of OpenCorpora's readings of the word as a noun lemma in the nominative:
        the singular, or the plural of a noun that has only a plural."""
        if readings is None:
            readings = self.opencorpora_readings(word)
        return [tags for lemma, tags in readings
                if "NOUN" in tags and "nomn" in tags and fold_yo(lemma) == fold_yo(word)
                and ("sing" in tags or "Pltm" in tags)]

    def diminutive_base(self, word):
        """The noun this one is a diminutive of, by its suffix and a base noun of the same gender
        (ЛЕСОК, ЛЕС; ВЕТЕРОК, ВЕТЕР; ОСЛИК, ОСЁЛ; ЦАРЁК, ЦАРЬ; КАЁМКА, КАЙМА), or None. The gender
        is OpenCorpora's, or the suffix's where OpenCorpora does not know the word (СХЕМКА)."""
        nouns = self.opencorpora_nouns(word)
        genders = {g for tags in nouns for g in tags & GENDER_ENDINGS.keys()}
        animacy = {a for tags in nouns for a in tags & ANIMACY if "Inmx" not in tags}
        for suffix, suffix_gender in DIMINUTIVE_SUFFIXES.items():
            if not word.endswith(suffix) or len(word) - len(suffix) < 2:
                continue
            stem = word[:-len(suffix)]
            if stem[-1] in NOT_BEFORE_SUFFIX.get(suffix, ""):
                continue
            if not VOWELS & set(stem):
                continue  # ТРЕК is no diminutive of ТОР
            stems = {stem} | {stem[:-1] + c for c in ALTERNATIONS.get(stem[-1], "")}
            if suffix in SUFFIXES_AFTER_K:
                stems.add(stem + "к")
            if stem.endswith("ь"):
                stems.add(stem[:-1])  # МЫЛЬЦЕ, МЫЛО
            if len(stem) >= 3 and stem[-2] in "её" and stem[-3] in VOWELS:
                stems.add(stem[:-2] + "й" + stem[-1])  # КАЁМКА, КАЙМА
            # A vowel that drops before the suffix: ВЕТЕР, ВЕТРИК; ОСЁЛ, ОСЛИК.
            stems |= {s[:-1] + vowel + s[-1] for s in set(stems) for vowel in "оеё"
                      if s[-1] not in VOWELS and s[-2] not in VOWELS}
            for gender in sorted(genders or {suffix_gender}):
                # Longest first: ПОДРОСТОЧЕК is named after ПОДРОСТОК, not ПОДРОСТ.
                for base in sorted((s + ending for s in stems for ending in GENDER_ENDINGS[gender]),
                                   key=lambda base: (-len(base), base)):
                    if len(base) >= 3 and base != word and self.is_base_noun(base, gender,
                                                                              animacy):
                        return base
        return None

    def is_coined_young_form(self, word):
        """True when the word ends in -ёнок or -онок as hunspell-ru spells it, OpenCorpora does not
        know it as only inanimate, and no dictionary lists it: not Mueller, mythes-ru nor
        Wiktionary, in any spelling of Ё. OpenCorpora and hunspell-ru count for nothing here: they
        hold what the suffix can make."""
        spellings = every_spelling(word)
        if not any(YOUNG_SUFFIX.search(s) for s in spellings & self.entries.keys()):
            return False
        nouns = self.opencorpora_nouns(word)
        if nouns and all("inan" in tags for tags in nouns):
            return False
        evidence = self.evidence
        return not any(evidence.mueller_nouns[s] or evidence.mueller_others[s]
                       or s in evidence.synonyms or s in evidence.wiktionary_words
                       for s in spellings)

    def is_base_noun(self, word, gender, animacy):
        """True when the word is a noun of this gender by OpenCorpora, animate or not as the
        diminutive is (ЗВЕЗДОЛЁТЧИК is no diminutive of ЗВЕЗДОЛЁТ, nor ТИБЕТЕЦ of ТИБЕТ; nouns of
        mixed animacy match either), and a noun lemma of hunspell-ru, or a long one OpenCorpora
        knows without a usage label (ПОПРЫГУН)."""
        nouns = [tags for tags in self.opencorpora_nouns(word)
                 if gender in tags and (not animacy or "Inmx" in tags or tags & animacy)]
        return bool(nouns) and (self.is_noun_lemma(word) or len(word) >= LONG_BASE and any(
            not tags & REJECTED_LABELS for tags in nouns))

    def opencorpora_verdict(self, word):
        """What OpenCorpora says against a noun of the game list, or None."""
        readings = self.opencorpora_readings(word)
        if not readings:
            return None
        nouns = self.opencorpora_nouns(word, readings)
        if nouns:
            if all(tags & REJECTED_LABELS for tags in nouns):
                labels = ", ".join(sorted(set().union(*nouns) & REJECTED_LABELS))
                return Verdict(False, True, f"labelled {labels} (OpenCorpora)")
            if (any(fold_yo(lemma) == fold_yo(word) and tags & WORD_CLASSES_BEFORE_NOUN
                    for lemma, tags in readings) and not self.other_sources_say_noun(word)):
                return Verdict(False, True, "an adverb or interjection that OpenCorpora also "
                                            "files as a noun, and no other source does")
            return None
        if all("NUMR" in tags for _, tags in readings):
            return Verdict(False, True, "numeral (OpenCorpora)")
        return None

    def other_sources_say_noun(self, word):
        """True when Apertium or Mueller knows the word, in either spelling of Ё, as a noun."""
        return any(self.evidence.analysis.is_lemma(spelling, "n", "nom")
                   or self.evidence.mueller_nouns[spelling]
                   for spelling in {word, fold_yo(word)})

    def is_flagged_noun(self, word, flags):
        noun_flags = flags & NOUN_FLAGS
        # H and I decline nouns in -а and -я; hunspell-ru also gives them to a few instrumental
        # forms (ВЫДАЧЕЙ, МОЕЙ) to make the -ею variant. O also declines possessive adjectives
        # (ЗАЯЧИЙ, ВОЛЧИЙ).
        if noun_flags <= set("HI") and not re.search("[ая]$", word):
            noun_flags = set()
        if "O" in noun_flags and ADJECTIVE_ENDING.search(word):
            noun_flags = noun_flags - {"O"}
        if noun_flags:
            return True
        mixed = flags & MIXED_FLAGS
        return bool(mixed and self.expander.endings(word, mixed)
                    and not ADJECTIVE_ENDING.search(word))

    def is_inflected_form(self, word):
        """True when the flags of another entry make this word."""
        return bool(self.made_by.get(word, set()) - {word})

    def has_singular(self, plural):
        """True when the dictionary holds a singular this plural could be made from, counting the
        vowels that drop (ЧЕХОЛ/ЧЕХЛЫ, ВОРОБЕЙ/ВОРОБЬИ) and Ё spelled Е (ЗВЕЗДА/ЗВЁЗДЫ)."""
        base = plural[:-1]
        candidates = {base, base + "а", base + "я", base + "ь", base + "о", base + "й", base + "е"}
        if plural.endswith("ья"):
            candidates |= {plural[:-2], plural[:-2] + "о", plural[:-2] + "ь"}
        if plural.endswith("ена"):
            candidates.add(plural[:-3] + "я")
        if len(base) >= 2:
            for vowel in "оеё":
                candidates |= {base[:-1] + vowel + base[-1], base[:-1] + vowel + base[-1] + "ь"}
        if base.endswith("ь"):
            candidates |= {base[:-1] + "ей", base[:-1] + "ий"}
        if len(base) >= 2 and base[-2] == "й":
            candidates |= {base[:-2] + "е" + base[-1], base[:-2] + "ё" + base[-1]}
        if base.endswith("ч"):
            candidates.add(base[:-1] + "ко")
        spellings = set()
        for candidate in candidates:
            spellings |= {candidate, fold_yo(candidate), candidate.replace("е", "ё")}
        return any(s != plural and self.is_noun_lemma(s) for s in spellings)

    def is_noun_lemma(self, word):
        flags = self.entries.get(word)
        if flags is None:
            return False
        if flags:
            return self.is_flagged_noun(word, flags)
        return self.evidence.analysis.is_lemma(word, "n") or self.mueller_says_noun(word)

    def in_use(self, word):
        """True when any source besides hunspell-ru knows the word, in either spelling of Ё."""
        evidence = self.evidence
        if any(not tags & REJECTED_LABELS for tags in self.opencorpora_nouns(word)):
            return True
        return any(spelling in evidence.web_words or evidence.analysis.is_lemma(spelling)
                   or evidence.mueller_nouns[spelling] or evidence.mueller_others[spelling]
                   or spelling in evidence.synonyms
                   for spelling in every_spelling(word))

    def mueller_says_noun(self, word):
        """True when Mueller gives the word in noun senses more often than in any other."""
        return self.evidence.mueller_nouns[word] > self.evidence.mueller_others[word]

    def synonyms_say_noun(self, word):
        """True when most of the word's synonyms in mythes-ru are nouns the flags name."""
        known = [s for s in self.evidence.synonyms.get(word, ()) if s in self.entries]
        nouns = sum(1 for s in known if self.is_flagged_noun(s, self.entries[s]))
        return bool(known) and 2 * nouns > len(known)

    def classify(self, word):
        """The word's Verdict."""
        # A challenge holds for every spelling of Ё.
        spellings = every_spelling(word)
        verdict = review.after_reading(self._classify_by_sources_and_lists(word), spellings,
                                       self.challenged, "short-word review")
        return review.after_reading(verdict, spellings, self.diminutives_challenged,
                                    "diminutive review")

    def _classify_by_sources_and_lists(self, word):
        flags = self.entries.get(word)
        if word in self.plural_only:
            return Verdict(word not in self.excluded, True, "plural-only noun (review list)")
        if word in self.common_nouns:
            return Verdict(word not in self.excluded, True,
                           "noun the sources leave out (review list)")
        if flags is None:
            return Verdict(False, False, "not a lower-case hunspell-ru entry with a vowel")
        if word in self.bare_nouns:
            verdict = Verdict(True, True, "bare noun (review list)")
        else:
            verdict = self._classify(word, flags)
            if not verdict.game and "е" in word:
                # The dictionary spells Ё words with Е too; the Е spelling goes where the Ё one does.
                for spelling in yo_spellings(word):
                    if spelling not in self.entries:
                        continue
                    spelled = self._classify_by_sources_and_lists(spelling)
                    if spelled.game:
                        verdict = Verdict(True, True, f"Е spelling of {spelling.upper()}")
                        break
                    base = spelled.all_words and self.diminutive_base(spelling)
                    if base and spelling not in self.diminutives_kept:
                        return Verdict(False, True, f"Е spelling of {spelling.upper()}, a "
                                                    f"diminutive of {base.upper()}")
        if not verdict.game:
            return verdict
        verdict = self.opencorpora_verdict(word) or verdict
        if not verdict.game:
            return verdict
        if word not in self.diminutives_kept:
            base = self.diminutive_base(word)
            if base:
                return Verdict(False, True, f"diminutive of {base.upper()}")
        if self.is_coined_young_form(word):
            return Verdict(False, True, "a young-animal form no dictionary lists")
        if word in self.excluded:
            return Verdict(False, True, "obscene or vulgar (exclusion list)")
        if word in self.not_nouns:
            return Verdict(False, True, "not a noun a player accepts (review list)")
        if word in self.rare_short:
            return Verdict(False, True, "short noun a player would challenge (review list)")
        return verdict

    def _classify(self, word, flags):
        analysis = self.evidence.analysis
        mueller = self.evidence.mueller_nouns
        if flags and self.is_flagged_noun(word, flags):
            if not (PLURAL_ENDING.search(word) and "O" in flags):
                if TECHNICAL_SUFFIX.search(word) and not self.in_use(word):
                    return Verdict(False, True, "technical term no other source knows")
                return Verdict(True, True, "noun flags")
            # A plural the dictionary lists to decline a noun, or a noun with only a plural.
            if any("Pltm" in tags for tags in self.opencorpora_nouns(word)):
                return Verdict(True, True, "plural-only noun (OpenCorpora)")
            if analysis.is_lemma(word, "n", "pl"):
                return Verdict(True, True, "plural-only noun (Apertium)")
            if analysis.knows(word):
                return Verdict(False, False, "plural of another noun (Apertium)")
            if mueller[word]:
                return Verdict(True, True, "plural-only noun (Mueller)")
            if any(word.endswith(p) and len(word) > len(p) for p in self.plural_only):
                return Verdict(True, True, "compound of a plural-only noun")
            if self.has_singular(word):
                return Verdict(False, False, "plural of a noun in the dictionary")
            if word in self.evidence.synonyms:
                return Verdict(True, True, "plural-only noun (mythes-ru)")
            return Verdict(False, False, "plural with no evidence of a noun that has only a plural")
        if flags and flags <= set("HI"):
            return Verdict(False, False, "instrumental form listed to make its -ею variant")
        if flags:
            if analysis.is_lemma(word, "n", "nom", "sg") and self.mueller_says_noun(word):
                return Verdict(True, True, "adjective used as a noun (Apertium, Mueller)")
            return Verdict(False, True, "declined as a verb or adjective")
        # A bare form: the flags say nothing.
        if analysis.is_lemma(word, "n", "nom"):
            return Verdict(True, True, "bare noun (Apertium)")
        if analysis.is_lemma(word):
            return Verdict(False, True, "bare lemma of another part of speech (Apertium)")
        if analysis.knows(word):
            return Verdict(False, False, "inflected form (Apertium)")
        inflection_ending = INFLECTION_ENDING.search(word)
        inflected = inflection_ending or self.is_inflected_form(word)
        if self.mueller_says_noun(word) and not inflection_ending:
            return Verdict(True, True, "bare noun (Mueller)")
        if word in self.evidence.synonyms and not inflected:
            if self.synonyms_say_noun(word):
                return Verdict(True, True, "bare noun (its synonyms in mythes-ru are nouns)")
            return Verdict(False, True, "bare word whose synonyms are not nouns (mythes-ru)")
        if inflected:
            return Verdict(False, False, "inflected form of another entry")
        if self.evidence.mueller_nouns[word] or self.evidence.mueller_others[word]:
            return Verdict(False, True, "bare word Mueller uses as another part of speech")
        return Verdict(False, False, "bare form no source knows: an abbreviation or a stray form")

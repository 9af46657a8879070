"""Reads a hunspell dictionary: its entries with their affix flags, and every form the flags make."""
import collections
import re


def read_entries(dic_path):
    """Maps each entry of the .dic file to the set of its flags (empty for a bare form)."""
    entries = collections.defaultdict(set)
    with open(dic_path, encoding="utf-8") as dic:
        next(dic)  # the entry count
        for line in dic:
            word, _, flags = line.rstrip("\n").partition("/")
            entries[word] |= set(flags)
    return entries


def read_suffix_rules(aff_path):
    """Maps each suffix flag to its rules as (strip, add, condition) with the condition a regex."""
    rules = collections.defaultdict(list)
    with open(aff_path, encoding="utf-8") as aff:
        for line in aff:
            fields = line.split()
            if len(fields) >= 5 and fields[0] == "SFX":
                flag, strip, add, condition = fields[1], fields[2], fields[3], fields[4]
                strip = "" if strip == "0" else strip
                add = "" if add == "0" else add
                rules[flag].append((strip, add, re.compile("(?:" + condition + ")$")))
    return rules


class Expander:
    """Applies suffix rules to entries; rules are looked up by the entry's ending, which repeats."""

    def __init__(self, rules):
        self._rules = rules
        self._cache = {}

    def suffixes(self, word, flag):
        key = (flag, word[-6:])
        found = self._cache.get(key)
        if found is None:
            found = [(strip, add) for strip, add, condition in self._rules.get(flag, ())
                     if word.endswith(strip) and condition.search(word)]
            self._cache[key] = found
        return found

    def forms(self, word, flags):
        """The entry and every form its flags make of it."""
        made = {word}
        for flag in flags:
            for strip, add in self.suffixes(word, flag):
                made.add(word[:len(word) - len(strip)] + add)
        return made

    def endings(self, word, flags):
        """The endings the flags add: what tells a noun's paradigm from a verb's."""
        return {add for flag in flags for _, add in self.suffixes(word, flag)}

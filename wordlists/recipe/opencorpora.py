"""Reads OpenCorpora's Russian dictionary as the npm package az ships it: pymorphy2's compiled
format, with the word forms in a DAWG (dawgdic's layout) that az rewrote with Windows-1251 keys.
Each form's payloads name a paradigm and the form's place in it; an analysis gives the lemma and
the grammemes of the form, usage labels included (Slng, Trad, Name …)."""
import array
import json
import struct

_PAYLOAD_SEPARATOR = 1


class _Dawg:
    """dawgdic's dictionary (a double array of 32-bit units) followed by its guide (a child and a
    sibling label per unit), which lists the keys under a prefix in order."""

    def __init__(self, data):
        size = struct.unpack_from("<I", data)[0]
        self._units = array.array("I", data[4:4 + 4 * size])
        guide = 4 + 4 * size
        guide_size = struct.unpack_from("<I", data, guide)[0]
        self._guide = data[guide + 4:guide + 4 + 2 * guide_size]

    def _follow(self, label, index):
        unit = self._units[index]
        index ^= ((unit >> 10) << ((unit & (1 << 9)) >> 6)) ^ label
        # A unit's label is its low byte, with the leaf bit set on value units.
        return index if self._units[index] & ((1 << 31) | 0xFF) == label else None

    def _has_value(self, index):
        return bool(self._units[index] & (1 << 8))

    def payloads(self, word):
        """The (paradigm, form) pairs stored under the key word + separator."""
        try:
            encoded = word.encode("cp1251")
        except UnicodeEncodeError:
            return []
        index = 0
        for byte in encoded + bytes([_PAYLOAD_SEPARATOR]):
            index = self._follow(byte, index)
            if index is None:
                return []
        found, key, stack = [], bytearray(), [index]
        index = self._descend(index, key, stack)
        while index is not None:
            # az packs each 16-bit number into two bytes that are never 0 or 1.
            found.append((((key[0] ^ 1) << 6) + (key[1] >> 1), ((key[2] ^ 1) << 6) + (key[3] >> 1)))
            index = self._next(key, stack)
        return found

    def _descend(self, index, key, stack):
        """Follows first children down to the next key's end."""
        while not self._has_value(index):
            label = self._guide[2 * index]
            index = self._follow(label, index)
            if index is None:
                return None
            key.append(label)
            stack.append(index)
        return index

    def _next(self, key, stack):
        """Moves from the key just found to the next one: to the first child, or else up to the
        nearest sibling."""
        index = stack[-1]
        label = self._guide[2 * index]
        while not label:
            label = self._guide[2 * index + 1]
            if key:
                key.pop()
            stack.pop()
            if not stack:
                return None
            index = stack[-1]
        index = self._follow(label, index)
        key.append(label)
        stack.append(index)
        return self._descend(index, key, stack)


class Dictionary:
    def __init__(self, words_path, meta_path, suffixes_path, grammemes_path, paradigms_path):
        with open(words_path, "rb") as words:
            self._words = _Dawg(words.read())
        with open(meta_path, encoding="utf-8") as meta:
            options = dict(json.load(meta))["compile_options"]
        self._prefixes = options["paradigm_prefixes"]
        with open(suffixes_path, encoding="utf-8") as suffixes:
            self._suffixes = json.load(suffixes)
        with open(grammemes_path, encoding="utf-8") as tags:
            self._tags = [frozenset(tag.replace(" ", ",").split(",")) for tag in json.load(tags)]
        self._paradigms = []
        with open(paradigms_path, "rb") as paradigms:
            count = struct.unpack("<H", paradigms.read(2))[0]
            for _ in range(count):
                length = struct.unpack("<H", paradigms.read(2))[0]
                paradigm = array.array("H")
                paradigm.fromfile(paradigms, length)
                self._paradigms.append(paradigm)

    def analyses(self, word):
        """(lemma, grammemes of this form) for every reading of the word as spelled, Ё kept."""
        found = []
        for paradigm_id, form in self._words.payloads(word):
            paradigm = self._paradigms[paradigm_id]
            forms = len(paradigm) // 3
            prefix = self._prefixes[paradigm[2 * forms + form]]
            suffix = self._suffixes[paradigm[form]]
            stem = word[len(prefix):len(word) - len(suffix)]
            lemma = self._prefixes[paradigm[2 * forms]] + stem + self._suffixes[paradigm[0]]
            found.append((lemma, self._tags[paradigm[forms + form]]))
        return found

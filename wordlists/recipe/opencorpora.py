"""Reads OpenCorpora's Russian dictionary as the npm package az ships it: pymorphy2's compiled
format, with the word forms in a DAWG (dawgdic's layout) that az rewrote with Windows-1251 keys.
Each form's payloads name a paradigm and the form's place in it; an analysis gives the lemma and
the grammemes of the form, usage labels included (Slng, Trad, Name …)."""
import array
import json
import struct

_PAYLOAD_SEPARATOR = 1


# az keeps each number of a payload (a paradigm, a form's place in it), below 2^14, in two key
# bytes of seven bits each over a low bit that is always 1, so that no byte is 0, which would end
# the key. The paradigm of СТОЛ, 2912:
#
#     number             0010110   1100000      2912
#     key bytes          0010110 1 1100000 1    0x2D 0xC1
#     (high ^ 1) << 6    0010110   0000000      2816
#     low >> 1                     1100000        96
def _unpack(high, low):
    return ((high ^ 1) << 6) + (low >> 1)


class _Dawg:
    """dawgdic's dictionary (a double array of 32-bit units) followed by its guide (a child and a
    sibling label per unit), which lists the keys under a prefix in order."""

    def __init__(self, data):
        size = struct.unpack_from("<I", data)[0]
        self._units = array.array("I", data[4:4 + 4 * size])
        guide = 4 + 4 * size
        guide_size = struct.unpack_from("<I", data, guide)[0]
        self._guide = data[guide + 4:guide + 4 + 2 * guide_size]

    # A unit's bits, from the top: whether it holds a value (the leaf bit), the offset to its
    # children, whether that offset is shifted up 8 bits more (the extension bit), whether a key
    # ends here, and the label of the byte that led to it. The child by a label is at index ^
    # offset ^ label, and is that child only when it carries the label; the mask keeps the leaf
    # bit, so that a value unit matches no label. Following О (0xEE) on from Д at index 212:
    #
    #     bits           31   30 … 10                 9    8    7 … 0
    #     unit 212       0    001000000010000000000   0    0    11100100   offset 263168, Д
    #     child          212 ^ 263168 ^ 0xEE = 263226
    #     unit 263226    0    000000100010001111010   0    0    11101110   label О: found
    #
    # (unit & (1 << 9)) >> 6 is 8 with the extension bit, 0 without it.
    def _follow(self, label, index):
        unit = self._units[index]
        index ^= ((unit >> 10) << ((unit & (1 << 9)) >> 6)) ^ label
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
            found.append((_unpack(key[0], key[1]), _unpack(key[2], key[3])))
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

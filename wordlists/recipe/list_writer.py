"""Orders the lists and writes them as the program reads them: Windows-1251 capitals, CR LF."""

RUSSIAN_ALPHABET = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
_RANK = {letter: rank for rank, letter in enumerate(RUSSIAN_ALPHABET)}


def alphabetical_key(word):
    """Russian alphabetical order (Ё right after Е), then Latin letters by code."""
    return [_RANK.get(letter, 100 + ord(letter)) for letter in word]


def longest_first_key(word):
    return (-len(word), alphabetical_key(word))


def write_list(path, words, key):
    """Writes the words in capitals, each followed by CR LF, in the order the key gives."""
    capitals = sorted({word.upper() for word in words}, key=key)
    with open(path, "wb") as out:
        out.write("".join(word + "\r\n" for word in capitals).encode("cp1251"))

"""Orders the lists and writes them as the program reads them: Windows-1251 capitals, CR LF; reads
them back."""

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


def read_list(path):
    """The words of a list write_list wrote, in its order. Raises ValueError where the last line
    lacks its CR LF."""
    with open(path, "rb") as listing:
        data = listing.read()
    if not data.endswith(b"\r\n"):
        raise ValueError(f"{path}: the last line does not end in CR LF")
    return data[:-2].decode("cp1251").split("\r\n")

"""Reads the word list of Tesseract's Russian model: some 290,000 word forms seen in web text,
which tells a word in use from one met only in reference books."""
import os
import subprocess
import tempfile


def read_words(model):
    """The model's words in small letters, Ё kept."""
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, "rus.")
        subprocess.run(["combine_tessdata", "-u", model, prefix], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        listing = os.path.join(folder, "words.txt")
        subprocess.run(["dawg2wordlist", prefix + "lstm-unicharset", prefix + "lstm-word-dawg",
                        listing], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(listing, encoding="utf-8") as words:
            return {line.strip().lower() for line in words}

"""The recipe that builds the game and all-words lists from Debian's dictionary packages."""

// Shows an error that escaped a handler the way the program always does: a modal message box.
#pragma once

#include <QString>
#include <exception>

// The program file's name without its folder and without everything from its first "." on,
// every letter after the first in lower case: "/opt/WordFinder.bin" gives "Wordfinder".
QString ApplicationTitle(const QString& executablePath);

// The message with a full stop added when it is not empty and its last character's code is
// above the full stop's.
QString ErrorText(const QString& message);

// An error icon, the text, one OK button, and ApplicationTitle of this executable as title.
void ShowException(const QString& message);

// Shows an exception: its message if it is a std::exception, else an empty one.
void ShowException(const std::exception_ptr& error);

// The window's strings to and from the search's Windows-1251 text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// A character Windows-1251 cannot hold becomes '?'.
std::string QStringToWindows1251(const QString& text);
QString Windows1251ToQString(std::string_view text);

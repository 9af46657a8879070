// QString to and from Windows-1251 through the search's converter, which wordfind's searches of
// Windows-1251 lists use too: a typed character the code page lacks is the same '?' in both.
#include "ui/qt_text.h"

#include <QList>

#include "search/windows1251.h"

std::string QStringToWindows1251(const QString& text) {
    const auto codePoints = text.toUcs4();
    return ToWindows1251(std::u32string(codePoints.begin(), codePoints.end()));
}

QString Windows1251ToQString(std::string_view text) {
    const std::u32string codePoints = FromWindows1251(text);
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

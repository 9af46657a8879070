// The window's tests on Linux.
#include <QFont>
#include <QFontInfo>

#include "tests/ui/platform_window.h"

// Whatever fontconfig gives for "Sans Serif": the program leaves the choice to it.
QString ExpectedFormFace() { return QFontInfo(QFont("Sans Serif")).family(); }

// The list opens, and the reader finds it changed while it was read.
QString HeldListError(const QString& listName) {
    return QString("Cannot read file %1.").arg(listName);
}

bool CanLackADisplay() { return true; }

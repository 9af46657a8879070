// The window's tests on Windows.
#include "tests/ui/platform_window.h"

// The face the form was designed in.
QString ExpectedFormFace() { return "MS Sans Serif"; }

// The reader opens a list sharing it for reading only, which a writer's handle forbids.
QString HeldListError(const QString& listName) {
    return QString("Cannot open file %1.").arg(listName);
}

// Windows always has a display.
bool CanLackADisplay() { return false; }

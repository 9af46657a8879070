// What the window's tests expect that differs by platform (platform_window_*.cpp).
#pragma once

#include <QString>

// The face the form's controls get.
QString ExpectedFormFace();

// The error box's text for a list another program holds open while writing it.
QString HeldListError(const QString& listName);

// Whether the window's program can be started where there is no display to open.
bool CanLackADisplay();

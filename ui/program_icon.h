// The icon the window and its taskbar or dock entry show.
#pragma once

#include <QIcon>

// Linux: the desktop theme's wordfinder icon, else the drawings built into the program.
// Windows: the .exe's own icon, so that the window, its taskbar button and Explorer agree.
QIcon ProgramIcon();

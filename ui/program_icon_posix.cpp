// The program's icon on Linux: the theme's, as the launcher shows it, else the built-in SVGs.
#include "ui/program_icon.h"

QIcon ProgramIcon() {
    Q_INIT_RESOURCE(icons);  // the resource lives in a static library
    QIcon builtIn;
    // A plainer drawing for 16 pixels, where the big one's letters blur.
    builtIn.addFile(":/icons/wordfinder-16.svg", QSize(16, 16));
    builtIn.addFile(":/icons/wordfinder.svg");
    return QIcon::fromTheme("wordfinder", builtIn);
}

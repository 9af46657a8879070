// On Linux, whatever fontconfig gives for "Sans Serif": the program leaves the choice to it.
#include <QFont>
#include <QFontInfo>

#include "tests/ui/form_face.h"

QString ExpectedFormFace() { return QFontInfo(QFont("Sans Serif")).family(); }

// The form's font on Windows: the face it was designed in.
#include <QFont>

#include "ui/form_font.h"

void MapFormFontFace() { QFont::insertSubstitution("Sans Serif", "MS Sans Serif"); }

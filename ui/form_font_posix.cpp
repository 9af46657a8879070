// The form's font on Linux: fontconfig resolves "Sans Serif" itself.
#include "ui/form_font.h"

void MapFormFontFace() {}

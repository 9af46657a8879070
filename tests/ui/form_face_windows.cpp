// On Windows, the face the form was designed in.
#include "tests/ui/form_face.h"

QString ExpectedFormFace() { return "MS Sans Serif"; }

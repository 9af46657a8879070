// The face the form's controls should get on this platform (form_face_*.cpp).
#pragma once

#include <QString>

QString ExpectedFormFace();

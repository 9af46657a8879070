// The face the form's font stands for on this platform.
#pragma once

// The form names "Sans Serif" at 8 points. On Linux that is fontconfig's own sans-serif face,
// left as it is. Windows knows no face of that name, and its font mapper would pick any, a serif
// one among them; there it stands for MS Sans Serif, the face the form was designed in, which
// Windows draws at 8 points from its bitmap font in the code page of the system, Cyrillic on a
// Russian Windows. Called before the form is made.
void MapFormFontFace();

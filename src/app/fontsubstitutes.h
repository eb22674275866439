#pragma once

namespace fonts {

// Maps the font names the program uses ("新宋体", "宋体", "Arial", ...) to installed
// families, before any window is created; a second call does nothing.
void installSubstitutes();

} // namespace fonts

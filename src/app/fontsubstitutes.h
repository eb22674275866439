#pragma once

namespace fonts {

// Maps the font names the program uses ("新宋体", "宋体", "Arial", ...) to installed
// families, once, before any window is created.
void installSubstitutes();

} // namespace fonts

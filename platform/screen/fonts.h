// TrueType fonts for the text screen, by handle. The routine loads and
// selects; the window renders glyphs from the bytes kept here.
#pragma once

#include <string_view>

namespace platform {

// A handle from 32 upward, or -1 when the font cannot be loaded. Error 5 for
// a height of 0 or less or a bad style word. The file is looked for under the
// name given, then under "C:/Windows/Fonts/" + name.
int load_font(std::string_view file, int pixel_height, std::string_view options);

// Makes the font the screen font. Error 258 for an unknown handle (the screen
// keeps its font), error 5 for a font loaded without MONOSPACE.
void select_font(int handle);

}  // namespace platform

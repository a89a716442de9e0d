// TrueType fonts for the text screen, by handle. The routine loads and
// selects; the window renders glyphs from the bytes kept here.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

struct LoadedFont {
  int handle = 0;
  std::vector<unsigned char> file_bytes;  // the whole font file
  int pixel_height = 0;
  int cell_width = 0;  // the advance of "W" at pixel_height
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool dont_blend = false;
  bool monospace = false;
  bool unicode = false;
};

// A handle from 32 upward, or -1 when the font cannot be loaded. Error 5 for
// a height of 0 or less or a bad style word. The file is looked for under the
// name given, then under "C:/Windows/Fonts/" + name.
int load_font(std::string_view file, int pixel_height, std::string_view options);

// Makes the font the screen font. Error 258 for an unknown handle (the screen
// keeps its font), error 5 for a font loaded without MONOSPACE.
void select_font(int handle);

// The loaded font of a handle; nullptr for the built-in font
// (kBuiltInFontHandle) and for handles never given out. A font once loaded
// stays for the rest of the process, so the pointer stays valid.
const LoadedFont* find_font(int handle);

// Forgets every loaded font (for tests that run the routine more than once).
void reset_fonts();

}  // namespace platform

// A loaded font as the window draws the screen's cells with it.
#pragma once

#include <vector>

namespace platform {

struct ScreenFont {
  std::vector<unsigned char> file_bytes;  // the whole font file
  int pixel_height = 0;
  int cell_width = 0;  // the advance of "W" at pixel_height
};

// The font of a handle that the screen names; nullptr for the built-in font
// (kBuiltInFontHandle) and for handles never given out. A font once loaded
// stays for the rest of the process, so the pointer stays valid.
const ScreenFont* find_screen_font(int handle);

}  // namespace platform

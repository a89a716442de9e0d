// The whole of the platform that the window sees. The rest knows nothing of
// drawing; the window knows nothing of the routine's operations. From the
// routine's side come the screen as it stands and its generation, the fonts'
// bytes, the dialogs and whether the routine waits for a key; from the
// window go keys and the requests to end and to pause.
#pragma once

#include <vector>

#include "platform/run/exit_codes.h"          // the window ends the process when the display is lost
#include "platform/run/host.h"                // the dialogs: the window is their host
#include "platform/screen/font_face.h"        // opens a font's bytes with FreeType
#include "platform/screen/screen_snapshot.h"  // the cells, the palette, the font handle, the generation

namespace platform {

// A loaded font as the screen's cells are drawn with it.
struct ScreenFont {
  std::vector<unsigned char> file_bytes;  // the whole font file
  int pixel_height = 0;
  int cell_width = 0;  // the advance of "W" at pixel_height
};

// The font of a handle that the screen names; nullptr for the built-in font
// (kBuiltInFontHandle) and for handles never given out. A font once loaded
// stays for the rest of the process, so the pointer stays valid.
const ScreenFont* find_screen_font(int handle);

// Keys typed, for the routine to take in order: one that gives a byte, and
// one that gives none (an arrow, a function key), which ends a wait for any
// key and types nothing.
void push_key(unsigned char byte);
void push_special_key();

// Closing the window or Alt+F4; the Pause key or Ctrl+Num Lock.
void request_end();
void request_pause();

// True while the routine waits for a key: until one comes it prints nothing
// more, so the window may draw what it has printed at once.
bool waiting_for_key();

}  // namespace platform

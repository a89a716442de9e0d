// What the screen's own files call of one another, and what the platform's
// reset and the tests reach for; not for the routine.
#pragma once

#include <functional>

#include "platform/screen/screen_font.h"
#include "platform/screen/screen_snapshot.h"

namespace platform {

// For the line editor: takes back the character before the cursor. The
// cursor steps back one cell (to column 80 of the row above from column 1,
// within the scrolling area) and that cell becomes a blank in the current
// colours.
void erase_back();

// For the font selection: the font the cells are drawn with; the grid stays
// 80 x 25.
void set_screen_font(int handle, int cell_width, int cell_height);

// For tests: called after every change with the screen as it now is, on the
// changing thread and under the screen's lock (so it must not call back into
// the screen); for recorders that must not miss a state. Empty to stop.
void watch_screen(std::function<void(const ScreenSnapshot&)> watcher);

// A loaded font: what the cells are drawn with, and the style words it was
// loaded with.
struct LoadedFont : ScreenFont {
  int handle = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool dont_blend = false;
  bool monospace = false;
  bool unicode = false;
};

// The loaded font of a handle, as find_screen_font.
const LoadedFont* find_font(int handle);

// Forgets every loaded font, for the platform's reset.
void reset_fonts();

// Back to the start-up screen, which a new process begins with: grey on
// black, the built-in 8 x 16 font, cursor at row 1, column 1, rows 1 to 24
// scrolling. For the platform's reset.
void reset_text_screen();

}  // namespace platform

// The text screen: 80 x 25 cells of one code page 437 byte and a colour pair,
// a 16-entry palette, a cursor and a scrolling area. It knows nothing of
// drawing: the window takes a snapshot whenever the generation has moved.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

// The start-up font: 8 x 16 cells, drawn by the window from its own bitmaps.
// Loaded fonts get handles from 32 upward.
constexpr int kBuiltInFontHandle = 16;

struct Cell {
  uint8_t character = ' ';
  uint8_t foreground = 7;  // 0..31; the palette entry is foreground & 15
  uint8_t background = 0;  // palette index
};

struct ScreenSnapshot {
  std::array<Cell, kScreenColumns * kScreenRows> cells;  // row-major, row 1 first
  std::array<uint32_t, 16> palette;                       // 0xAARRGGBB
  int cursor_row = 1;                                     // 1-based
  int cursor_column = 1;                                  // 1-based
  int font_handle = kBuiltInFontHandle;                   // the font cells are drawn with
  int cell_width = 8;                                     // pixels
  int cell_height = 16;                                   // pixels
  uint64_t generation = 0;
};

// The start-up screen: grey on black, the built-in 8 x 16 font, cursor at
// row 1, column 1, rows 1 to 24 scrolling.
void reset_text_screen();

// Thread-safe reads for the window.
ScreenSnapshot snapshot_screen();
uint64_t screen_generation();

// Called after every change with the screen as it now is, on the changing
// thread and under the screen's lock (so it must not call back into the
// screen); for recorders that must not miss a state. Empty to stop.
void watch_screen(std::function<void(const ScreenSnapshot&)> watcher);

// --- operations the routine calls -------------------------------------------

// 0xFF000000 + r*65536 + g*256 + b, each component clamped to 0..255.
uint32_t pack_rgb32(int red, int green, int blue);
void set_palette_colour(int entry, uint32_t colour);
void set_text_colours(int foreground, int background);
void clear_screen();

// Starts a new line first when the cursor is not in column 1 and the item
// would pass column 80.
void print_fit_check(std::string_view item);
void print_string(std::string_view text, bool line_end);

// Makes rows first..last the scrolling area, cursor at column 1 of `first`.
void set_view_print(int first_row, int last_row);

// --- for the line editor and the font selection ----------------------------

// Takes back the character before the cursor: the cursor steps back one cell
// (to column 80 of the row above from column 1, within the scrolling area)
// and that cell becomes a blank in the current colours.
void erase_back();

// The font the cells are drawn with; the grid stays 80 x 25.
void set_screen_font(int handle, int cell_width, int cell_height);

}  // namespace platform

// What the text screen shows, as a copy for those who read it: 80 x 25 cells
// of one code page 437 byte and a colour pair, a 16-entry palette, the cursor
// and the font. The screen knows nothing of drawing: the window takes a
// snapshot whenever the generation has moved.
#pragma once

#include <array>
#include <cstdint>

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
  uint64_t generation = 0;                                // moves with every change
};

// Thread-safe reads.
ScreenSnapshot snapshot_screen();
uint64_t screen_generation();

}  // namespace platform

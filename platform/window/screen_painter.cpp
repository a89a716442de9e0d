/*
 * Turns a snapshot into pixels. Each cell becomes a block the size of a glyph, with ink pixels in
 * the palette colour of foreground & 15 and the rest in the background's colour.
 */
#include "platform/window/screen_painter.h"

namespace platform {

void paint_screen(const ScreenSnapshot& screen, const GlyphSet& glyphs, Frame& frame) {
  // The frame is resized only when its size differs; every pixel is then overwritten, so the black
  // that resize fills never shows.
  if (frame.width != kScreenColumns * glyphs.width() || frame.height != kScreenRows * glyphs.height())
    frame.resize(kScreenColumns * glyphs.width(), kScreenRows * glyphs.height());
  for (int row = 0; row < kScreenRows; ++row) paint_screen_row(screen, glyphs, row, frame);
}

// The row is 0-based and the frame must already be 80 x 25 cells, since nothing is checked. With 8
// x 16 glyphs, row 2 covers pixel rows 32 to 47.
void paint_screen_row(const ScreenSnapshot& screen, const GlyphSet& glyphs, int row, Frame& frame) {
  const int cw = glyphs.width();
  const int ch = glyphs.height();
  for (int column = 0; column < kScreenColumns; ++column) {
    const Cell& cell = screen.cells[static_cast<size_t>(row) * kScreenColumns + column];
    const uint32_t ink = screen.palette[cell.foreground & 15];
    const uint32_t paper = screen.palette[cell.background & 15];
    for (int y = 0; y < ch; ++y) {
      uint32_t* out = &frame.at(column * cw, row * ch + y);
      for (int x = 0; x < cw; ++x) out[x] = glyphs.ink(cell.character, x, y) ? ink : paper;
    }
  }
}

}  // namespace platform

// Paints the text screen into a frame of 80 x 25 cells of the glyphs' size.
#pragma once

#include "platform/window/frame.h"
#include "platform/window/glyph_set.h"
#include "platform/window_seam.h"

namespace platform {

// Every cell in its palette colours: ink in the text colour, the rest in the
// background colour. The frame is resized to the grid.
void paint_screen(const ScreenSnapshot& screen, const GlyphSet& glyphs, Frame& frame);

// One row of cells (0 at the top) into a frame already of the grid's size.
void paint_screen_row(const ScreenSnapshot& screen, const GlyphSet& glyphs, int row, Frame& frame);

}  // namespace platform

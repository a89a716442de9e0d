/*
 * Keeps the frame in step with the screen: update marks each row of cells that differs from the
 * snapshot drawn last (all rows when there is none yet, or the glyph set or palette changed), and
 * the rows under the old and the new dialog box. It repaints only those rows, joins them into
 * bands of pixel rows and paints the box over them. It then keeps the snapshot, glyph set and
 * dialog for the next comparison.
 */
#include "platform/window/shown_picture.h"

#include <algorithm>
#include <array>

#include "platform/window/screen_painter.h"

namespace platform {
namespace {

using RowMask = std::array<bool, kScreenRows>;

// A row matches when every cell has the same character, foreground and background; row r starts at
// cell r * kScreenColumns.
bool same_row(const ScreenSnapshot& a, const ScreenSnapshot& b, int row) {
  const auto first = a.cells.begin() + static_cast<ptrdiff_t>(row) * kScreenColumns;
  return std::equal(first, first + kScreenColumns, b.cells.begin() + static_cast<ptrdiff_t>(row) * kScreenColumns,
                    [](const Cell& x, const Cell& y) {
                      return x.character == y.character && x.foreground == y.foreground &&
                             x.background == y.background;
                    });
}

// The rows of cells a dialog's box covers, some of them only in part.
void mark_dialog_rows(const Dialog& dialog, const Frame& frame, int cell_height, RowMask& rows) {
  const Rect box = layout_dialog(dialog, frame.width, frame.height).box;
  // Pixel rows to rows of cells, clamped to the screen: with cells 22 high, a box from y 30, 50
  // high, covers pixels 30..79, rows 1 to 3.
  const int top = std::max(0, box.y / cell_height);
  const int bottom = std::min(kScreenRows - 1, (box.y + box.height - 1) / cell_height);
  for (int row = top; row <= bottom; ++row) rows[row] = true;
}

std::vector<RowBand> bands_of(const RowMask& rows, int cell_height) {
  std::vector<RowBand> bands;
  for (int row = 0; row < kScreenRows; ++row) {
    if (!rows[row]) continue;
    // Touching rows join one band: at height 22, row 2 gives {44, 22}, and row 3 then grows it to
    // {44, 44}; a gap starts a new band.
    if (!bands.empty() && bands.back().first + bands.back().count == row * cell_height)
      bands.back().count += cell_height;
    else
      bands.push_back({row * cell_height, cell_height});
  }
  return bands;
}

}  // namespace

std::vector<RowBand> ShownPicture::update(const ScreenSnapshot& screen, const GlyphSet& glyphs,
                                          const std::optional<Dialog>& dialog) {
  const bool whole = !drawn_ || glyphs_ != &glyphs || drawn_->palette != screen.palette;
  RowMask rows{};
  for (int row = 0; row < kScreenRows; ++row) rows[row] = whole || !same_row(*drawn_, screen, row);
  // Resized before any box is laid out, since the layout takes the frame's size.
  if (whole) frame_.resize(kScreenColumns * glyphs.width(), kScreenRows * glyphs.height());
  if (dialog != dialog_) {
    // Where the old box was, the screen shows again.
    if (dialog_) mark_dialog_rows(*dialog_, frame_, glyphs.height(), rows);
    if (dialog) mark_dialog_rows(*dialog, frame_, glyphs.height(), rows);
  }

  for (int row = 0; row < kScreenRows; ++row)
    if (rows[row]) paint_screen_row(screen, glyphs, row, frame_);
  const std::vector<RowBand> bands = bands_of(rows, glyphs.height());
  // The box is painted whole over whatever rows were repainted beneath it;
  // it covers the rest of its rows already.
  if (dialog && !bands.empty()) paint_dialog(*dialog, frame_);

  drawn_ = screen;
  glyphs_ = &glyphs;
  dialog_ = dialog;
  return bands;
}

}  // namespace platform

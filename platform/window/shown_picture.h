// The picture the window shows, the text screen with the open dialog in
// front, kept up to date one row of cells at a time: a key typed repaints
// and uploads one row, not the whole window.
#pragma once

#include <optional>
#include <vector>

#include "platform/window/dialog.h"
#include "platform/window/frame.h"
#include "platform/window/glyph_set.h"
#include "platform/window_seam.h"

namespace platform {

// Pixel rows first .. first + count - 1 of the frame.
struct RowBand {
  int first = 0;
  int count = 0;
  bool operator==(const RowBand&) const = default;
};

class ShownPicture {
 public:
  // Brings the picture to this screen with this dialog (if any) in front.
  // Returns the bands of pixel rows repainted, top first, each band whole
  // rows of cells; the whole frame when it is new or its cell size, glyphs
  // or palette changed. The glyphs must outlive the picture.
  std::vector<RowBand> update(const ScreenSnapshot& screen, const GlyphSet& glyphs,
                              const std::optional<Dialog>& dialog);

  const Frame& frame() const { return frame_; }

 private:
  Frame frame_;
  std::optional<ScreenSnapshot> drawn_;
  const GlyphSet* glyphs_ = nullptr;
  std::optional<Dialog> dialog_;
};

}  // namespace platform

// The ink of all 256 code page 437 bytes at one cell size: which pixels of a
// cell are drawn in the text colour. Built once per font on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window_seam.h"

namespace platform {

class GlyphSet {
 public:
  // The built-in 8 x 16 font.
  static GlyphSet builtin();
  // One-bit FreeType renderings of a loaded font, clipped to its cells. An
  // empty set when FreeType cannot open the font's bytes.
  static GlyphSet from_font(const ScreenFont& font);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return ink_.empty(); }
  bool ink(uint8_t byte, int x, int y) const {
    return ink_[(static_cast<size_t>(byte) * height_ + y) * width_ + x] != 0;
  }

 private:
  GlyphSet(int width, int height)
      : width_(width), height_(height), ink_(static_cast<size_t>(256) * width * height) {}
  void set_ink(uint8_t byte, int x, int y) { ink_[(static_cast<size_t>(byte) * height_ + y) * width_ + x] = 1; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> ink_;
};

}  // namespace platform

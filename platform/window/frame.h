// The picture the window shows: 0xAARRGGBB pixels, top row first. Painted on
// the main thread, handed to OpenGL as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  void resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, 0xFF000000u);
  }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace platform

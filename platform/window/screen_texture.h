// The shown picture as one OpenGL texture, drawn as one quad pixel for
// pixel. Only the bands that changed are uploaded: under a software
// rasteriser a whole 1040 x 550 frame through glDrawPixels costs several
// milliseconds, a row of cells a small fraction of one.
#pragma once

#include <vector>

#include "platform/window/frame.h"
#include "platform/window/shown_picture.h"

namespace platform {

class ScreenTexture {
 public:
  // The GL context must be current. Textures of any size are used where the
  // GL has them, else the next powers of two with the frame in a corner.
  void create();
  // Uploads the bands of the frame; a frame of a new size first gets a new
  // texture, and is then uploaded whole whatever the bands say.
  void upload(const Frame& frame, const std::vector<RowBand>& bands);
  // The frame at its own size from the window's top-left corner, black
  // around it where the window is larger.
  void draw(int window_width, int window_height) const;

 private:
  unsigned name_ = 0;
  bool any_size_ = false;
  int frame_width_ = 0, frame_height_ = 0;
  int texture_width_ = 0, texture_height_ = 0;
};

}  // namespace platform

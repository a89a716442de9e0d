// The shown picture as one OpenGL texture, drawn pixel for pixel. Only the
// bands that changed are uploaded and drawn: under a software rasteriser a
// whole 1040 x 550 frame costs milliseconds, a row of cells a small fraction
// of one.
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
  // Uploads the bands of the frame, to be drawn next time; a frame of a new
  // size first gets a new texture, and is then uploaded and drawn whole.
  void upload(const Frame& frame, const std::vector<RowBand>& bands);
  // Shows the frame at its own size from the window's top-left corner,
  // black around it where the window is larger. Where the GL can show the
  // back buffer without giving it up (GLX_MESA_copy_sub_buffer), the back
  // buffer keeps the picture and only the bands uploaded since are drawn
  // into it; otherwise all is drawn and the buffers are swapped.
  void draw(int window_width, int window_height);

 private:
  void draw_quad() const;

  unsigned name_ = 0;
  bool any_size_ = false;
  bool keeps_back_buffer_ = false;
  int frame_width_ = 0, frame_height_ = 0;
  int texture_width_ = 0, texture_height_ = 0;
  // What the back buffer lacks.
  std::vector<RowBand> pending_;
  bool whole_pending_ = true;
  int drawn_width_ = 0, drawn_height_ = 0;
};

}  // namespace platform

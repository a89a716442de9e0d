#include "platform/window/screen_texture.h"

#include <GL/glew.h>
#include <GL/glxew.h>

namespace platform {
namespace {

int power_of_two_from(int n) {
  int side = 1;
  while (side < n) side *= 2;
  return side;
}

void upload_rows(const Frame& frame, int first, int count) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, frame.width, count, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                  frame.pixels.data() + static_cast<size_t>(first) * frame.width);
}

// Unsized, the GL may keep the texels in the order they are handed over, and
// Mesa then copies rows rather than converting every pixel (a whole frame
// in a tenth of the time). Fewer than 8 bits a channel would change the
// colours, so then the sized format it is.
void allocate(int width, int height) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
  GLint red = 0, green = 0, blue = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_RED_SIZE, &red);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_GREEN_SIZE, &green);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_BLUE_SIZE, &blue);
  if (red < 8 || green < 8 || blue < 8)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
}

}  // namespace

void ScreenTexture::create() {
  any_size_ = GLEW_VERSION_2_0 || GLEW_ARB_texture_non_power_of_two;
  keeps_back_buffer_ = GLXEW_MESA_copy_sub_buffer;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // Each fragment's centre falls on a texel's centre, and nearest filtering
  // takes that texel as it is.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void ScreenTexture::upload(const Frame& frame, const std::vector<RowBand>& bands) {
  glBindTexture(GL_TEXTURE_2D, name_);
  if (frame.width != frame_width_ || frame.height != frame_height_) {
    frame_width_ = frame.width;
    frame_height_ = frame.height;
    texture_width_ = any_size_ ? frame.width : power_of_two_from(frame.width);
    texture_height_ = any_size_ ? frame.height : power_of_two_from(frame.height);
    allocate(texture_width_, texture_height_);
    upload_rows(frame, 0, frame.height);
    whole_pending_ = true;
    return;
  }
  for (const RowBand& band : bands) upload_rows(frame, band.first, band.count);
  pending_.insert(pending_.end(), bands.begin(), bands.end());
}

void ScreenTexture::draw(int window_width, int window_height) {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable window = glXGetCurrentDrawable();
  const bool resized = window_width != drawn_width_ || window_height != drawn_height_;
  // Mesa's software rasteriser learns a window's new size only at a swap:
  // one swap (showing the picture as it was) before a window of a new size
  // is drawn into.
  if (keeps_back_buffer_ && resized && drawn_width_ > 0) glXSwapBuffers(display, window);
  const bool whole = !keeps_back_buffer_ || resized || whole_pending_;

  glViewport(0, 0, window_width, window_height);
  // One unit a pixel, y downwards from the top edge, as the frame's rows go.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, window_width, window_height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  if (whole) {
    // Clearing is a pass over the whole window of its own: only where the
    // frame leaves some of it uncovered.
    if (window_width > frame_width_ || window_height > frame_height_) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    if (frame_width_ > 0) draw_quad();
  } else {
    // The same quad, cut down to each band: every pixel drawn is the one a
    // whole draw gives.
    glEnable(GL_SCISSOR_TEST);
    for (const RowBand& band : pending_) {
      glScissor(0, window_height - band.first - band.count, frame_width_, band.count);
      draw_quad();
    }
    glDisable(GL_SCISSOR_TEST);
  }
  pending_.clear();
  whole_pending_ = false;
  drawn_width_ = window_width;
  drawn_height_ = window_height;
  if (keeps_back_buffer_) {
    // The whole back buffer to the window: what another window covered a
    // moment ago comes back with it.
    glXCopySubBufferMESA(display, window, 0, 0, window_width, window_height);
  } else {
    glXSwapBuffers(display, window);
  }
}

void ScreenTexture::draw_quad() const {
  const float s = static_cast<float>(frame_width_) / texture_width_;
  const float t = static_cast<float>(frame_height_) / texture_height_;
  const float w = static_cast<float>(frame_width_);
  const float h = static_cast<float>(frame_height_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glEnable(GL_TEXTURE_2D);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0), glVertex2f(0, 0);
  glTexCoord2f(s, 0), glVertex2f(w, 0);
  glTexCoord2f(s, t), glVertex2f(w, h);
  glTexCoord2f(0, t), glVertex2f(0, h);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

}  // namespace platform

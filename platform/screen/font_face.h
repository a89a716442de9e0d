// A FreeType face opened from a font's bytes, with the library it belongs
// to: both are released together on every path, the face first.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <vector>

namespace platform {

class FontFace {
 public:
  // Opens the bytes, which must outlive the face, at the pixel height. The
  // face is empty (false) when FreeType cannot use them.
  FontFace(const std::vector<unsigned char>& bytes, int pixel_height);

  explicit operator bool() const { return face_ != nullptr; }
  FT_Face get() const { return face_.get(); }

  // Renders a Unicode character as a one-bit image into the face's glyph
  // slot; false when the font has no glyph for it or cannot render it.
  bool render_mono(FT_ULong character);
  FT_GlyphSlot slot() const { return face_->glyph; }

 private:
  struct ReleaseLibrary {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  };
  struct ReleaseFace {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };
  // Declared in this order so that the face goes before its library.
  std::unique_ptr<FT_LibraryRec_, ReleaseLibrary> library_;
  std::unique_ptr<FT_FaceRec_, ReleaseFace> face_;
};

// A pixel of a one-bit image.
inline bool bitmap_bit(const FT_Bitmap& bitmap, int x, int y) {
  const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
  return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

// True when a one-bit image has at least one pixel set.
bool has_ink(const FT_Bitmap& bitmap);

}  // namespace platform

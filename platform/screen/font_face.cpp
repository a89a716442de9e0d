/*
 * The constructor stops at the first failing FreeType call, leaving face_ empty; a failed size
 * setting also drops the face.
 */
#include "platform/screen/font_face.h"

namespace platform {

FontFace::FontFace(const std::vector<unsigned char>& bytes, int pixel_height) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return;
  library_.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face)) return;
  face_.reset(face);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_height))) face_.reset();
}

bool FontFace::render_mono(FT_ULong character) {
  const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
  // Index 0 is FreeType's missing glyph, so it counts as no glyph.
  return index != 0 && !FT_Load_Glyph(face_.get(), index, FT_LOAD_TARGET_MONO) &&
         !FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO);
}

bool has_ink(const FT_Bitmap& bitmap) {
  // Only MONO images are read bit by bit; any other pixel mode reports no ink.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x)
      if (bitmap_bit(bitmap, x, y)) return true;
  return false;
}

}  // namespace platform

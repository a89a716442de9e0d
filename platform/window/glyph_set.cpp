/*
 * builtin unpacks the 8 x 16 bitmap rows into ink. from_font renders each byte's Unicode character
 * one-bit with FreeType into cells of cell_width x pixel_height on one shared baseline, clipping
 * pixels that fall outside.
 */
#include "platform/window/glyph_set.h"

#include <algorithm>
#include <cmath>

#include "platform/window/builtin_font.h"
#include "platform/window/cp437.h"
#include "platform/window_seam.h"

namespace platform {
namespace {

// A font's ascent and descent together are often taller than its pixel
// height; sharing the cell between them in the font's own proportion keeps
// capitals and descenders inside the cell.
int baseline_in_cell(FT_Face face, int cell_height) {
  // An ascender of 800 with a descender of -200 puts the baseline of a 20-pixel cell at 20 * 800 /
  // 1000 = 16.
  double ascender = face->ascender;
  double descender = -static_cast<double>(face->descender);
  // Without usable metrics the baseline is the cell's bottom edge.
  if (ascender + descender <= 0) return cell_height;
  return static_cast<int>(std::lround(cell_height * ascender / (ascender + descender)));
}

}  // namespace

GlyphSet GlyphSet::builtin() {
  GlyphSet set(kBuiltInFontWidth, kBuiltInFontHeight);
  for (int byte = 0; byte < 256; ++byte)
    for (int y = 0; y < kBuiltInFontHeight; ++y) {
      uint8_t bits = builtin_font_row(static_cast<uint8_t>(byte), y);
      for (int x = 0; x < kBuiltInFontWidth; ++x)
        if (bits & (0x80 >> x)) set.set_ink(static_cast<uint8_t>(byte), x, y);
    }
  return set;
}

GlyphSet GlyphSet::from_font(const ScreenFont& font) {
  // A 0 x 0 set with no ink, so empty() is true for callers to test.
  GlyphSet none(0, 0);
  none.ink_.clear();
  if (font.cell_width <= 0 || font.pixel_height <= 0) return none;
  FontFace face(font.file_bytes, font.pixel_height);
  if (!face) return none;
  GlyphSet set(font.cell_width, font.pixel_height);
  const int baseline = baseline_in_cell(face.get(), font.pixel_height);
  for (int byte = 0; byte < 256; ++byte) {
    // Spaces, and characters FreeType fails to render, keep a blank cell.
    if (kCp437ToUnicode[byte] == 0x20 || !face.render_mono(kCp437ToUnicode[byte])) continue;  // nothing to draw
    const FT_GlyphSlot slot = face.slot();
    const FT_Bitmap& bitmap = slot->bitmap;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
      // bitmap_top counts rows above the baseline: with baseline 16 and bitmap_top 12 the first
      // bitmap row lands at y 4.
      int y = baseline - slot->bitmap_top + row;
      if (y < 0 || y >= set.height_) continue;
      for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
        int x = slot->bitmap_left + column;
        if (x >= 0 && x < set.width_ && bitmap_bit(bitmap, column, row))
          set.set_ink(static_cast<uint8_t>(byte), x, y);
      }
    }
  }
  return set;
}

}  // namespace platform

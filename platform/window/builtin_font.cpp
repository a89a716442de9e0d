/*
 * Gives one row byte of a byte's glyph from the build-time table; the row is not checked.
 */
#include "platform/window/builtin_font.h"

namespace platform {
namespace {

constexpr uint8_t kGlyphs[256][kBuiltInFontHeight] = {
#include "builtin_font_8x16.inc"
};

}  // namespace

uint8_t builtin_font_row(uint8_t byte, int row) { return kGlyphs[byte][row]; }

}  // namespace platform

// The start-up font: 8 x 16 pixels per cell, one glyph per code page 437
// byte, made at build time from a console font.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kBuiltInFontWidth = 8;
constexpr int kBuiltInFontHeight = 16;

// Row `row` (0 at the top) of the glyph of `byte`; the leftmost pixel is the
// top bit.
uint8_t builtin_font_row(uint8_t byte, int row);

}  // namespace platform

// The text screen's operations, as the routine calls them. Each does nothing
// while an error of the step is pending.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen/screen_snapshot.h"

namespace platform {

// 0xFF000000 + r*65536 + g*256 + b, each component clamped to 0..255.
uint32_t pack_rgb32(int red, int green, int blue);
void set_palette_colour(int entry, uint32_t colour);
void set_text_colours(int foreground, int background);
void clear_screen();

// Starts a new line first when the cursor is not in column 1 and the item
// would pass column 80.
void print_fit_check(std::string_view item);
void print_string(std::string_view text, bool line_end);

// Makes rows first..last the scrolling area, cursor at column 1 of `first`.
void set_view_print(int first_row, int last_row);

}  // namespace platform

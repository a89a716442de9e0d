// The readers of the built-in constant data: one comma-terminated item at a
// time from a read position, which each read moves past the item and its
// comma. Errors: 4 "Out of DATA", 2 "Syntax error", 6 "Overflow".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The next item as a number for a single-precision target: its decimal value,
// first 17 significant digits kept, to the nearest double and then to the
// nearest single. A failed read gives 0; after a syntax error or an overflow
// the position goes back to the start of the item.
float read_data_number(std::string_view text, int64_t& position);

// The next item as a text, without its enclosing quotes and never trimmed.
// A failed read gives an empty text.
std::string read_data_string(std::string_view text, int64_t& position);

}  // namespace platform

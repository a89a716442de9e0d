// Numbers through picture templates: literal characters and numeric fields
// of '#', ',', '.' and a leading '+'.
#pragma once

#include <string>
#include <string_view>

#include "platform/numbers/exact_decimal.h"

namespace platform {

// Appends the template's literals from `position` up to the next numeric
// field, the field filled with `value`, and the literals behind it up to the
// following field or the end; returns the position of the following field, or
// 0 when the template has no further field. Error 5 for a value that is not
// finite or a template without a numeric field, and then nothing appended.
// While an error is pending (an earlier value of the statement failed, or an
// earlier operation of the step) it appends nothing and returns `position`.
int print_single_with_template(std::string_view picture, float value, int position, std::string& out);

// The template work of print_single_with_template for a value already turned
// into its sign and exact digits; error 5 for a template without a field.
int format_with_template(std::string_view picture, const ExactDecimal& value, int position, std::string& out);

}  // namespace platform

// One numeric field of a picture template: an optional leading '+', integer
// positions of '#' and ',' that begin with a '#', and an optional point with
// its run of '#' decimal places; at least one '#' in all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/numbers/exact_decimal.h"

namespace platform {

struct PictureField {
  int length = 0;             // characters of the template it takes
  int integer_positions = 0;  // '#' and ',' before the point
  bool grouped = false;       // a ',' among the integer positions
  int decimal_places = 0;
  bool has_point = false;
  bool leading_plus = false;
};

// The field that begins at `position`, if one does.
std::optional<PictureField> field_at(std::string_view picture, int position);

// Appends the field filled with `rounded`, a value rounded half up to the
// field's places (round_half_up, rounded_decimal): right-aligned, and written
// whole behind a '%' when it is too wide.
void append_field_text(const PictureField& field, const ExactDecimal& rounded, std::string& out);

}  // namespace platform

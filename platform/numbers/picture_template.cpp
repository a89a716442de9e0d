#include "platform/numbers/picture_template.h"

#include <cmath>

#include "platform/numbers/picture_field.h"
#include "platform/run/errors.h"

namespace platform {
namespace {

bool has_field(std::string_view picture) {
  for (int at = 0; at < static_cast<int>(picture.size()); ++at)
    if (field_at(picture, at)) return true;
  return false;
}

}  // namespace

int format_with_template(std::string_view picture, const ExactDecimal& value, int position, std::string& out) {
  if (error_pending()) return position;
  // Checked first, so that a template without a field appends nothing rather
  // than its literals over and over.
  if (!has_field(picture)) {
    raise_error(kIllegalFunctionCall);
    return position;
  }
  const int size = static_cast<int>(picture.size());
  int at = position >= 0 && position < size ? position : 0;

  std::optional<PictureField> field;
  while (!(field = field_at(picture, at))) {
    out += picture[at];
    // Past the end without a field: the template starts again, leading literals included.
    if (++at == size) at = 0;
  }
  append_field_text(*field, value, out);

  for (at += field->length; at < size; ++at) {
    if (field_at(picture, at)) return at;
    out += picture[at];
  }
  return 0;
}

int print_single_with_template(std::string_view picture, float value, int position, std::string& out) {
  // After an error the rest of the statement formats nothing.
  if (error_pending()) return position;
  if (!std::isfinite(value)) {
    raise_error(kIllegalFunctionCall);
    return position;
  }
  return format_with_template(picture, exact_decimal(value), position, out);
}

}  // namespace platform

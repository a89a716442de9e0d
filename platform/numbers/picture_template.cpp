#include "platform/numbers/picture_template.h"

#include <cmath>

#include "platform/run/errors.h"

namespace platform {

PictureTemplate::PictureTemplate(std::string_view picture)
    : text_(picture), field_at_(picture.size()), next_field_(picture.size() + 1) {
  next_field_[size()] = size();
  for (int at = size() - 1; at >= 0; --at) {
    field_at_[at] = field_at(picture, at);
    next_field_[at] = field_at_[at] ? at : next_field_[at + 1];
  }
}

int format_with_template(const PictureTemplate& picture, const ExactDecimal& value, int position, std::string& out) {
  if (error_pending()) return position;
  // Checked first, so that a template without a field appends nothing rather
  // than its literals over and over.
  if (!picture.has_field()) {
    raise_error(kIllegalFunctionCall);
    return position;
  }
  const std::string_view text = picture.text();
  const int size = picture.size();
  const int at = position >= 0 && position < size ? position : 0;
  const int start = picture.field_for(at);
  if (start < at) {
    // Past the end without a field: the template starts again, leading literals included.
    out += text.substr(at);
    out += text.substr(0, start);
  } else {
    out += text.substr(at, start - at);
  }
  const PictureField& field = picture.field(start);
  append_field_text(field, value, out);

  const int behind = start + field.length;
  const int next = picture.next_field(behind);
  out += text.substr(behind, next - behind);
  return next == size ? 0 : next;
}

int format_with_template(std::string_view picture, const ExactDecimal& value, int position, std::string& out) {
  if (error_pending()) return position;
  return format_with_template(PictureTemplate(picture), value, position, out);
}

int print_single_with_template(const PictureTemplate& picture, float value, int position, std::string& out) {
  // After an error the rest of the statement formats nothing.
  if (error_pending()) return position;
  if (!std::isfinite(value)) {
    raise_error(kIllegalFunctionCall);
    return position;
  }
  if (!picture.has_field()) return format_with_template(picture, ExactDecimal{}, position, out);
  // Rounding half up looks at one place behind the field's last: the digits
  // up to there are all it needs.
  const int places = picture.field(picture.field_for(position)).decimal_places + 1;
  return format_with_template(picture, exact_decimal(value, places), position, out);
}

int print_single_with_template(std::string_view picture, float value, int position, std::string& out) {
  if (error_pending()) return position;
  return print_single_with_template(PictureTemplate(picture), value, position, out);
}

}  // namespace platform

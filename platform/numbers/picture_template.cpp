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

namespace {

// The literals of the template from `from` up to `to`; nothing for none, as
// between most fields.
void append_literals(const PictureTemplate& picture, int from, int to, std::string& out) {
  if (to > from) out.append(picture.text().data() + from, to - from);
}

// The literals from `at` up to the field at `start`, the field filled with a
// value already rounded to its places, and the literals behind it up to the
// following field or the end; the position of the following field, or 0.
int append_value(const PictureTemplate& picture, int at, int start, const ExactDecimal& rounded, std::string& out) {
  // Past the end without a field the template starts again, leading literals included.
  if (start < at) {
    append_literals(picture, at, picture.size(), out);
    at = 0;
  }
  append_literals(picture, at, start, out);
  const PictureField& field = picture.field(start);
  append_field_text(field, rounded, out);
  const int behind = start + field.length;
  const int next = picture.next_field(behind);
  append_literals(picture, behind, next, out);
  return next == picture.size() ? 0 : next;
}

// The position a value starts from: one outside the template starts it anew.
int start_of(const PictureTemplate& picture, int position) {
  return position >= 0 && position < picture.size() ? position : 0;
}

}  // namespace

int format_with_template(const PictureTemplate& picture, const ExactDecimal& value, int position, std::string& out) {
  if (error_pending()) return position;
  // Checked first, so that a template without a field appends nothing rather
  // than its literals over and over.
  if (!picture.has_field()) {
    raise_error(kIllegalFunctionCall);
    return position;
  }
  const int at = start_of(picture, position);
  const int start = picture.field_for(at);
  return append_value(picture, at, start, round_half_up(value, picture.field(start).decimal_places), out);
}

int print_single_with_template(const PictureTemplate& picture, float value, int position, std::string& out) {
  // After an error the rest of the statement formats nothing.
  if (error_pending()) return position;
  if (!std::isfinite(value)) {
    raise_error(kIllegalFunctionCall);
    return position;
  }
  if (!picture.has_field()) return format_with_template(picture, ExactDecimal{}, position, out);
  const int at = start_of(picture, position);
  const int start = picture.field_for(at);
  return append_value(picture, at, start, rounded_decimal(value, picture.field(start).decimal_places), out);
}

int print_single_with_template(std::string_view picture, float value, int position, std::string& out) {
  if (error_pending()) return position;
  return print_single_with_template(PictureTemplate(picture), value, position, out);
}

}  // namespace platform

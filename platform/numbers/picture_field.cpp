#include "platform/numbers/picture_field.h"

namespace platform {
namespace {

int run_length(std::string_view picture, int from, std::string_view members) {
  int end = from;
  while (end < static_cast<int>(picture.size()) && members.find(picture[end]) != std::string_view::npos) ++end;
  return end - from;
}

bool is_at(std::string_view picture, int position, char c) {
  return position < static_cast<int>(picture.size()) && picture[position] == c;
}

// The digits with a ',' before every group of three counted from the right.
void append_grouped(std::string_view digits, std::string& out) {
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
}

int grouped_length(int digits) { return digits + (digits - 1) / 3; }

}  // namespace

std::optional<PictureField> field_at(std::string_view picture, int position) {
  PictureField field;
  int at = position;
  if (is_at(picture, at, '+')) {
    field.leading_plus = true;
    ++at;
  }
  // A ',' before the first '#' is a literal, so the integer run must open with '#'.
  if (is_at(picture, at, '#')) {
    field.integer_positions = run_length(picture, at, "#,");
    field.grouped = picture.substr(at, field.integer_positions).find(',') != std::string_view::npos;
    at += field.integer_positions;
  }
  if (is_at(picture, at, '.')) {
    field.has_point = true;
    field.decimal_places = run_length(picture, at + 1, "#");
    at += 1 + field.decimal_places;
  }
  if (field.integer_positions == 0 && field.decimal_places == 0) return std::nullopt;
  field.length = at - position;
  return field;
}

void append_field_text(const PictureField& field, const ExactDecimal& rounded, std::string& out) {
  const std::string_view integer(rounded.digits, rounded.integer_digits);
  const int n = rounded.integer_digits;

  // A '-' without a leading '+' takes one of the integer positions.
  const bool minus_in_field = rounded.negative && !field.leading_plus;
  int digit_positions = field.integer_positions - (minus_in_field ? 1 : 0);
  int width = digit_positions;
  // Of the integer positions of a grouped field, every fourth is room for a separator.
  if (field.grouped) digit_positions -= digit_positions / 4;

  const bool too_wide = n > digit_positions;
  if (too_wide) width = field.grouped ? grouped_length(n) : n;

  const int integer_length = n == 0 ? 0 : field.grouped ? grouped_length(n) : n;
  int pad = width - integer_length;
  const bool zero_before_point = n == 0 && pad > 0;
  if (zero_before_point) --pad;

  if (too_wide) out += '%';
  if (field.leading_plus) out += rounded.negative ? '-' : '+';
  if (pad > 0) out.append(pad, ' ');
  if (minus_in_field) out += '-';
  if (zero_before_point) out += '0';
  if (field.grouped)
    append_grouped(integer, out);
  else
    out += integer;
  if (field.has_point) out += '.';
  for (int place = 1; place <= field.decimal_places; ++place) out += rounded.decimal_place(place);
}

}  // namespace platform

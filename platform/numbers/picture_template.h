// Numbers through picture templates: literal characters and numeric fields
// of '#', ',', '.' and a leading '+'.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numbers/exact_decimal.h"
#include "platform/numbers/picture_field.h"

namespace platform {

// A template read once: the numeric field that begins at each position, if
// one does. The program reads each of its templates once and keeps it, since
// its lines format some 4,000 values through the same five templates.
class PictureTemplate {
 public:
  explicit PictureTemplate(std::string_view picture);

  std::string_view text() const { return text_; }
  int size() const { return static_cast<int>(text_.size()); }
  bool has_field() const { return next_field(0) < size(); }
  // The first position from `position` on at which a field begins; size() when none does.
  int next_field(int position) const { return next_field_[position]; }
  // The field at a position that next_field() gave.
  const PictureField& field(int position) const { return *field_at_[position]; }
  // Where the field begins that a value given `position` fills: the next one
  // from there, or, past the last, the first. Only for a template with a field.
  int field_for(int position) const {
    const int start = next_field(position >= 0 && position < size() ? position : 0);
    return start < size() ? start : next_field(0);
  }

 private:
  std::string text_;
  std::vector<std::optional<PictureField>> field_at_;
  std::vector<int> next_field_;  // one entry more than the text has characters
};

// Appends the template's literals from `position` up to the next numeric
// field, the field filled with `value`, and the literals behind it up to the
// following field or the end; returns the position of the following field, or
// 0 when the template has no further field. Error 5 for a value that is not
// finite or a template without a numeric field, and then nothing appended.
// While an error is pending (an earlier value of the statement failed, or an
// earlier operation of the step) it appends nothing and returns `position`.
int print_single_with_template(const PictureTemplate& picture, float value, int position, std::string& out);
int print_single_with_template(std::string_view picture, float value, int position, std::string& out);

// The template work of print_single_with_template for a value already turned
// into its sign and exact digits; error 5 for a template without a field.
int format_with_template(const PictureTemplate& picture, const ExactDecimal& value, int position, std::string& out);

}  // namespace platform

/*
 * Turns text into numbers and singles into text. text_to_number scans with blanks skipped
 * anywhere, hands digits, point and exponent to a DecimalNumber that keeps every digit, and
 * converts in extended precision; a leading "&" goes to the radix reader instead. single_to_text
 * writes small whole numbers directly and otherwise rounds to seven significant digits through
 * to_chars, trims trailing zeros and lays them out plainly or with an exponent.
 */
#include "platform/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/numbers/number_reading.h"
#include "platform/run/errors.h"

namespace platform {
namespace {

constexpr int kItemDigits = 7;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The digits behind "&H", "&O" or "&B"; wraps beyond 64 bits.
long double radix_number(std::string_view text) {
  // Needs the letter and at least one character behind it; "&H" alone is 0.
  if (text.size() < 2) return 0;
  int base = radix_of(text[0]);
  if (base == 0) return 0;
  return static_cast<long double>(read_radix_digits(text.substr(1), base).value);
}

}  // namespace

long double text_to_number(std::string_view text) {
  if (error_pending()) return 0;
  size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  // Only the first non-blank character can open a radix number; a later '&' ends the scan.
  if (i < text.size() && text[i] == '&') return radix_number(text.substr(i + 1));

  bool negative = false;
  bool anything_taken = false;
  DecimalNumber number;
  bool exponent_letter = false;
  bool after_exponent_letter = false;  // the exponent's sign may come here
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Blanks skip the bookkeeping below, so after_exponent_letter survives them and "1E - 3" still
    // reads the exponent's sign.
    if (is_blank(c)) continue;
    bool sign = c == '+' || c == '-';
    // A sign counts only before anything else; a second one, as in "--5", ends the scan with no
    // digits.
    if (sign && !anything_taken) {
      negative = c == '-';
    } else if (sign && after_exponent_letter) {
      number.set_exponent_negative(c == '-');
    } else if (is_digit(c) && exponent_letter) {
      if (!number.take_exponent_digit(c)) break;
    } else if (is_digit(c)) {
      number.take_digit(c);
    } else if (c == '.' && !number.has_point() && !exponent_letter) {
      number.take_point();
    } else if (is_exponent_letter(c) && !exponent_letter) {
      exponent_letter = true;
    } else {
      break;
    }
    after_exponent_letter = is_exponent_letter(c);
    anything_taken = true;
  }
  // Without a significant digit, as in "0.00" or "-.", the result is 0, never -0.
  if (number.digits().empty()) return 0;
  long double value = number.to_extended();
  return negative ? -value : value;
}

std::string single_to_text(float value) {
  if (error_pending()) return {};
  std::string text = value < 0 ? "-" : " ";
  if (value == 0) return text + "0";
  if (!std::isfinite(value)) return text + (std::isnan(value) ? "NaN" : "Inf");
  // A whole number below 10^7 is its own digits, whatever the rules below
  // make of them; it is the common case (the loader's running count).
  const float magnitude = std::fabs(value);
  if (magnitude < 1e7f && magnitude == std::floor(magnitude)) {
    char digits[8];
    return text.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<long>(magnitude)).ptr);
  }

  // "d.dddddde+XX", rounded exactly, with "." whatever the locale.
  char scientific[32];
  // Precision 6 gives seven significant digits; the last byte is kept for the terminator.
  char* end = std::to_chars(scientific, scientific + sizeof scientific - 1, std::fabs(static_cast<double>(value)),
                            std::chars_format::scientific, kItemDigits - 1).ptr;
  *end = '\0';
  std::string digits(1, scientific[0]);
  digits += std::string(scientific + 2, kItemDigits - 1);
  // The layout is the first digit, '.', six digits, 'e', then the signed exponent starting at
  // index 9.
  int exponent = std::atoi(scientific + kItemDigits + 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  int digit_count = static_cast<int>(digits.size());
  // 1.5e7 trims to "15" with exponent 7, giving " 1.5E+07"; 1e-7, with exponent -7, is still
  // written plainly.
  if (exponent >= kItemDigits || exponent < -kItemDigits) {
    text.append(digits, 0, 1);
    if (digit_count > 1) text.append(".").append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text.append(tail);
  }
  // 0.025 gives "25" with exponent -2: one zero behind the point, " .025".
  if (exponent < 0) return text.append(".").append(-exponent - 1, '0').append(digits);
  // Rounding can make a fraction whole: 123456.97 becomes "123457" with exponent 5, and no zeros
  // are added.
  if (digit_count <= exponent + 1) return text.append(digits).append(exponent + 1 - digit_count, '0');
  return text.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
}

}  // namespace platform

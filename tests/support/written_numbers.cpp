/*
 * Writes random numbers as text for tests of number reading. Decimals are written in a given
 * style, together with their C-locale form and significant-digit count; radix literals such as
 * "&H…" come with their digits and base. Every random choice goes through below or one_of. The
 * c_locale_* functions parse with a C locale made once, so their results do not depend on the
 * process locale that tests may switch.
 */
#include "support/written_numbers.h"

#include <locale.h>
#include <stdlib.h>

namespace testing_support {
namespace {

locale_t c_locale() {
  // The locale is created on first use and kept for the process; the *_l parsers below use it
  // whatever setlocale has set.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

}  // namespace

std::string NumberWriter::digits(size_t count) {
  std::string written;
  for (size_t i = 0; i < count; ++i) written += static_cast<char>('0' + below(10));
  return written;
}

WrittenDecimal NumberWriter::decimal(const NumberStyle& style) {
  WrittenDecimal w;
  // Picks one of signs.size() + 1 outcomes; the last one, signs.size(), writes no sign.
  size_t sign = below(style.signs.size() + 1);
  if (sign < style.signs.size()) w.text += style.signs[sign];

  // count is the total number of digits, from 0 to max_digits, split between integer and fraction.
  // Example: count 5 with integer_count 2 gives two integer digits and three fraction digits.
  size_t count = below(style.max_digits + 1);
  size_t integer_count = below(count + 1);
  std::string integer = digits(integer_count);
  if (style.leading_zeros) {
    integer.insert(0, below(3) == 0 ? below(4) : 0, '0');
  } else if (integer.size() > 1 && integer[0] == '0') {
    integer[0] = static_cast<char>('1' + below(9));
  }
  // A point is written whenever there are fraction digits, and one time in three otherwise, which
  // gives forms such as "12." and ".".
  bool point = integer_count < count || below(3) == 0;
  std::string fraction = digits(count - integer_count);
  // When the integer part is empty or all zeros, half the time up to five extra zeros go before
  // the fraction.
  if (point && integer.find_first_not_of('0') == std::string::npos && below(2) == 0)
    fraction.insert(0, below(6), '0');
  std::string mantissa = integer + (point ? "." : "") + fraction;
  w.text += mantissa;
  std::string all = integer + fraction;
  size_t first = all.find_first_not_of('0');
  w.nonzero = first != std::string::npos;
  // Counts from the first non-zero digit of integer and fraction together, trailing zeros
  // included: "0.0420" gives all = "00420", first = 2, so 3.
  w.significant_digits = w.nonzero ? all.size() - first : 0;
  // c_text equals text so far; below, it gets 'e' wherever text gets the style's exponent letter.
  w.c_text = w.text;

  // With exponent_after_digit_only, an exponent is allowed only after a non-zero value whose
  // mantissa does not end in a bare point.
  bool exponent_allowed = !style.exponent_after_digit_only || (w.nonzero && !(point && fraction.empty()));
  if (exponent_allowed && below(2) == 0) {
    const char* signs[] = {"", "+", "-"};
    std::string exponent = signs[below(3)];
    // One time in ten the exponent has no digits, only an optional sign.
    if (below(10) != 0) {
      if (style.leading_zeros) exponent.append(below(3), '0');
      exponent += std::to_string(below(static_cast<size_t>(style.max_exponent) + 1));
    }
    w.text += one_of(style.exponent_letters);
    w.text += exponent;
    w.c_text += 'e';
    w.c_text += exponent;
  }
  return w;
}

std::string NumberWriter::radix_digits(uint64_t value, int base, size_t max_digits) {
  std::string reversed;
  // Digits are collected least significant first, each in a random letter case, then reversed. A
  // value of 0 gives no digits unless padding zeros are added.
  for (; value != 0; value /= static_cast<uint64_t>(base)) {
    const char* letters = below(2) == 0 ? "0123456789abcdef" : "0123456789ABCDEF";
    reversed += letters[value % static_cast<uint64_t>(base)];
  }
  // Adds up to three leading zeros, but never grows the digits past max_digits.
  for (size_t zeros = below(4); zeros > 0 && reversed.size() < max_digits; --zeros) reversed += '0';
  return {reversed.rbegin(), reversed.rend()};
}

// Small values as likely as large ones.
uint64_t NumberWriter::whole_number() { return below(10) == 0 ? 0 : random_() >> below(64); }

WrittenRadix NumberWriter::radix(bool binary) {
  const struct {
    int base;
    std::string_view letters;
    size_t max_digits;
  } radixes[] = {{16, "Hh", 16}, {8, "Oo", 22}, {2, "Bb", 64}};
  // Binary is chosen only when `binary` is true; otherwise the choice is hexadecimal or octal.
  const auto& radix = radixes[below(binary ? 3 : 2)];
  WrittenRadix w;
  w.base = radix.base;
  w.digits = radix_digits(whole_number(), radix.base, radix.max_digits);
  w.text = std::string("&") + one_of(radix.letters) + w.digits;
  return w;
}

double c_locale_strtod(const std::string& text) { return strtod_l(text.c_str(), nullptr, c_locale()); }

long double c_locale_strtold(const std::string& text) { return strtold_l(text.c_str(), nullptr, c_locale()); }

float c_locale_strtof(const std::string& text) { return strtof_l(text.c_str(), nullptr, c_locale()); }

uint64_t c_locale_strtoull(const std::string& digits, int base) {
  return strtoull_l(digits.c_str(), nullptr, base, c_locale());
}

}  // namespace testing_support

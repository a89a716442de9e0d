// Random written numbers for the readers' differential tests, with the C
// library's reading in the C locale as the reference. Seeded: every run draws
// the same numbers.
//
//   NumberStyle     how a reader's grammar writes a decimal number
//   NumberWriter    draws decimal numbers in a style, "&H" numbers, keys
//   c_locale_*      strtod, strtold, strtof and strtoull under the C locale
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace testing_support {

struct NumberStyle {
  std::string_view signs;             // those it may begin with; none is always possible
  std::string_view exponent_letters;  // the letters that begin its exponent
  bool leading_zeros = true;          // zeros before the integer digits, and before the exponent digits
  // Only what the line editor keeps: no exponent after a mantissa of zeros
  // or right after the point.
  bool exponent_after_digit_only = false;
  size_t max_digits = 20;  // mantissa digits after its leading zeros
  int max_exponent = 40;   // the exponent's magnitude
};

struct WrittenDecimal {
  std::string text;    // as the style writes it
  std::string c_text;  // the same number for strtod: the exponent letter as "e"
  bool nonzero = false;            // some mantissa digit is not 0
  size_t significant_digits = 0;  // mantissa digits from the first that is not 0
};

struct WrittenRadix {
  std::string text;    // "&", the letter and the digits
  std::string digits;  // for strtoull
  int base = 16;
};

class NumberWriter {
 public:
  explicit NumberWriter(uint64_t seed) : random_(seed) {}

  WrittenDecimal decimal(const NumberStyle& style);
  // A whole number of up to 64 bits behind "&H" or "&O", or also "&B" with
  // `binary`: letters in either case, leading zeros while 64 bits still hold
  // the digits.
  WrittenRadix radix(bool binary = false);
  // One of the characters of `alphabet`.
  char one_of(std::string_view alphabet) { return alphabet[below(alphabet.size())]; }
  size_t below(size_t n) { return static_cast<size_t>(random_() % n); }

 private:
  std::string digits(size_t count);
  std::string radix_digits(uint64_t value, int base, size_t max_digits);
  uint64_t whole_number();

  std::mt19937_64 random_;
};

double c_locale_strtod(const std::string& text);
long double c_locale_strtold(const std::string& text);
float c_locale_strtof(const std::string& text);
uint64_t c_locale_strtoull(const std::string& digits, int base);

}  // namespace testing_support

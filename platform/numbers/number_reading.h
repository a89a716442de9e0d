// What the program's readers of written numbers share: the digit classes,
// the digits of "&H", "&O" and "&B" numbers, and a decimal number's
// significant digits and power of ten with their conversion to binary. Each
// reader keeps its own grammar around them. The conversions take "." as the
// point whatever locale the process has set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "E", "e", "D" or "d": the letters that begin an exponent.
inline bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The base that the letter behind "&" names, in either case: 16 for "H",
// 8 for "O", 2 for "B"; 0 for any other character.
int radix_of(char letter);

// The value of `c` as a digit of `base` (2, 8, 10 or 16; letters in either
// case); -1 when it is not one.
int digit_value(char c, int base);

struct RadixDigits {
  uint64_t value = 0;  // wrapped beyond 64 bits
  size_t count = 0;    // the digits taken
};

// The digits of `base` at the start of `text`, up to the first character
// that is not one.
RadixDigits read_radix_digits(std::string_view text, int base);

// True when `digits` of a base of 2, 8 or 16 hold at most 64 bits counted by
// their places, leading zeros included: 16 hexadecimal digits, or 22 octal
// digits when the first is 0 or 1. The digits must all be digits of `base`.
bool radix_digits_fit_64_bits(std::string_view digits, int base);

// Every whole number up to this one is exact in a double.
constexpr uint64_t kLargestExactWhole = uint64_t{1} << 53;

// whole × 10^power where both factors are exact in the type, as a double for
// a whole number up to kLargestExactWhole and a power from -22 to 22, as an
// extended for any 64-bit whole number and a power from -27 to 27 (the x87
// significand at 64 bits, as the program sets it and Linux starts it). One
// product or quotient of two exact values is then rounded once, to the same
// value as the conversion of the number's text, at a small part of its cost.
// None beyond those bounds.
std::optional<double> double_of_short_decimal(uint64_t whole, int64_t power);
std::optional<long double> extended_of_short_decimal(uint64_t whole, int64_t power);

// A decimal number as a reader meets it, one character at a time: its
// significant digits (leading zeros are none), at most `kept` of them, and
// the power of ten that the point, the dropped digits and the exponent give
// them. The sign is the reader's.
class DecimalNumber {
 public:
  explicit DecimalNumber(size_t kept = std::string::npos) : kept_(kept) {}

  // A digit of the mantissa. A dropped digit before the point still moves it.
  void take_digit(char c);
  void take_point() { point_ = true; }
  bool has_point() const { return point_; }
  // False for a nineteenth exponent digit (leading zeros not counted), which
  // is not taken.
  bool take_exponent_digit(char c);
  void set_exponent_negative(bool negative) { exponent_negative_ = negative; }

  // Every significant digit met, kept or dropped.
  size_t significant_digits() const { return significant_; }
  // The kept digits: the value is digits × 10^power_of_ten().
  const std::string& digits() const { return digits_; }
  int64_t power_of_ten() const;
  // The number written as d.ddd × 10^e has this e; only with digits.
  int64_t leading_exponent() const;

  // The value rounded once to the nearest double, extended or single; 0
  // without digits.
  double to_double() const;
  long double to_extended() const;
  float to_single() const;

 private:
  std::string scientific_text() const;
  // The kept digits as a whole number, when there are few enough for 64 bits.
  std::optional<uint64_t> whole() const;

  size_t kept_;
  std::string digits_;
  size_t significant_ = 0;
  int64_t scale_ = 0;  // the power of ten before the exponent
  bool point_ = false;
  int exponent_digits_ = 0;
  int64_t exponent_ = 0;
  bool exponent_negative_ = false;
};

}  // namespace platform

#include "platform/numbers/number_reading.h"

#include <locale.h>
#include <stdlib.h>

#include <iterator>
#include <optional>

namespace platform {
namespace {

constexpr int kMaxExponentDigits = 18;

int bits_per_digit(int base) { return base == 16 ? 4 : base == 8 ? 3 : 1; }

// strtod and its kin read the point of the process locale; this one is
// always ".".
locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// Up to 15 digits make a whole number that a double holds exactly, as it
// holds every power of ten up to 10^22; one multiplication or division of the
// two is then rounded once, to the same double as the conversion of the
// text, and costs a small part of it. None beyond those bounds.
std::optional<double> double_of_short_number(const std::string& digits, int64_t power) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int64_t kLargestPower = std::size(kPowersOfTen) - 1;
  if (digits.size() > 15 || power < -kLargestPower || power > kLargestPower) return std::nullopt;
  uint64_t whole = 0;
  for (char c : digits) whole = whole * 10 + static_cast<uint64_t>(c - '0');
  const double mantissa = static_cast<double>(whole);
  return power < 0 ? mantissa / kPowersOfTen[-power] : mantissa * kPowersOfTen[power];
}

}  // namespace

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

int radix_of(char letter) {
  switch (letter) {
    case 'H': case 'h': return 16;
    case 'O': case 'o': return 8;
    case 'B': case 'b': return 2;
    default: return 0;
  }
}

int digit_value(char c, int base) {
  int value = -1;
  if (is_digit(c)) value = c - '0';
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? value : -1;
}

RadixDigits read_radix_digits(std::string_view text, int base) {
  RadixDigits read;
  for (; read.count < text.size(); ++read.count) {
    int digit = digit_value(text[read.count], base);
    if (digit < 0) break;
    read.value = read.value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  return read;
}

bool radix_digits_fit_64_bits(std::string_view digits, int base) {
  const size_t bits = static_cast<size_t>(bits_per_digit(base));
  if (digits.size() * bits <= 64) return true;
  size_t below_first = (digits.size() - 1) * bits;
  if (below_first >= 64) return false;
  // 22 octal digits hold 66 bits: only a first digit of 0 or 1 fits.
  return digit_value(digits[0], base) < (1 << (64 - below_first));
}

void DecimalNumber::take_digit(char c) {
  if (c == '0' && significant_ == 0) {
    if (point_) --scale_;
    return;
  }
  ++significant_;
  if (digits_.size() < kept_) {
    digits_ += c;
    if (point_) --scale_;
  } else if (!point_) {
    ++scale_;
  }
}

bool DecimalNumber::take_exponent_digit(char c) {
  if (c == '0' && exponent_digits_ == 0) return true;
  if (exponent_digits_ == kMaxExponentDigits) return false;
  ++exponent_digits_;
  exponent_ = exponent_ * 10 + (c - '0');
  return true;
}

int64_t DecimalNumber::power_of_ten() const { return scale_ + (exponent_negative_ ? -exponent_ : exponent_); }

int64_t DecimalNumber::leading_exponent() const {
  return power_of_ten() + static_cast<int64_t>(digits_.size()) - 1;
}

std::string DecimalNumber::scientific_text() const { return digits_ + "e" + std::to_string(power_of_ten()); }

double DecimalNumber::to_double() const {
  if (digits_.empty()) return 0;
  if (std::optional<double> value = double_of_short_number(digits_, power_of_ten())) return *value;
  return strtod_l(scientific_text().c_str(), nullptr, c_locale());
}

long double DecimalNumber::to_extended() const {
  return digits_.empty() ? 0 : strtold_l(scientific_text().c_str(), nullptr, c_locale());
}

float DecimalNumber::to_single() const {
  return digits_.empty() ? 0 : strtof_l(scientific_text().c_str(), nullptr, c_locale());
}

}  // namespace platform

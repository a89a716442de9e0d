/*
 * Implements what the number readers share: digit classes, radix digits read into a 64-bit value
 * that wraps, and DecimalNumber, which gathers the kept significant digits, a scale from the point
 * and the dropped digits, and an exponent. Conversion first tries one exact product or quotient of
 * the whole digits and a tabled power of ten, and otherwise writes them as "digits e power" text
 * for the C-locale strto functions.
 */
#include "platform/numbers/number_reading.h"

#include <locale.h>
#include <stdlib.h>

namespace platform {
namespace {

// Eighteen digits keep exponent_ below 10^18, so exponent_ * 10 + digit stays within int64_t.
constexpr int kMaxExponentDigits = 18;

int bits_per_digit(int base) { return base == 16 ? 4 : base == 8 ? 3 : 1; }

// strtod and its kin read the point of the process locale; this one is
// always ".".
locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

// 10^22 is the largest power of ten exact in a double, since 5^22 is below 2^53.
constexpr double kDoublePowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// 10^27 is 2^27 × 5^27, and 5^27 is below 2^63.
constexpr long double kExtendedPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                                1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                                1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

template <typename Real, std::size_t kPowers>
std::optional<Real> short_decimal(uint64_t whole, int64_t power, const Real (&powers_of_ten)[kPowers]) {
  // The table's last index bounds the power: 22 for doubles, 27 for extendeds; whole 125 with
  // power -2 gives 125 / 100 = 1.25.
  constexpr int64_t kLargestPower = kPowers - 1;
  if (power < -kLargestPower || power > kLargestPower) return std::nullopt;
  const Real mantissa = static_cast<Real>(whole);
  // A negative power divides by the exact 10^-power rather than multiplying by an inexact
  // reciprocal, so only one rounding happens.
  return power < 0 ? mantissa / powers_of_ten[-power] : mantissa * powers_of_ten[power];
}

}  // namespace

std::optional<double> double_of_short_decimal(uint64_t whole, int64_t power) {
  // A whole above 2^53 could round on its way to double, making two roundings.
  if (whole > kLargestExactWhole) return std::nullopt;
  return short_decimal(whole, power, kDoublePowersOfTen);
}

std::optional<long double> extended_of_short_decimal(uint64_t whole, int64_t power) {
  // Every 64-bit whole is exact in the 64-bit x87 significand, so no bound is checked here.
  return short_decimal(whole, power, kExtendedPowersOfTen);
}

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
  // Letters map to 10 to 15 in any base and this comparison sorts out the rest: '9' in base 8 or
  // 'A' in base 10 gives -1.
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
  // Empty digits return here, before size() - 1 could wrap.
  if (digits.size() * bits <= 64) return true;
  size_t below_first = (digits.size() - 1) * bits;
  if (below_first >= 64) return false;
  // 22 octal digits hold 66 bits: only a first digit of 0 or 1 fits.
  return digit_value(digits[0], base) < (1 << (64 - below_first));
}

void DecimalNumber::take_digit(char c) {
  // Leading zeros are not significant, but behind the point each still lowers the scale: "0.005"
  // ends as digits "5" with scale -3.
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

std::optional<uint64_t> DecimalNumber::whole() const {
  if (digits_.size() > 19) return std::nullopt;  // 10^19 - 1 is below 2^64
  uint64_t whole = 0;
  for (char c : digits_) whole = whole * 10 + static_cast<uint64_t>(c - '0');
  return whole;
}

double DecimalNumber::to_double() const {
  if (digits_.empty()) return 0;
  if (std::optional<uint64_t> digits = whole())
    if (std::optional<double> value = double_of_short_decimal(*digits, power_of_ten())) return *value;
  return strtod_l(scientific_text().c_str(), nullptr, c_locale());
}

long double DecimalNumber::to_extended() const {
  if (digits_.empty()) return 0;
  if (std::optional<uint64_t> digits = whole())
    if (std::optional<long double> value = extended_of_short_decimal(*digits, power_of_ten())) return *value;
  return strtold_l(scientific_text().c_str(), nullptr, c_locale());
}

// Singles take no fast path: the text always goes through strtof_l.
float DecimalNumber::to_single() const {
  return digits_.empty() ? 0 : strtof_l(scientific_text().c_str(), nullptr, c_locale());
}

}  // namespace platform

#include "platform/numbers/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// A non-negative integer in base 10^9, least significant limb first. 2^24 times
// 5^149 has 112 decimal digits, the most a single needs: 13 limbs.
class Limbs {
 public:
  static constexpr uint32_t kBase = 1000000000;

  explicit Limbs(uint32_t value) {
    limbs_[0] = value % kBase;
    limbs_[1] = value / kBase;
    count_ = limbs_[1] ? 2 : 1;
  }

  // `factor` stays below 2^32 and a limb below 10^9, so each product fits 64 bits.
  void multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (int i = 0; i < count_; ++i) {
      uint64_t product = uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry) {
      limbs_[count_++] = static_cast<uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }

  // Writes the decimal digits without leading zeros ("0" for zero); returns their count.
  int write_digits(char* out) const {
    char* p = out;
    p += write_limb(limbs_[count_ - 1], p, false);
    for (int i = count_ - 2; i >= 0; --i) p += write_limb(limbs_[i], p, true);
    return static_cast<int>(p - out);
  }

 private:
  // Written from its last digit backwards, in place.
  static int write_limb(uint32_t limb, char* out, bool full_width) {
    const int n = full_width ? 9 : digit_count(limb);
    for (int i = n - 1; i >= 0; --i) {
      out[i] = static_cast<char>('0' + limb % 10);
      limb /= 10;
    }
    return n;
  }

  static int digit_count(uint32_t limb) {
    int n = 1;
    for (uint32_t bound = 10; n < 9 && limb >= bound; bound *= 10) ++n;
    return n;
  }

  uint32_t limbs_[14] = {};
  int count_ = 1;
};

// Powers of five and two that keep Limbs::multiply within 64 bits.
constexpr uint32_t kFivePower13 = 1220703125;
constexpr int kFiveStep = 13;
constexpr int kTwoStep = 29;

Limbs times_power(uint32_t significand, int exponent, uint32_t base) {
  Limbs n(significand);
  const int step = base == 5 ? kFiveStep : kTwoStep;
  const uint32_t full_factor = base == 5 ? kFivePower13 : uint32_t{1} << kTwoStep;
  while (exponent >= step) {
    n.multiply(full_factor);
    exponent -= step;
  }
  uint32_t factor = 1;
  while (exponent-- > 0) factor *= base;
  n.multiply(factor);
  return n;
}

// |value| = significand * 2^exponent.
struct Binary {
  bool negative;
  uint32_t significand;
  int exponent;
};

Binary binary_of(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 23 & 0xFF);
  const uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0) return {(bits >> 31) != 0, fraction, -149};
  return {(bits >> 31) != 0, fraction | 0x800000, biased - 150};
}

// A significand below 2^24 stays below 2^64 times 10^12 or 2^40.
constexpr int kMaxCutPlaces = 12;
constexpr int kMaxWholeShift = 40;

constexpr uint64_t kPowersOfTen[kMaxCutPlaces + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000,
    1000000000000};

// The first `count` digits of `result` (none for 0) are a whole number: the
// point goes `places` from their right, zeros filling in behind it below 1.
void place_point(ExactDecimal& result, int count, int places) {
  if (count > places) {
    result.integer_digits = count - places;
    result.length = count;
    return;
  }
  const int zeros = places - count;
  std::memmove(result.digits + zeros, result.digits, count);
  std::memset(result.digits, '0', zeros);
  result.length = places;
}

// floor(|value| * 10^places) with `places` places behind the point, where
// 64 bits hold it; none for larger values and more places. A whole number
// has no places, and its expansion ends with its last digit.
struct Scaled {
  uint64_t digits;
  int places;
};

std::optional<Scaled> scaled(const Binary& value, int places) {
  if (value.exponent > kMaxWholeShift || places > kMaxCutPlaces) return std::nullopt;
  if (value.exponent >= 0) return Scaled{uint64_t{value.significand} << value.exponent, 0};
  const int k = -value.exponent;
  if (k >= 128) return Scaled{0, places};
  const auto product = static_cast<unsigned __int128>(value.significand) * kPowersOfTen[places];
  return Scaled{static_cast<uint64_t>(product >> k), places};
}

// The digits of a scaled value, its sign that of a value below 0 (so that
// -0 reads as 0). `result` is built where the caller wants it.
void write_scaled(ExactDecimal& result, const Binary& value, Scaled number) {
  result.negative = value.negative && value.significand != 0;
  char* const digits = result.digits;
  const int count = number.digits == 0 ? 0 : static_cast<int>(std::to_chars(digits, digits + 20, number.digits).ptr - digits);
  place_point(result, count, number.places);
}

}  // namespace

ExactDecimal exact_decimal(float value) {
  auto [negative, significand, exponent] = binary_of(value);
  ExactDecimal result;
  if (significand == 0) return result;
  result.negative = negative;
  // An odd significand keeps the count of places behind the point as small as it can be.
  if (exponent < 0) {
    const int shift = std::min(std::countr_zero(significand), -exponent);
    significand >>= shift;
    exponent += shift;
  }

  if (exponent >= 0) {
    result.length = times_power(significand, exponent, 2).write_digits(result.digits);
    result.integer_digits = result.length;
    return result;
  }
  // m * 2^-k is m * 5^k / 10^k: the digits of m * 5^k with the point k places from the right.
  const int places = -exponent;
  place_point(result, times_power(significand, places, 5).write_digits(result.digits), places);
  return result;
}

ExactDecimal exact_decimal(float value, int places) {
  const Binary binary = binary_of(value);
  ExactDecimal result;
  if (std::optional<Scaled> number = scaled(binary, places))
    write_scaled(result, binary, *number);
  else
    result = exact_decimal(value);  // the digits could pass 64 bits
  return result;
}

ExactDecimal rounded_decimal(float value, int places) {
  const Binary binary = binary_of(value);
  ExactDecimal result;
  if (std::optional<Scaled> number = scaled(binary, places + 1)) {
    // Half up on the one place behind the last kept, in the whole number.
    if (number->places > 0) *number = {number->digits / 10 + (number->digits % 10 >= 5), number->places - 1};
    write_scaled(result, binary, *number);
  } else {
    result = round_half_up(exact_decimal(value), places);
  }
  return result;
}

ExactDecimal round_half_up(const ExactDecimal& value, int places) {
  ExactDecimal result = value;
  const int kept = value.integer_digits + places;
  if (kept >= value.length) return result;
  result.length = kept;
  if (value.digits[kept] < '5') return result;

  int i = kept - 1;
  for (; i >= 0 && result.digits[i] == '9'; --i) result.digits[i] = '0';
  if (i >= 0) {
    ++result.digits[i];
    return result;
  }
  // The carry ran through every kept digit: a new leading 1. Every kept place
  // is now 0, so nothing but the length and the first digit change.
  std::memmove(result.digits + 1, result.digits, kept);
  result.digits[0] = '1';
  ++result.length;
  ++result.integer_digits;
  return result;
}

}  // namespace platform

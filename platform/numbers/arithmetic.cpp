#include "platform/numbers/arithmetic.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/run/errors.h"

namespace platform {

namespace {

long double integral_power(long double x, int n) {
  int count = n < 0 ? -n : n;
  long double result = 1.0L;
  for (int i = 0; i < count; ++i) result *= x;
  return n < 0 ? 1.0L / result : result;
}

// An extended value as the FPU holds it: the value is significand x
// 2^(biased - 16383 - 63), with the integer bit in the significand itself.
struct ExtendedParts {
  bool negative;
  int biased;
  uint64_t significand;
};

ExtendedParts parts_of(long double y) {
  unsigned char bytes[10];
  std::memcpy(bytes, &y, sizeof bytes);
  uint64_t significand;
  uint16_t sign_and_exponent;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&sign_and_exponent, bytes + 8, sizeof sign_and_exponent);
  return {(sign_and_exponent & 0x8000) != 0, sign_and_exponent & 0x7FFF, significand};
}

// True for a whole number, and for an infinity, which rounding to an integer
// leaves as it is; false for a NaN and for the encodings that the FPU refuses
// as operands. Read from the bits: rounding to an integer would tell the same
// but saves and restores the floating-point environment, and converting to
// an integer and back goes through memory twice and changes the control word.
bool is_whole(const ExtendedParts& y) {
  if (y.biased == 0) return y.significand == 0;  // zero, or a value below 1
  if (!(y.significand >> 63)) return false;      // no integer bit: not a value the FPU takes
  if (y.biased == 0x7FFF) return y.significand << 1 == 0;  // an infinity, not a NaN
  const int exponent = y.biased - 16383;
  if (exponent < 0) return false;
  // The bits below the point are the low 63 - exponent of the significand.
  return exponent >= 63 || y.significand << (exponent + 1) == 0;
}

// A whole exponent from -64 to 64, as a count of factors; none otherwise.
std::optional<int> factor_count(const ExtendedParts& y) {
  if (!is_whole(y)) return std::nullopt;
  if (y.significand == 0) return 0;
  const int exponent = y.biased - 16383;
  if (exponent > 6) return std::nullopt;  // 128 or more
  const int magnitude = static_cast<int>(y.significand >> (63 - exponent));
  if (magnitude > 64) return std::nullopt;
  return y.negative ? -magnitude : magnitude;
}

}  // namespace

long double power(long double x, long double y) {
  const ExtendedParts exponent = parts_of(y);
  // Repeated multiplication keeps squares and cubes exact; past a few dozen
  // factors the logarithmic route is as good and bounded in time.
  if (std::optional<int> count = factor_count(exponent)) return integral_power(x, *count);
  if (x == 0.0L) return y > 0.0L ? 0.0L : HUGE_VALL;
  if (x < 0.0L) {
    if (!is_whole(exponent)) {
      raise_error(kIllegalFunctionCall);
      return 0.0L;
    }
    long double magnitude = std::exp2l(y * std::log2l(-x));
    return std::fmod(y, 2.0L) == 0.0L ? magnitude : -magnitude;
  }
  return std::exp2l(y * std::log2l(x));
}

double square_root(double x) {
  if (x < 0.0) {
    raise_error(kIllegalFunctionCall);
    return 0.0;
  }
  return std::sqrt(x);
}


int16_t round_to_int16(double x) {
  if (!(x >= -32768.5 && x < 32767.5)) {
    raise_error(kOverflow);
    return 0;
  }
  return static_cast<int16_t>(std::nearbyint(x));
}

int64_t round_to_int64(double x) {
  if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) {
    raise_error(kOverflow);
    return 0;
  }
  return static_cast<int64_t>(std::nearbyint(x));
}

float abs_single(float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits &= 0x7FFFFFFFu;
  std::memcpy(&x, &bits, sizeof bits);
  return x;
}

}  // namespace platform

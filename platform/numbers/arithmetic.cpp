#include "platform/numbers/arithmetic.h"

#include <cmath>
#include <cstring>

#include "platform/run/errors.h"

namespace platform {

static long double integral_power(long double x, long long n) {
  long long count = n < 0 ? -n : n;
  long double result = 1.0L;
  for (long long i = 0; i < count; ++i) result *= x;
  return n < 0 ? 1.0L / result : result;
}

// True for a whole number, and for an infinity, which rounding leaves as it
// is; false for a NaN. Truncation tells it exactly where a long long holds the
// value, and no extended value from 2^63 on has a fraction. (Rounding to an
// integer would tell it too, but saves and restores the whole floating-point
// environment on every call.)
static bool is_whole(long double y) {
  if (!(std::fabs(y) < 0x1p63L)) return !std::isnan(y);
  return static_cast<long double>(static_cast<long long>(y)) == y;
}

long double power(long double x, long double y) {
  // Repeated multiplication keeps squares and cubes exact; past a few dozen
  // factors the logarithmic route is as good and bounded in time.
  if (std::fabs(y) <= 64.0L && is_whole(y)) return integral_power(x, static_cast<long long>(y));
  if (x == 0.0L) return y > 0.0L ? 0.0L : HUGE_VALL;
  if (x < 0.0L) {
    if (!is_whole(y)) {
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

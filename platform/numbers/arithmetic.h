// The arithmetic operations the routine relies on, in the precision each one
// is defined in. long double is the x87 extended format (64-bit significand).
#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// x raised to y in extended precision. An integral exponent multiplies
// repeatedly, so the square of a single is exact; otherwise 2^(y*log2 x).
// A base of 0 with a positive exponent gives 0; a negative base with a
// non-integral exponent raises error 5 and gives 0.
long double power(long double x, long double y);

// Error 5 and 0 for a negative argument.
double square_root(double x);

// The largest integer not above x, in the precision of x. Inline, since the
// listing takes one for every row at every diameter step.
inline float floor_single(float x) {
  // From 2^23 on every single is whole; NaN and infinities pass as they are.
  if (!(std::fabs(x) < 8388608.0f) || x == 0.0f) return x;
  float whole = static_cast<float>(static_cast<int32_t>(x));
  return whole > x ? whole - 1.0f : whole;
}
inline double floor_double(double x) { return std::floor(x); }

// Nearest 16-bit integer, ties to even; error 6 and 0 below -32768.5, from
// 32767.5 upward, or for a NaN.
int16_t round_to_int16(double x);

// Nearest integer, ties to even; error 6 and 0 outside the 64-bit range.
int64_t round_to_int64(double x);

// The absolute value: only the sign bit is cleared.
float abs_single(float x);

}  // namespace platform

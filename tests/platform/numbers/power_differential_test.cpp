// power against the form it had when it told a whole exponent by rounding
// with nearbyintl: bit for bit the same result, and error 5 in the same
// cases, over bases and exponents of every kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/numbers/arithmetic.h"
#include "platform/run/errors.h"
#include "platform/run/fp_environment.h"

namespace {

namespace rounding_test {

long double integral_power(long double x, long long n) {
  long long count = n < 0 ? -n : n;
  long double result = 1.0L;
  for (long long i = 0; i < count; ++i) result *= x;
  return n < 0 ? 1.0L / result : result;
}

long double power(long double x, long double y) {
  if (y == std::nearbyintl(y) && std::fabs(y) <= 64.0L) return integral_power(x, static_cast<long long>(y));
  if (x == 0.0L) return y > 0.0L ? 0.0L : HUGE_VALL;
  if (x < 0.0L) {
    if (y != std::nearbyintl(y)) {
      platform::raise_error(platform::kIllegalFunctionCall);
      return 0.0L;
    }
    long double magnitude = std::exp2l(y * std::log2l(-x));
    return std::fmod(y, 2.0L) == 0.0L ? magnitude : -magnitude;
  }
  return std::exp2l(y * std::log2l(x));
}

}  // namespace rounding_test

// The 80 bits of an extended value, sign and exponent first, as hex.
std::string bits_of(long double v) {
  unsigned char bytes[10];
  std::memcpy(bytes, &v, sizeof bytes);
  std::string text;
  char hex[3];
  for (int i = 9; i >= 0; --i) {
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

// An extended value from its sign-and-exponent word and its significand,
// for the encodings no arithmetic makes: without the integer bit (unnormals,
// pseudo-infinities, pseudo-NaNs) or with it below the normal range.
long double extended(uint16_t sign_and_exponent, uint64_t significand) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + 8, &sign_and_exponent, sizeof sign_and_exponent);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

const long double kRefusedEncodings[] = {
    extended(0x4000, 0x4000000000000000),  // an unnormal where 2 would be
    extended(0x4000, 0),                   // an unnormal zero
    extended(0x7FFF, 0),                   // a pseudo-infinity
    extended(0x7FFF, 0x4000000000000001),  // a pseudo-NaN
    extended(0x0000, 0x8000000000000000),  // a pseudo-denormal
};

struct Outcome {
  std::string bits;
  int error;
  bool operator==(const Outcome&) const = default;
};

template <typename Power>
Outcome outcome_of(Power power, long double x, long double y) {
  platform::reset_error_state();
  long double result = power(x, y);
  Outcome outcome{bits_of(result), platform::pending_error_number()};
  platform::reset_error_state();
  return outcome;
}

std::vector<long double> exponents() {
  using limits = std::numeric_limits<long double>;
  std::vector<long double> ys;
  for (int n = -70; n <= 70; ++n) ys.push_back(n);
  for (long double edge : {64.0L, 65.0L, 0x1p62L, 0x1p63L, 0x1p64L, 1e30L, 1e4000L, limits::max()}) {
    for (long double y : {edge, std::nextafterl(edge, 0.0L), std::nextafterl(edge, limits::infinity())}) {
      ys.push_back(y);
      ys.push_back(-y);
    }
  }
  // Fractions: halves, the model's exponents, and one unit off whole numbers.
  for (long double y : {0.5L, 1.5L, 2.5L, 63.5L, 64.5L, 0x1p62L + 0.5L, 0x1p63L - 0.5L,
                        static_cast<long double>(1.04), static_cast<long double>(0.314), 1.04L, 0.314L,
                        std::nextafterl(2.0L, 3.0L), std::nextafterl(2.0L, 1.0L), std::nextafterl(1.0L, 0.0L),
                        std::nextafterl(0.0L, 1.0L), limits::denorm_min(), limits::min() / 4, limits::min(),
                        static_cast<long double>(std::numeric_limits<float>::denorm_min()), 1e-300L, 1e-4940L}) {
    ys.push_back(y);
    ys.push_back(-y);
  }
  for (long double y : kRefusedEncodings) {
    ys.push_back(y);
    ys.push_back(-y);
  }
  ys.push_back(-0.0L);
  ys.push_back(limits::infinity());
  ys.push_back(-limits::infinity());
  ys.push_back(limits::quiet_NaN());
  ys.push_back(-limits::quiet_NaN());
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> anywhere(-100.0, 100.0);
  for (int i = 0; i < 200; ++i) {
    long double y = anywhere(random);
    ys.push_back(y);
    ys.push_back(std::trunc(y));
  }
  return ys;
}

std::vector<long double> bases() {
  using limits = std::numeric_limits<long double>;
  std::vector<long double> xs;
  for (long double x : {0.0L, 1.0L, 2.0L, 0.5L, 3.0L, 10.0L, static_cast<long double>(10.9f),
                        static_cast<long double>(7.65f), static_cast<long double>(0.0027f), 16777215.0L, 1e300L,
                        1e4000L, limits::max(), limits::min(), limits::denorm_min(), limits::min() / 3,
                        static_cast<long double>(std::numeric_limits<float>::denorm_min()),
                        std::nextafterl(1.0L, 2.0L), std::nextafterl(1.0L, 0.0L), limits::infinity(),
                        limits::quiet_NaN()}) {
    xs.push_back(x);
    xs.push_back(-x);
  }
  for (long double x : kRefusedEncodings) xs.push_back(x);
  return xs;
}

TEST(PowerDifferential, SameBitsAndErrorsAsTheRoundingTest) {
  platform::prepare_floating_point();
  const std::vector<long double> ys = exponents();
  int compared = 0;
  for (long double x : bases())
    for (long double y : ys) {
      Outcome now = outcome_of(platform::power, x, y);
      Outcome before = outcome_of(rounding_test::power, x, y);
      ASSERT_EQ(now, before) << "power(" << bits_of(x) << ", " << bits_of(y) << "): " << now.bits << " error "
                             << now.error << ", before " << before.bits << " error " << before.error;
      ++compared;
    }
  EXPECT_GT(compared, 10000);
}

// The cases the comparison rests on, stated: whole exponents multiply, an
// infinity counts as whole for a negative base, a NaN does not.
TEST(PowerDifferential, WholeExponentsAndTheirEdges) {
  platform::prepare_floating_point();
  using limits = std::numeric_limits<long double>;
  EXPECT_EQ(outcome_of(platform::power, -3.0L, 3.0L), (Outcome{bits_of(-27.0L), 0}));
  EXPECT_EQ(outcome_of(platform::power, -2.0L, -0.0L), (Outcome{bits_of(1.0L), 0}));
  EXPECT_EQ(outcome_of(platform::power, -2.0L, 2.5L).error, platform::kIllegalFunctionCall);
  EXPECT_EQ(outcome_of(platform::power, -2.0L, 0x1p62L + 0.5L).error, platform::kIllegalFunctionCall);
  EXPECT_EQ(outcome_of(platform::power, -2.0L, 0x1p63L).error, 0);
  EXPECT_EQ(outcome_of(platform::power, -2.0L, limits::infinity()).error, 0);
  EXPECT_EQ(outcome_of(platform::power, -2.0L, limits::quiet_NaN()).error, platform::kIllegalFunctionCall);
}

}  // namespace

/*
 * Tests the numeric routines against exact expected values or the C library: extended-precision
 * power, square root, rounding to a 16-bit integer, sign clearing and single-precision floor.
 * Failures are read back as the process's pending error. An illegal call returns zero and leaves
 * kIllegalFunctionCall pending, so the fixture clears process state before each test.
 */
#include "platform/numbers/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/process/process_state.h"
#include "platform/run/errors.h"

namespace {

class ArithmeticTest : public ::testing::Test {
 protected:
  // Each test starts with no pending error, so error_pending and pending_error_number report only
  // that test's own calls.
  void SetUp() override { platform::reset_process_state(); }
};

TEST_F(ArithmeticTest, IntegralPowerOfASingleIsExact) {
  float x = 16777215.0f;  // 2^24 - 1: its square needs 48 bits
  // The single is widened to extended before the power. 16777215 squared is 281474943156225, whose
  // 48 bits fit the long double significand, so the result must match exactly.
  long double square = platform::power(x, 2.0L);
  EXPECT_EQ(square, 281474943156225.0L);
  // A negative integral exponent gives the reciprocal: 3^-2 must equal 1/9 computed in extended
  // precision.
  EXPECT_EQ(platform::power(3.0L, -2.0L), 1.0L / 9.0L);
  EXPECT_EQ(platform::power(5.0L, 0.0L), 1.0L);
}

TEST_F(ArithmeticTest, NonIntegralPowers) {
  // A zero base with a positive non-integral exponent yields 0 and raises no error.
  EXPECT_EQ(platform::power(0.0L, 1.04L), 0.0L);
  EXPECT_NEAR(static_cast<double>(platform::power(2.0L, 0.5L)), std::sqrt(2.0), 1e-15);
  EXPECT_FALSE(platform::error_pending());
}

TEST_F(ArithmeticTest, NegativeBaseWithFractionalExponentIsError5) {
  // A negative base has no real fractional power, so the call returns 0 and leaves error 5
  // pending.
  EXPECT_EQ(platform::power(-2.0L, 0.5L), 0.0L);
  EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall);
}

TEST_F(ArithmeticTest, SquareRootOfNegativeIsError5) {
  EXPECT_EQ(platform::square_root(-1.0), 0.0);
  EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall);
}

TEST_F(ArithmeticTest, RoundToInt16TiesToEvenAndRange) {
  struct Case {
    double in;
    int out;
    bool overflow;
  };
  // Ties go to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 32767.5 would round to 32768,
  // which is out of range, so it yields 0 with an error. -32768.5 ties to the even -32768, which
  // fits. NaN counts as overflow.
  const Case cases[] = {{2.5, 2, false},      {3.5, 4, false},      {-2.5, -2, false},
                        {32767.49, 32767, false}, {32767.5, 0, true}, {-32768.5, -32768, false},
                        {-32768.51, 0, true}, {std::numeric_limits<double>::quiet_NaN(), 0, true}};
  for (const Case& c : cases) {
    // Clearing the error for each case keeps one case's overflow from showing up in the next.
    platform::reset_error_state();
    EXPECT_EQ(platform::round_to_int16(c.in), c.out) << c.in;
    EXPECT_EQ(platform::error_pending(), c.overflow) << c.in;
  }
}

TEST_F(ArithmeticTest, AbsClearsOnlyTheSign) {
  // -0.0 must come back as +0.0, because only the sign bit is cleared.
  EXPECT_FALSE(std::signbit(platform::abs_single(-0.0f)));
  EXPECT_EQ(platform::abs_single(-1.5f), 1.5f);
  EXPECT_TRUE(std::isnan(platform::abs_single(-std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace

namespace {

TEST(FloorSingle, AgreesWithTheLibraryAcrossTheRange) {
  const float cases[] = {0.0f,  -0.0f,  0.5f,     -0.5f,      1.0f,       -1.0f,      109.0f,     108.99999f,
                         -2.5f, 1e-30f, -1e-30f,  8388607.5f, -8388607.5f, 8388608.0f, 1e30f,      -1e30f,
                         INFINITY, -INFINITY};
  for (float x : cases) {
    float got = platform::floor_single(x), want = std::floor(x);
    // The sign bit is compared as well, so floor(-0.0) must stay -0.0 while floor(-1e-30) must be
    // -1.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << x;
    EXPECT_EQ(got, want) << x;
  }
  EXPECT_TRUE(std::isnan(platform::floor_single(NAN)));
  // Steps of 0.037 pile up float rounding, so the sweep reaches many fraction patterns rather than
  // only round values.
  for (float x = -300.0f; x < 300.0f; x += 0.037f) EXPECT_EQ(platform::floor_single(x), std::floor(x)) << x;
}

}  // namespace

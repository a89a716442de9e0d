/*
 * Checks that prepare_floating_point sets the x87 control word to a 64-bit significand and keeps
 * its rounding and masks, and that SIGFPE ends the process with code 1 and a Division by zero
 * critical message.
 */
#include "platform/run/fp_environment.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <csignal>
#include <limits>

namespace {

#if defined(__x86_64__) || defined(__i386__)

void set_control_word(unsigned short word) { asm volatile("fldcw %0" : : "m"(word)); }

TEST(FloatingPoint, SetsA64BitSignificandAndTouchesNothingElse) {
  unsigned short before = platform::x87_control_word();
  // Bits 8 and 9 form the precision field: 0x0200 selects 53 bits, and 0x0300, the 64 bits checked
  // below, must come back.
  set_control_word(static_cast<unsigned short>((before & ~0x0300) | 0x0200));  // 53-bit significand
  platform::prepare_floating_point();
  unsigned short after = platform::x87_control_word();
  EXPECT_EQ(after & 0x0300, 0x0300);
  EXPECT_EQ(after & ~0x0300, before & ~0x0300);  // rounding and masks as they were

  // Extended arithmetic: 1 + 2^-63 survives only with a 64-bit significand.
  volatile long double tiny = std::ldexp(1.0L, -63);
  volatile long double sum = 1.0L + tiny;
  EXPECT_NE(sum, 1.0L);
  volatile long double zero = 0.0L;
  EXPECT_TRUE(std::isinf(1.0L / zero));  // masked: no trap
  set_control_word(before);
}

#endif

TEST(FloatingPoint, TheSignalIsAFatalDivisionByZero) {
  platform::prepare_floating_point();
  EXPECT_EXIT(std::raise(SIGFPE), ::testing::ExitedWithCode(1), "Critical Error\nDivision by zero");
}

}  // namespace

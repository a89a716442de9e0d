/*
 * Checks text_to_number, which reads the number at the start of a text into extended precision.
 * Also checks single_to_text, which writes a single as a number item. Process state is reset
 * before and after each test so no error leaks between them.
 */
#include "platform/numbers/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/process/process_state.h"

namespace {

class NumberTextTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_process_state(); }
  void TearDown() override { platform::reset_process_state(); }
};

TEST_F(NumberTextTest, TextToNumberTakesTheNumberAtTheStart) {
  // Blanks and tabs are skipped anywhere, so "12 34" gives 1234. The first character that cannot
  // continue the number ends the scan: "1-2" gives 1 and "1.5.2" gives 1.5. E or D starts the
  // exponent. &H, &O and &B read hex, octal and binary digits. A text with no digits gives 0.
  const struct {
    const char* text;
    long double value;
  } cases[] = {
      {"", 0},           {"1911", 1911},     {"x22)", 0},       {"880)", 880},       {"x 17", 0},
      {" 1 9", 19},      {"\t12", 12},       {"12 34", 1234},   {"-12", -12},        {"+12", 12},
      {"1-2", 1},        {"1 - 2", 1},       {"1.5.2", 1.5L},   {".5", 0.5L},        {"1,5", 1},
      {"1.5E2", 150},    {"1E2E3", 100},     {"1D2", 100},      {"1e - 2", 0.01L},   {"1E+2", 100},
      {"E5", 0},         {"-", 0},           {"   ", 0},        {"0.0", 0},          {"00.05", 0.05L},
      {"1.E2", 100},     {"1.5e2.5", 150},   {"1E-0000000000000000001", 0.1L},
      {"&H1F", 31},      {"&h1f", 31},       {"&O17", 15},      {"&B101", 5},        {"  &HFZ", 15},
      {"&H", 0},         {"&", 0},           {"&X1", 0},        {"&B2", 0},
      {"123456789012345678", 123456789012345678.0L},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::text_to_number(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(NumberTextTest, TextToNumberRoundsToExtended) {
  // 0.1 to the nearest extended value, not to the nearest double.
  EXPECT_EQ(platform::text_to_number("0.1"), 0.1L);
  // 0.1 has no exact binary form, and its nearest double widened to extended differs from the
  // nearest extended value.
  EXPECT_NE(platform::text_to_number("0.1"), static_cast<long double>(0.1));
}

TEST_F(NumberTextTest, NumberItemText) {
  // Up to 7 digits are written plainly; 12345678 rounds to seven significant digits in E form with
  // a two-digit exponent. Trailing mantissa zeros drop ("1E+07"), and -0 is written " 0".
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1, " 1"},           {390, " 390"},          {0, " 0"},           {-0.0f, " 0"},
      {-2.25f, "-2.25"},   {0.5f, " .5"},          {-0.5f, "-.5"},      {0.1f, " .1"},
      {1234567, " 1234567"}, {9999999, " 9999999"}, {12345678, " 1.234568E+07"},
      {1e7f, " 1E+07"},    {3.4028235e38f, " 3.402823E+38"},           {1.5e-8f, " 1.5E-08"},
      {0.001f, " .001"},   {2.5e-7f, " .00000025"}, {7.45f, " 7.45"},   {100.125f, " 100.125"},
      {-390, "-390"},      {1000000, " 1000000"},   {999999.5f, " 999999.5"}, {-9999998, "-9999998"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::single_to_text(c.value), c.text) << c.value;
}

}  // namespace

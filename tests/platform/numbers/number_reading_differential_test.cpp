// A decimal number's conversion to a double against the C library's in the C
// locale, bit for bit: short numbers, which take one product or quotient of
// their digits and a power of ten, and long or far ones, which do not.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/numbers/number_reading.h"
#include "support/written_numbers.h"

namespace {

using testing_support::NumberStyle;
using testing_support::NumberWriter;
using testing_support::WrittenDecimal;

// Digits, a point and an exponent after "e", as a reader hands them over.
platform::DecimalNumber decimal_number_of(const std::string& text) {
  platform::DecimalNumber number;
  size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) text[i] == '.' ? number.take_point() : number.take_digit(text[i]);
  if (i < text.size()) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.set_exponent_negative(text[i++] == '-');
  for (; i < text.size(); ++i) number.take_exponent_digit(text[i]);
  return number;
}

void expect_as_the_c_library(const std::string& text) {
  const double expected = testing_support::c_locale_strtod(text);
  ASSERT_EQ(std::bit_cast<uint64_t>(decimal_number_of(text).to_double()), std::bit_cast<uint64_t>(expected)) << text;
}

TEST(NumberReadingDifferential, DoubleOfADecimalNumberIsTheCLibrarysNearest) {
  NumberWriter writer(5);
  const NumberStyle style{.signs = "", .exponent_letters = "e", .max_digits = 20, .max_exponent = 30};
  for (int n = 0; n < 50000; ++n) {
    WrittenDecimal w = writer.decimal(style);
    if (w.nonzero) expect_as_the_c_library(w.c_text);
  }
}

TEST(NumberReadingDifferential, AtTheBoundsOfTheShortNumbers) {
  for (const char* text : {"123456789012345e22", "123456789012345e-22", "999999999999999e22", "1e22", "1e23",
                           "1e-22", "1e-23", "9007199254740993", "900719925474099.3", "1234567890123456e-5",
                           "0.1", "3.4028235e38", "7.45", "441.58801", "1.9811", ".06479891"})
    expect_as_the_c_library(text);
}

}  // namespace

// text_to_number against the C library in the C locale, on random numbers
// with blanks and tabs anywhere and something that ends the scan behind them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/numbers/number_text.h"
#include "platform/process/process_state.h"
#include "support/written_numbers.h"

namespace {

using testing_support::NumberStyle;
using testing_support::NumberWriter;
using testing_support::WrittenDecimal;

constexpr int kTexts = 20000;
// Characters that end the scan wherever they come.
constexpr std::string_view kEnds = "x),/\"";

std::string with_blanks(std::string text, NumberWriter& writer) {
  for (size_t blanks = writer.below(4); blanks > 0; --blanks)
    text.insert(writer.below(text.size() + 1), 1, writer.one_of(" \t"));
  return text;
}

// Equal as numbers and in sign, so that -0 is not 0.
void expect_same(long double value, long double expected, const std::string& text) {
  ASSERT_EQ(value, expected) << '"' << text << '"';
  ASSERT_EQ(std::signbit(value), std::signbit(expected)) << '"' << text << '"';
}

TEST(TextToNumberDifferential, DecimalNumbersReadAsTheCLibraryReadsThem) {
  platform::reset_process_state();
  NumberWriter writer(3);
  const NumberStyle style{.signs = "+-", .exponent_letters = "EeDd", .max_digits = 24, .max_exponent = 400};
  for (int n = 0; n < kTexts; ++n) {
    WrittenDecimal w = writer.decimal(style);
    std::string text = with_blanks(w.text, writer);
    if (writer.below(2) == 0) text += std::string(1, writer.one_of(kEnds)) + "12";
    long double expected = w.nonzero ? testing_support::c_locale_strtold(w.c_text) : 0;
    expect_same(platform::text_to_number(text), expected, text);
  }
}

// Up to 19 digits and a power of ten up to 27 either way are one product or
// quotient in extended precision; beyond either bound the C library reads them.
TEST(TextToNumberDifferential, AtTheBoundsOfTheShortNumbers) {
  platform::reset_process_state();
  for (const char* text : {"9999999999999999999", "18446744073709551615", "1e27", "1e28", "1e-27", "1e-28",
                           "1234567890123456789e-27", "1234567890123456789e27", ".000000000000000000000000001",
                           "123456789.0123456789", "0.1", "7.65", "1956"})
    expect_same(platform::text_to_number(text), testing_support::c_locale_strtold(text), text);
}

TEST(TextToNumberDifferential, RadixNumbersReadAsTheCLibraryReadsTheirDigits) {
  platform::reset_process_state();
  NumberWriter writer(4);
  for (int n = 0; n < kTexts; ++n) {
    testing_support::WrittenRadix w = writer.radix(true);
    std::string text = std::string(writer.below(3), ' ') + w.text;
    if (writer.below(2) == 0) text += "g9";
    long double expected = testing_support::c_locale_strtoull(w.digits, w.base);
    expect_same(platform::text_to_number(text), expected, text);
  }
}

}  // namespace

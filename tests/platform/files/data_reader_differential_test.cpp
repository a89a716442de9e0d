// The number reader against the C library in the C locale, on random items of
// the item syntax: signs, leading zeros, a point anywhere, the four exponent
// letters, and "&H" and "&O" whole numbers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/files/data_reader.h"
#include "platform/run/errors.h"
#include "support/written_numbers.h"

namespace {

using testing_support::NumberStyle;
using testing_support::NumberWriter;
using testing_support::WrittenDecimal;

constexpr int kItems = 20000;
constexpr double kSingleBound = 3.402823466e38;

uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

// Digits after the 17th significant one become zeros: they are dropped, not
// rounded, and still count for the magnitude.
std::string first_17_digits(std::string c_text) {
  size_t significant = 0;
  for (char& c : c_text) {
    if (c == 'e') break;
    if (c < '0' || c > '9' || (c == '0' && significant == 0)) continue;
    if (++significant > 17) c = '0';
  }
  return c_text;
}

struct Read {
  float value;
  int error;
  int64_t position;
};

Read read_item(const std::string& item) {
  std::string text = item + ",";
  int64_t position = 0;
  platform::reset_error_state();
  float value = platform::read_data_number(text, position);
  Read read{value, platform::pending_error_number(), position};
  platform::reset_error_state();
  return read;
}

TEST(DataReaderDifferential, DecimalItemsReadAsTheirFirst17DigitsThroughADouble) {
  NumberWriter writer(1);
  const NumberStyle style{.signs = "+-", .exponent_letters = "EeDd", .max_digits = 24, .max_exponent = 45};
  for (int n = 0; n < kItems; ++n) {
    WrittenDecimal w = writer.decimal(style);
    double nearest = testing_support::c_locale_strtod(first_17_digits(w.c_text));
    bool overflow = nearest > kSingleBound || nearest < -kSingleBound;
    float expected = w.nonzero && !overflow ? static_cast<float>(nearest) : 0.0f;
    Read read = read_item(w.text);
    ASSERT_EQ(bits(read.value), bits(expected)) << w.text;
    ASSERT_EQ(read.error, overflow ? platform::kOverflow : 0) << w.text;
    ASSERT_EQ(read.position, overflow ? 0 : static_cast<int64_t>(w.text.size() + 1)) << w.text;
  }
}

// Digits with at most one point are read in one pass while a double holds
// their digits and their power of ten exactly; on either side of those bounds
// they read as every other item.
TEST(DataReaderDifferential, PlainItemsAtTheBoundsOfTheOnePassReading) {
  for (const char* item : {"9007199254740992", "9007199254740993", "90071992547409.93", "900719925474099.2",
                           "12345678901234567890", ".0000000000000000000001", ".00000000000000000000001",
                           "1234567.000000000000000", "00000000000000000000000000000007.5", "6.600000", "3.",
                           "0.000", "", "."}) {
    const std::string text = item;
    const bool nonzero = text.find_first_of("123456789") != std::string::npos;
    const float expected = nonzero ? static_cast<float>(testing_support::c_locale_strtod(first_17_digits(text))) : 0;
    Read read = read_item(text);
    EXPECT_EQ(bits(read.value), bits(expected)) << item;
    EXPECT_EQ(read.error, 0) << item;
    EXPECT_EQ(read.position, static_cast<int64_t>(text.size() + 1)) << item;
  }
}

TEST(DataReaderDifferential, RadixItemsReadAsTheCLibraryReadsTheirDigits) {
  NumberWriter writer(2);
  for (int n = 0; n < kItems; ++n) {
    testing_support::WrittenRadix w = writer.radix();
    double exact = static_cast<double>(testing_support::c_locale_strtoull(w.digits, w.base));
    Read read = read_item(w.text);
    ASSERT_EQ(bits(read.value), bits(static_cast<float>(exact))) << w.text;
    ASSERT_EQ(read.error, 0) << w.text;
  }
}

}  // namespace

/*
 * Checks the two catalogue readers, which take the text and a position by reference. On success a
 * reader moves the position past the item and its comma. On failure it returns zero or an empty
 * string, raises a pending error and leaves the position at the item. Errors live in shared state:
 * reset_error_state clears them, pending_error_number reads them, and while one is pending both
 * readers do nothing. The fixture resets the whole process state around each test, and number()
 * brackets each read with error resets so that one case's error cannot block the next.
 */
#include "platform/files/data_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "platform/process/process_state.h"
#include "platform/run/errors.h"

namespace {

// Comparing bits makes a one-step rounding difference or a signed zero count as a mismatch, which
// float equality would let pass.
uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

class DataReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_process_state(); }
  void TearDown() override { platform::reset_process_state(); }

  // Reads one number item from the start of `text`; the error it raised, if any.
  float number(const std::string& text) {
    // A leftover error would make the reader return zero without moving, as
    // ReadsNothingWhileAnErrorIsPending shows.
    platform::reset_error_state();
    // The text is kept in a member so that a case can compare position_ with text_.size().
    text_ = text;
    position_ = 0;
    float value = platform::read_data_number(text_, position_);
    error_ = platform::pending_error_number();
    platform::reset_error_state();
    return value;
  }

  std::string text_;
  int64_t position_ = 0;
  int error_ = 0;
};

// Each item gets a trailing comma, and success leaves the position just past it. Empty items, a
// lone point and long runs of zeros read as zero without error.
TEST_F(DataReaderTest, NumberItemsOfTheCatalogueForms) {
  const struct {
    const char* item;
    uint32_t stored;
  } cases[] = {
      {"0", bits(0.0f)},          {"00", bits(0.0f)},         {"00000000000", bits(0.0f)},
      {"000000000000", bits(0.0f)}, {"0.", bits(0.0f)},       {"00.000", bits(0.0f)},
      {"0.0000000", bits(0.0f)},  {".", bits(0.0f)},          {"", bits(0.0f)},
      {"0490", bits(490.0f)},     {"001", bits(1.0f)},        {"000106", bits(106.0f)},
      {"90.", bits(90.0f)},       {".9", 0x3F666666},         {".200000", bits(0.2f)},
      {"6.600000", bits(6.6f)},   {"2.700", 0x402CCCCD},      {"1.660", bits(1.66f)},
      {"7.45", 0x40EE6666},       {"46986", bits(46986.0f)},  {"2000.0", bits(2000.0f)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bits(number(std::string(c.item) + ",")), c.stored) << '"' << c.item << '"';
    EXPECT_EQ(error_, 0) << c.item;
    EXPECT_EQ(position_, static_cast<int64_t>(text_.size())) << "past the comma: " << c.item;
  }
}

// These items have no trailing comma, so reaching the end of the text also counts as success. A
// sign or exponent letter with no digits adds nothing. "1E-46" quietly becomes zero, unlike the
// overflow cases below. 2^64-1 rounds to the nearest single.
TEST_F(DataReaderTest, SignsExponentsAndRadixItems) {
  const struct {
    const char* item;
    float value;
  } cases[] = {
      {"-5", -5},          {"+5", 5},          {"-", 0},           {"-0.0", 0},
      {"1E3", 1000},       {"1e3", 1000},      {"1D3", 1000},      {"1d+3", 1000},
      {"25E-1", 2.5f},     {"1.5E+02", 150},   {"1.E2", 100},      {"E5", 0},
      {"1E", 1},           {"1E-", 1},         {"1E0000000000000000000000001", 10},
      {"1E-46", 0},        {"1e-400", 0},      {"&H1F", 31},       {"&h1f", 31},
      {"&O17", 15},        {"&o17", 15},       {"&", 0},           {"&H", 0},
      {"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0f},
      {"&O1777777777777777777777", 18446744073709551615.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(number(c.item), c.value) << '"' << c.item << '"';
    EXPECT_EQ(error_, 0) << c.item;
  }
}

// A decimal item becomes a double from its first 17 significant digits and only then a single, so
// it is rounded twice.
TEST_F(DataReaderTest, ValueGoesThroughDoubleThenSingle) {
  // Just above the midpoint of the singles 1 and 1 + 2^-23, but within half
  // a double step of it: the double is the midpoint, which ties to even.
  EXPECT_EQ(bits(number("1.0000000596046448")), 0x3F800000u);
  // This double lies above the midpoint, so it rounds up one step.
  EXPECT_EQ(bits(number("1.00000006")), 0x3F800001u);
  // Only 17 digits count: the 18th and 19th would round the double up.
  EXPECT_EQ(bits(number("1.000000059604644887")), 0x3F800000u);
  // The 17th digit alone lifts the double above the midpoint.
  EXPECT_EQ(bits(number("1.0000000596046449")), 0x3F800001u);
  // Dropped integer digits still count for the magnitude.
  EXPECT_EQ(number("123456789012345678901"), 123456789012345678901.0f);
}

// Each bad item sits between good ones, and reading starts at position 2, so the item is never
// consumed. Overflow covers values past the single range of either sign, beyond a double, overlong
// digit runs, an exponent too long to hold, and radix values beyond 64 bits.
TEST_F(DataReaderTest, BadItemsFailAndLeaveThePositionAtTheItem) {
  const struct {
    std::string item;
    int error;
  } cases[] = {
      {"1 0", platform::kSyntaxError},      {" 1", platform::kSyntaxError},
      {"1..2", platform::kSyntaxError},     {"1.2.3", platform::kSyntaxError},
      {"1E5.0", platform::kSyntaxError},    {"1E5E5", platform::kSyntaxError},
      {"1-2", platform::kSyntaxError},      {"--5", platform::kSyntaxError},
      {"1E+-5", platform::kSyntaxError},    {"\"5\"", platform::kSyntaxError},
      {"12a", platform::kSyntaxError},      {"-&H1", platform::kSyntaxError},
      {"&HG", platform::kSyntaxError},      {"&X1", platform::kSyntaxError},
      {"&O8", platform::kSyntaxError},      {"3.4028235e38", platform::kOverflow},
      {"-3.4028235e38", platform::kOverflow}, {"1e309", platform::kOverflow},
      {"1" + std::string(256, '0'), platform::kOverflow},
      {"." + std::string(257, '1'), platform::kOverflow},
      {"1E-1234567890123456789", platform::kOverflow},
      {"&H10000000000000000", platform::kOverflow},
      {"&O2000000000000000000000", platform::kOverflow},
  };
  for (const auto& c : cases) {
    std::string text = "7," + c.item + ",8,";
    int64_t position = 2;
    platform::reset_error_state();
    EXPECT_EQ(platform::read_data_number(text, position), 0.0f) << c.item;
    EXPECT_EQ(platform::pending_error_number(), c.error) << c.item;
    EXPECT_EQ(position, 2) << c.item;
  }
}

// These sit on the near side of the overflow cases: the largest single, 256 fraction digits where
// 257 overflow, and a long exponent whose value is small.
TEST_F(DataReaderTest, LimitsThatStillRead) {
  EXPECT_EQ(bits(number("3.402823466e38")), 0x7F7FFFFFu);
  EXPECT_EQ(number("." + std::string(256, '1')), 0.11111111111111111f);
  EXPECT_EQ(number("1E-000000000000000001"), 0.1f);
  EXPECT_EQ(error_, 0);
}

// A leading comma is an empty item that reads as zero and moves one place. At the end of the text
// (position 4) both readers raise out of data and stay put.
TEST_F(DataReaderTest, ItemsInTurnAndPastTheEnd) {
  std::string text = ",5,6";
  int64_t position = 0;
  EXPECT_EQ(platform::read_data_number(text, position), 0.0f);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(platform::read_data_number(text, position), 5.0f);
  EXPECT_EQ(platform::read_data_number(text, position), 6.0f);
  EXPECT_EQ(position, 4);
  EXPECT_FALSE(platform::error_pending());

  EXPECT_EQ(platform::read_data_number(text, position), 0.0f);
  EXPECT_EQ(platform::pending_error_number(), platform::kOutOfData);
  EXPECT_EQ(position, 4);
  // Without this reset the string read would do nothing because of the pending error, instead of
  // raising its own.
  platform::reset_error_state();
  EXPECT_EQ(platform::read_data_string(text, position), "");
  EXPECT_EQ(platform::pending_error_number(), platform::kOutOfData);
  EXPECT_EQ(position, 4);
}

// The error set directly by raise_error is neither moved past nor replaced.
TEST_F(DataReaderTest, ReadsNothingWhileAnErrorIsPending) {
  std::string text = "5,\"a\",";
  int64_t position = 0;
  platform::raise_error(platform::kOverflow);
  EXPECT_EQ(platform::read_data_number(text, position), 0.0f);
  EXPECT_EQ(platform::read_data_string(text, position), "");
  EXPECT_EQ(position, 0);
  EXPECT_EQ(platform::pending_error_number(), platform::kOverflow);
}

// Quoted items lose their quotes and may hold commas. Unquoted items keep their spaces and inner
// quotes and end at the comma. A quote that is not the first character is literal. An unclosed
// quote reads to the end.
TEST_F(DataReaderTest, TextItems) {
  const struct {
    std::string text;
    std::string value;
    int64_t next;  // the position afterwards
  } cases[] = {
      {"\"abc\",x", "abc", 6},
      {"\"    11,51x50 Werder              1869\",", "    11,51x50 Werder              1869", 40},
      {"\"HOST 7.78mm (7.78x52)  \",", "HOST 7.78mm (7.78x52)  ", 26},
      {"abc,", "abc", 4},
      {"  a b ,", "  a b ", 7},
      {"ab\"c\"d,", "ab\"c\"d", 7},
      {" \"x\",", " \"x\"", 5},
      {",", "", 1},
      {"\"\",", "", 3},
      {"\"a,b", "a,b", 4},
      {"last", "last", 4},
  };
  for (const auto& c : cases) {
    int64_t position = 0;
    platform::reset_error_state();
    EXPECT_EQ(platform::read_data_string(c.text, position), c.value) << c.text;
    EXPECT_EQ(position, c.next) << c.text;
    EXPECT_FALSE(platform::error_pending()) << c.text;
  }
}

// Only a comma may follow a closing quote. Anything else is out of data, with the position left on
// that character, index 4.
TEST_F(DataReaderTest, CharacterAfterTheClosingQuoteIsOutOfData) {
  for (std::string text : {"\"ab\"c,", "\"ab\" ,", "\"ab\"\","}) {
    int64_t position = 0;
    platform::reset_error_state();
    EXPECT_EQ(platform::read_data_string(text, position), "") << text;
    EXPECT_EQ(platform::pending_error_number(), platform::kOutOfData) << text;
    EXPECT_EQ(position, 4) << "stays on the character: " << text;
  }
}

}  // namespace

/*
 * Checks the line editor key by key. typed() feeds keys through edit_line one at a time, and each
 * parameterized case gives the line that must remain and the bit pattern of entry_value on it.
 * is_accepted_entry must accept every such line and refuse whole lines that break a rule. The
 * fixture at the end drives input_values from the key queue and checks the echo, the cursor after
 * Enter, keys without a byte, a request to end while waiting, and that a pending error leaves both
 * the target and the queue alone.
 */
#include "platform/screen/line_editor.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "platform/process/routine_runner.h"
#include "platform/run/errors.h"
#include "platform/run/run_control.h"
#include "platform/run/step_control.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

// The line after typing every byte of keys, one key at a time.
std::string typed(std::string_view keys) {
  // Each key is applied to the line built so far, so a refused key leaves the line unchanged and
  // later keys still count, as "+5" keeping only "5" shows.
  std::string line;
  for (char key : keys) line = platform::edit_line(line, static_cast<unsigned char>(key));
  return line;
}

// Values are compared as bit patterns, so -0 and 0 differ and a wrong last bit cannot hide behind
// a float comparison.
uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

// One case: keys go through typed(), and the other two fields are what must come out.
struct EntryCase {
  const char* keys;
  const char* line;   // what stays on the line
  uint32_t value;     // the bits of its value
};

class TypedEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(TypedEntry, KeepsTheAcceptedLineAndItsValue) {
  const EntryCase& c = GetParam();
  std::string line = typed(c.keys);
  EXPECT_EQ(line, c.line);
  EXPECT_TRUE(platform::is_accepted_entry(line));
  EXPECT_EQ(bits(platform::entry_value(line)), c.value) << line;
}

// These lines are typed with no refused key. The empty line and lone signs or points have value
// zero, "-0" keeps the sign bit, and a trailing "E" or "E-" leaves the mantissa's value.
INSTANTIATE_TEST_SUITE_P(
    Accepted, TypedEntry,
    ::testing::Values(EntryCase{"", "", 0x00000000}, EntryCase{"-", "-", 0x00000000},
                      EntryCase{".", ".", 0x00000000}, EntryCase{"-.", "-.", 0x00000000},
                      EntryCase{"-0", "-0", 0x80000000}, EntryCase{"0.000", "0.000", 0x00000000},
                      EntryCase{"5.", "5.", 0x40A00000}, EntryCase{".5", ".5", 0x3F000000},
                      EntryCase{"-.5", "-.5", 0xBF000000}, EntryCase{"123456789", "123456789", 0x4CEB79A3},
                      EntryCase{"123456789.", "123456789.", 0x4CEB79A3},
                      EntryCase{"123456789.0", "123456789.0", 0x4CEB79A3},
                      EntryCase{"0.12345678", "0.12345678", 0x3DFCD6E9},
                      EntryCase{".0012345678", ".0012345678", 0x3AA1D139},
                      EntryCase{"1e+5", "1e+5", 0x47C35000}, EntryCase{"1E0", "1E0", 0x3F800000},
                      EntryCase{"1E", "1E", 0x3F800000}, EntryCase{"1E-", "1E-", 0x3F800000},
                      // rounded once from the exact decimal, not through a double
                      EntryCase{"1677721700000000000001E-14", "1677721700000000000001E-14", 0x4B800001}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Each case holds keys the editor refuses, and the kept line is the keys minus those. "05" keeps
// "0" because no digit may follow a leading zero, "1.E5" and "0E1" refuse the exponent letter, and
// "4E38" drops its last 8 because 4E38 lies beyond the single range.
INSTANTIATE_TEST_SUITE_P(
    RefusedKeysLeaveNoTrace, TypedEntry,
    ::testing::Values(EntryCase{"+5", "5", 0x40A00000}, EntryCase{"1 2", "12", 0x41400000},
                      EntryCase{"05", "0", 0x00000000}, EntryCase{"0E1", "0", 0x00000000},
                      EntryCase{"1D5", "15", 0x41700000}, EntryCase{"1d5", "15", 0x41700000},
                      EntryCase{"1.E5", "1.5", 0x3FC00000}, EntryCase{"1,5", "15", 0x41700000},
                      EntryCase{"3.14159265", "3.1415926", 0x40490FDA}, EntryCase{"4E38", "4E3", 0x457A0000},
                      EntryCase{"1E05", "1E0", 0x3F800000}, EntryCase{"1..5", "1.5", 0x3FC00000},
                      EntryCase{"--1", "-1", 0xBF800000}, EntryCase{"1-", "1", 0x3F800000},
                      EntryCase{"12345678.9", "12345678.", 0x4B3C614E},
                      EntryCase{"123456789.01", "123456789.0", 0x4CEB79A3},
                      EntryCase{"0.123456789", "0.12345678", 0x3DFCD6E9},
                      EntryCase{"1E2E3", "1E23", 0x65A96816}, EntryCase{"x1y", "1", 0x3F800000}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A key that would take the value past the largest single, or past the point where it could still
// reach the smallest, is refused. What remains is a shorter line with a far smaller value, as
// "1E-46" keeping "1E-4". A line still short of the smallest single that can grow into it stays.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, TypedEntry,
    ::testing::Values(EntryCase{"3.4028235E38", "3.4028235E38", 0x7F7FFFFF},
                      EntryCase{"340282346638528859811704183484516925440", "340282346638528859811704183484516925440",
                                0x7F7FFFFF},
                      // would round to infinity: the last key is refused
                      EntryCase{"3.4028236E38", "3.4028236E3", 0x4554AD2D},
                      EntryCase{"340282360000000000000000000000000000000", "34028236000000000000000000000000000000",
                                0x7DCCCCCD},
                      EntryCase{"3.402824E38", "3.402824E3", 0x4554AD2F},
                      EntryCase{"1E-45", "1E-45", 0x00000001}, EntryCase{"1.401298E-45", "1.401298E-45", 0x00000001},
                      EntryCase{"1.401297E-45", "1.401297E-4", 0x3912EFC8}, EntryCase{"1E-46", "1E-4", 0x38D1B717},
                      EntryCase{".00000000000000000000000000000000000000000001", ".00000000000000000000000000000000000000000001",
                                0x00000007},
                      EntryCase{"-.00000000000000000000000000000000000000000000", "-.0000000000000000000000000000000000000000000",
                                0x80000000},  // the 44th zero refused
                      EntryCase{".00000000000000000000000000000000000000000001E-1",
                                ".00000000000000000000000000000000000000000001E-1", 0x00000001}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// "&H" and "&O" digits are read as one unsigned whole number and rounded once. Seventeen F digits
// keep only sixteen, and 2^64-1 rounds to 2^64 (0x5F800000). A digit outside the base is refused
// ("&HG1", "&o8"), and so is "&" after a sign. A quote may open the line and close it, and keys
// after the closing quote are refused.
INSTANTIATE_TEST_SUITE_P(
    RadixAndQuotes, TypedEntry,
    ::testing::Values(EntryCase{"&", "&", 0x00000000}, EntryCase{"&H", "&H", 0x00000000},
                      EntryCase{"&O", "&O", 0x00000000}, EntryCase{"&HA", "&HA", 0x41200000},
                      EntryCase{"&hff", "&hff", 0x437F0000}, EntryCase{"&HG1", "&H1", 0x3F800000},
                      EntryCase{"&HFFFFFFFFFFFFFFFFF", "&HFFFFFFFFFFFFFFFF", 0x5F800000},
                      EntryCase{"&O17", "&O17", 0x41700000}, EntryCase{"&o8", "&o", 0x00000000},
                      EntryCase{"&O17777777777777777777777", "&O1777777777777777777777", 0x5F800000},
                      EntryCase{"&X-5", "&", 0x00000000}, EntryCase{"-&H1", "-1", 0xBF800000},
                      EntryCase{"\"", "\"", 0x00000000}, EntryCase{"\"12\"", "\"12\"", 0x41400000},
                      EntryCase{"\"12\"3", "\"12\"", 0x41400000}, EntryCase{"\"+-1", "\"-1", 0xBF800000}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Backspace removes the last character and does nothing on an empty line. Removing "E3" in "4E3"
// lets a point be typed again. Tab, carriage return and the other control bytes here are refused
// like any other key.
INSTANTIATE_TEST_SUITE_P(
    EditingKeys, TypedEntry,
    ::testing::Values(EntryCase{"12\b3", "13", 0x41500000}, EntryCase{"\b\b1", "1", 0x3F800000},
                      EntryCase{"1.5\b\b7", "17", 0x41880000}, EntryCase{"4E3\b\b.5", "4.5", 0x40900000},
                      EntryCase{"1\t2", "12", 0x41400000}, EntryCase{"1\a\n\v\f\x1c\x1d\x1e\x1f" "2", "12", 0x41400000},
                      EntryCase{"1\r2", "12", 0x41400000}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Twenty-two octal digits hold 64 bits only when the first digit is 0 or 1 (1 + 21 × 3 bits), so
// after a leading 2 the 22nd digit is refused.
TEST(EntryOctal, TwentyTwoDigitsMustStartWithZeroOrOne) {
  std::string line = typed("&O2777777777777777777777");
  EXPECT_EQ(line, "&O277777777777777777777");  // the 22nd digit refused
  EXPECT_TRUE(platform::is_accepted_entry("&O0777777777777777777777"));
}

// is_accepted_entry judges a whole line at once, so it refuses lines that typing could never
// build, such as "00", "1E00" or text after a closing quote, as well as values beyond the range.
TEST(EntryChecker, RefusesWholeLinesThatBreakARule) {
  for (const char* line : {"+", " ", "1 ", "00", "1.2.3", "E5", ".E5", "0E5", "1E+05", "1E00", "\"1\"\"",
                           "&H12345678901234567", "5\"", "1E39", "1E-46", "3.4028236E38"})
    EXPECT_FALSE(platform::is_accepted_entry(line)) << line;
}

// The key loop itself, on the routine's side of the key queue.
class InputValues : public ::testing::Test {
 protected:
  // Resetting before and after keeps queued keys, screen contents and raised errors from passing
  // between tests.
  void SetUp() override { testing_support::reset_platform_state(nullptr); }
  void TearDown() override { testing_support::reset_platform_state(nullptr); }
};

TEST_F(InputValues, EchoesAcceptedKeysAndEndsTheLineOnEnter) {
  platform::print_string(" Q ", false);
  // The length 8 is passed because the keys hold byte 0. Typed are 1, refused +, byte 0, refused
  // K, 2, a backspace removing it, 5 and Enter, so only "15" is echoed after the prompt.
  for (char key : std::string_view("1+\x00" "K2\b5\r", 8)) platform::push_key(static_cast<unsigned char>(key));
  float target = -1;
  platform::input_values(target);
  EXPECT_EQ(target, 15.0f);
  platform::ScreenSnapshot screen = platform::snapshot_screen();
  EXPECT_EQ(testing_support::trimmed_row_text(screen, 1), " Q 15");
  EXPECT_EQ(screen.cursor_row, 2);
  EXPECT_EQ(screen.cursor_column, 1);
}

// Ctrl+Space types byte 0: one key, refused, and the keys after it count.
TEST_F(InputValues, ByteZeroIsOneRefusedKey) {
  // The explicit length 6 keeps the leading byte 0 from ending the string. Each byte 0 is refused
  // on its own, and 5 and 6 still count.
  for (char key : std::string_view("\0" "56\0\0\r", 6)) platform::push_key(static_cast<unsigned char>(key));
  float target = -1;
  platform::input_values(target);
  EXPECT_EQ(target, 56.0f);
  EXPECT_EQ(testing_support::trimmed_row_text(platform::snapshot_screen(), 1), "56");
}

// Arrows and function keys give no byte: the line editor ignores them, and
// byte 0 stays a refused key of its own.
TEST_F(InputValues, KeysWithoutAByteAreIgnored) {
  platform::push_special_key();
  platform::push_key('5');
  platform::push_special_key();
  platform::push_key('\0');
  platform::push_special_key();
  platform::push_key('6');
  platform::push_key('\r');
  float target = -1;
  platform::input_values(target);
  EXPECT_EQ(target, 56.0f);
  EXPECT_EQ(testing_support::trimmed_row_text(platform::snapshot_screen(), 1), "56");
  // After Enter the queue is empty, so every key without a byte was taken and dropped rather than
  // left behind.
  platform::KeyEvent left;
  EXPECT_FALSE(platform::take_key(left));
}

TEST_F(InputValues, ARequestToEndHaltsTheWait) {
  // The closer requests an end after 150 ms, while input_values is blocked waiting for keys, and
  // run_routine must then return the normal exit code.
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    platform::request_end();
  });
  int code = platform::run_routine([] {
    float target;
    platform::input_values(target);
  });
  closer.join();
  EXPECT_EQ(code, platform::kExitNormal);
}

TEST_F(InputValues, DoesNothingWhileAnErrorIsPending) {
  // With an error pending, input_values returns at once: the target keeps 3 and the pushed key
  // stays in the queue.
  platform::raise_error(platform::kOverflow);
  platform::push_key('7');
  float target = 3;
  platform::input_values(target);
  EXPECT_EQ(target, 3.0f);
  platform::KeyEvent key;
  EXPECT_TRUE(platform::take_key(key));  // the key was not read
}

}  // namespace

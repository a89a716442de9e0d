// With a decimal-comma locale set for the process, where the C library's own
// strtod reads "10.5" as 10, every reader still takes "." as the point and
// single_to_text still writes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files/data_reader.h"
#include "platform/numbers/number_text.h"
#include "platform/process/process_state.h"
#include "platform/run/errors.h"
#include "platform/screen/line_editor.h"
#include "support/decimal_comma_locale.h"

namespace {

class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_process_state();
    // A non-empty result names what is missing for the locale. The test is then skipped rather
    // than failed.
    std::string missing = testing_support::set_decimal_comma_locale();
    if (!missing.empty()) GTEST_SKIP() << missing;
    // strtod stopping at the point to give 10 shows the locale is in effect. Any reader that
    // passes below therefore does not use the locale's decimal point.
    ASSERT_EQ(std::strtod("10.5", nullptr), 10.0) << "the locale should make the C library stop at the point";
  }
  // Restoring the C locale keeps later tests in the process reading "." as the point.
  void TearDown() override {
    testing_support::restore_c_locale();
    platform::reset_process_state();
  }
};

TEST_F(DecimalCommaLocale, ReadersTakeThePoint) {
  const struct {
    std::string text;
    float single;
    long double extended;
  } cases[] = {
      {"10.5", 10.5f, 10.5L}, {".25", 0.25f, 0.25L}, {"1.5E1", 15.0f, 15.0L}, {"0.1", 0.1f, 0.1L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The trailing comma ends the data item, and read_data_number moves position past it.
    std::string item = c.text + ",";
    int64_t position = 0;
    EXPECT_EQ(platform::read_data_number(item, position), c.single);
    EXPECT_FALSE(platform::error_pending());
    EXPECT_EQ(platform::text_to_number(c.text), c.extended);
    std::string line;
    // Feeding each character as a key builds the entry as typed. The point key must be accepted,
    // and entry_value then reads the finished line as a single.
    for (char key : c.text) line = platform::edit_line(line, static_cast<unsigned char>(key));
    EXPECT_EQ(line, c.text);
    EXPECT_EQ(platform::entry_value(line), c.single);
  }
}

TEST_F(DecimalCommaLocale, TheCommaStaysNoPoint) {
  // The comma ends the number, so only 10 is read.
  EXPECT_EQ(platform::text_to_number("10,5"), 10.0L);
  // A comma key is refused, leaving the entry unchanged.
  EXPECT_EQ(platform::edit_line("10", ','), "10");
  std::string text = "10,5,";
  int64_t position = 0;
  // The first read stops at the comma and moves position past it, so the second read takes 5.
  EXPECT_EQ(platform::read_data_number(text, position), 10.0f);
  EXPECT_EQ(platform::read_data_number(text, position), 5.0f);
}

TEST_F(DecimalCommaLocale, NumberItemTextsWriteThePoint) {
  // A positive number gets a leading blank in place of a sign. A value below 1 loses its leading
  // zero, as in "-.25".
  EXPECT_EQ(platform::single_to_text(10.5f), " 10.5");
  EXPECT_EQ(platform::single_to_text(-0.25f), "-.25");
  EXPECT_EQ(platform::single_to_text(1.5e7f), " 1.5E+07");
}

}  // namespace

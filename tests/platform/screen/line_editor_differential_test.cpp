// The line editor's value against the C library in the C locale: on lines
// typed from random keys, and on random numbers of its grammar, whose
// acceptance must also follow the single-precision range.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screen/line_editor.h"
#include "support/written_numbers.h"

namespace {

using testing_support::NumberStyle;
using testing_support::NumberWriter;
using testing_support::WrittenDecimal;

constexpr int kLines = 20000;

uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

// The value of an accepted line as the C library reads it: "&H" and "&O"
// digits by strtoull, rounded once to single; anything else by strtof.
float c_locale_value(std::string_view line) {
  if (!line.empty() && line.front() == '"') line.remove_prefix(1);
  if (!line.empty() && line.back() == '"') line.remove_suffix(1);
  if (line.empty() || line.front() != '&') return testing_support::c_locale_strtof(std::string(line));
  if (line.size() < 2) return 0;
  int base = line[1] == 'H' || line[1] == 'h' ? 16 : 8;
  return static_cast<float>(testing_support::c_locale_strtoull(std::string(line.substr(2)), base));
}

TEST(LineEditorDifferential, LinesTypedFromRandomKeysHaveTheCLibrarysValue) {
  NumberWriter writer(5);
  const std::string_view keys = "0123456789012345678901234567890123456789..--+eEdD&hHoOaFx\" ,\b";
  for (int n = 0; n < kLines; ++n) {
    std::string line;
    for (size_t count = 1 + writer.below(30); count > 0; --count)
      line = platform::edit_line(line, static_cast<unsigned char>(writer.one_of(keys)));
    ASSERT_TRUE(platform::is_accepted_entry(line)) << line;
    ASSERT_EQ(bits(platform::entry_value(line)), bits(c_locale_value(line))) << line;
  }
}

TEST(LineEditorDifferential, NumbersOfTheGrammarFollowTheRangeAndHaveTheCLibrarysValue) {
  NumberWriter writer(6);
  const NumberStyle style{.signs = "-",
                          .exponent_letters = "Ee",
                          .leading_zeros = false,
                          .exponent_after_digit_only = true,
                          .max_digits = 8,
                          .max_exponent = 50};
  int accepted = 0;
  for (int n = 0; n < kLines; ++n) {
    WrittenDecimal w = writer.decimal(style);
    std::string line = writer.below(4) == 0 ? "\"" + w.text + (writer.below(2) == 0 ? "\"" : "") : w.text;
    // Every number of at most eight significant digits within the range is
    // taken, and none that would round to infinity or lies a digit below the
    // smallest single. Between that and the smallest single a short line
    // such as "1E-45" could still grow into one, and is taken too.
    double magnitude = std::fabs(testing_support::c_locale_strtod(w.c_text));
    bool within = magnitude == 0 || (magnitude >= 1.401298e-45 && magnitude <= 3.4028235e38);
    bool beyond = magnitude >= 3.4028236e38 || (magnitude > 0 && magnitude < 1e-45);
    if (within || beyond) {
      ASSERT_EQ(platform::is_accepted_entry(line), within) << line;
    }
    if (!platform::is_accepted_entry(line)) continue;
    ++accepted;
    ASSERT_EQ(bits(platform::entry_value(line)), bits(testing_support::c_locale_strtof(w.c_text))) << line;
  }
  EXPECT_GT(accepted, kLines / 2) << "the numbers drawn should mostly lie in the range";
}

TEST(LineEditorDifferential, RadixEntriesRoundTheirDigitsOnceToSingle) {
  NumberWriter writer(7);
  for (int n = 0; n < kLines; ++n) {
    testing_support::WrittenRadix w = writer.radix();
    ASSERT_TRUE(platform::is_accepted_entry(w.text)) << w.text;
    float once = static_cast<float>(testing_support::c_locale_strtoull(w.digits, w.base));
    ASSERT_EQ(bits(platform::entry_value(w.text)), bits(once)) << w.text;
  }
}

}  // namespace

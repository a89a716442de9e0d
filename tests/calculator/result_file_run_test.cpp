// "Ammo.txt" as whole runs leave it: the question answered with a typed
// comparative value, the catalogue loaded, the list written.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "support/decimal_comma_locale.h"
#include "support/golden_file.h"
#include "support/scripted_host.h"
#include "support/text_file.h"

namespace {

using testing_support::run_routine_headless;
using testing_support::RunOptions;
using testing_support::RunResult;

RunResult run_with_answer(const std::string& answer, std::deque<bool> dialog_answers = {}) {
  RunOptions options;
  options.keys = answer + "\r";
  options.answers = std::move(dialog_answers);
  return run_routine_headless(options);
}

// The result lines, without the empty line behind each class.
std::vector<std::string> result_lines(const std::string& text) {
  std::vector<std::string> lines = testing_support::lines_of(text);
  std::erase(lines, "");
  return lines;
}

std::string line_starting(const std::vector<std::string>& lines, const std::string& name) {
  for (const std::string& line : lines)
    if (line.starts_with(name)) return line;
  return "";
}

void expect_golden_file(const RunResult& run) {
  ASSERT_TRUE(run.ammo_txt);
  EXPECT_TRUE(run.dialogs.empty());
  EXPECT_TRUE(testing_support::is_golden_file(*run.ammo_txt));
}

TEST(ResultFileRun, DefaultAnswerWritesTheGoldenFile) {
  for (const char* answer : {"", "10.5", "0"}) {
    SCOPED_TRACE(answer);
    expect_golden_file(run_with_answer(answer));
  }
}

// The answer is typed as "10.5" and the catalogue's numbers hold points,
// whatever the locale says.
TEST(ResultFileRun, ADecimalCommaLocaleChangesNoByte) {
  std::string missing = testing_support::set_decimal_comma_locale();
  if (!missing.empty()) GTEST_SKIP() << missing;
  RunResult run = run_with_answer("10.5");
  testing_support::restore_c_locale();
  expect_golden_file(run);
}

TEST(ResultFileRun, NegativeValueGivesLessThanOneDieEverywhere) {
  RunResult run = run_with_answer("-10.5");
  ASSERT_TRUE(run.ammo_txt);
  std::vector<std::string> lines = result_lines(*run.ammo_txt);
  ASSERT_EQ(lines.size(), 389u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.substr(40, 4), " 1D-") << line;
    std::string wound = line.substr(45, 7);
    EXPECT_TRUE(wound == "       " || wound.starts_with(" / 1D-")) << line;
  }
  EXPECT_TRUE(run.dialogs.empty());
}

TEST(ResultFileRun, LargeValuesWidenTheColumnsOfTheirRows) {
  RunResult at_38_6 = run_with_answer("38.6");
  ASSERT_TRUE(at_38_6.ammo_txt);
  EXPECT_EQ(line_starting(result_lines(*at_38_6.ammo_txt), "TRAV 15 x 75 mm RC(E) ").substr(45, 7), " /99D+2");

  RunResult at_38_67 = run_with_answer("38.67");
  ASSERT_TRUE(at_38_67.ammo_txt);
  std::vector<std::string> lines = result_lines(*at_38_67.ammo_txt);
  std::string row_297 = line_starting(lines, "TRAV 15 x 75 mm RC(E) ");
  EXPECT_EQ(row_297.size(), 128u);
  EXPECT_EQ(row_297.substr(45, 9), " /%100D-1");
  for (const std::string& line : lines) {
    if (line != row_297) {
      EXPECT_EQ(line.size(), 126u) << line;
    }
  }

  // Row 272's dice column is the first to reach 100 dice.
  RunResult at_56_96 = run_with_answer("56.96");
  ASSERT_TRUE(at_56_96.ammo_txt);
  lines = result_lines(*at_56_96.ammo_txt);
  std::string row_272 = line_starting(lines, "TRAV 4mm VRF Gauss Gun ");
  EXPECT_EQ(row_272.substr(40, 5), "%100D");
  for (const std::string& line : lines) {
    if (line != row_272) {
      EXPECT_EQ(line.substr(40, 5).find('%'), std::string::npos) << line;
    }
  }
}

// The largest value the question takes: the damages leave the range of the
// dice fields, and every line brings error dialogs.
const std::string kLargestAnswer = "3.4E38";

TEST(ResultFileRun, RunEndedMidListingLeavesAPrefixOfTheCompleteFile) {
  RunResult complete = run_with_answer(kLargestAnswer, std::deque<bool>(100000, true));
  ASSERT_TRUE(complete.ammo_txt);
  ASSERT_GT(complete.dialogs.size(), 100u);
  EXPECT_EQ(result_lines(*complete.ammo_txt).size(), 389u);

  RunResult ended = run_with_answer(kLargestAnswer, std::deque<bool>(60, true));
  ASSERT_TRUE(ended.ammo_txt);
  EXPECT_EQ(ended.dialogs.size(), 61u);
  EXPECT_LT(ended.ammo_txt->size(), complete.ammo_txt->size());
  EXPECT_GT(ended.ammo_txt->size(), 0u);
  EXPECT_TRUE(complete.ammo_txt->starts_with(*ended.ammo_txt));
}

}  // namespace

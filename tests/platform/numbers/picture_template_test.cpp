#include "platform/numbers/picture_template.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/numbers/picture_field.h"
#include "platform/process/process_state.h"
#include "platform/run/errors.h"

namespace {

constexpr const char* kFigures = " ##.##mm###.#g####m/s######,.#J #";
constexpr const char* kArmour = " [IBA#####% SAPI####% ESAPI####%]";

class PictureTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_process_state(); }

  // One formatting statement: every value through the template in turn.
  static std::string statement(std::string_view picture, const std::vector<float>& values) {
    std::string out;
    int position = 0;
    for (float value : values) position = platform::print_single_with_template(picture, value, position, out);
    return out;
  }
};

TEST_F(PictureTemplateTest, ProgramStatements) {
  struct Case {
    const char* picture;
    std::vector<float> values;
    const char* text;
  };
  const Case cases[] = {
      // Halves up on the stored value, not on the value as written.
      {"###.#", {7.45f}, "  7.4"},
      {"##.##", {7.925f}, " 7.93"},
      {"###.#", {0.15f}, "  0.2"},
      {"####", {441.58801f}, " 442"},
      {"####", {442.5f}, " 443"},
      {"#####", {0.5f}, "    1"},
      {"##.##", {99.995f}, "%100.00"},
      {"####", {9999.5f}, "%10000"},
      // The key figures of a line.
      {kFigures, {2.7f, 0.2f, 200, 4, 3}, "  2.70mm  0.2g 200m/s      4.0J 3"},
      {kFigures, {10, 9.2153387f, 441.58801f, 898.49548f, 0}, " 10.00mm  9.2g 442m/s    898.5J 0"},
      {kFigures, {7.62f, 9.8f, 800, 3130, 3}, "  7.62mm  9.8g 800m/s  3,130.0J 3"},
      {kFigures, {26.7f, 209.9f, 4500, 46986, 2}, " 26.70mm209.9g4500m/s 46,986.0J 2"},
      {kFigures, {100, 1000, 10000, 1234567, 10}, " %100.00mm%1000.0g%10000m/s%1,234,567.0J %10"},
      // Four carries into a new digit; 999999.95 is stored as 999999.9375 and rounds down.
      {kFigures, {99.995f, 999.95f, 9999.5f, 999999.95f, 9.5f}, " %100.00mm%1000.0g%10000m/s999,999.9J %10"},
      // Grouping.
      {"######,.#", {999}, "    999.0"},
      {"######,.#", {1000}, "  1,000.0"},
      {"######,.#", {1234.56f}, "  1,234.6"},
      {"######,.#", {3130}, "  3,130.0"},
      {"######,.#", {46986}, " 46,986.0"},
      {"######,.#", {999999.9375f}, "999,999.9"},
      {"######,.#", {1234567}, "%1,234,567.0"},
      // Zero, and below 1: a '0' before the point only where a position is free.
      {"####", {0}, "   0"},
      {"######,.#", {0}, "      0.0"},
      {"##.##", {0}, " 0.00"},
      {"#", {0}, "0"},
      {"##.##", {0.1f}, " 0.10"},
      {"####", {0.49f}, "   0"},
      {"####", {0.89811653f}, "   1"},
      {".##", {0.5f}, ".50"},
      {"#.##", {-0.5f}, "-.50"},
      // Too wide: written whole behind a '%'.
      {"##D", {100}, "%100D"},
      {"##D", {1234}, "%1234D"},
      {"####m/s", {10000}, "%10000m/s"},
      {kArmour, {123456}, " [IBA%123456% SAPI"},
      // The dice field.
      {" 1D-#", {4}, " 1D-4"},
      {" 1D-#", {1}, " 1D-1"},
      {"##D", {1}, " 1D"},
      {"##D", {12}, "12D"},
      {"+#", {1}, "+1"},
      {"+#", {3}, "+3"},
      {"+#", {-1}, "-1"},
      {"+#", {12}, "%+12"},
      {"+##", {5}, "+ 5"},
      // A '-' without a leading '+' takes an integer position.
      {"##", {-5}, "-5"},
      {"##", {-15}, "%-15"},
      {"##.##", {-0.5f}, "-0.50"},
      {"######,.#", {-1234.5f}, " -1,234.5"},
      // The armour percentages, and a fourth value that starts the template again.
      {kArmour, {6.5845661f, 1.0179548f, 0.89811653f}, " [IBA    7% SAPI   1% ESAPI   1%]"},
      {kArmour, {0.5f, 0.49f, 2.5f}, " [IBA    1% SAPI   0% ESAPI   3%]"},
      {kArmour, {99999.5f, 9999.4f, 123456}, " [IBA%100000% SAPI9999% ESAPI%123456%]"},
      {kArmour, {1, 2, 3, 4}, " [IBA    1% SAPI   2% ESAPI   3%] [IBA    4% SAPI"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(statement(c.picture, c.values), c.text) << '"' << c.picture << "\" with " << c.values[0];
    EXPECT_FALSE(platform::error_pending());
  }
}

TEST_F(PictureTemplateTest, EachCallReturnsTheNextFieldOrZeroAtTheEnd) {
  std::string out;
  EXPECT_EQ(platform::print_single_with_template(kArmour, 6.5845661f, 0, out), 16);
  EXPECT_EQ(out, " [IBA    7% SAPI");
  EXPECT_EQ(platform::print_single_with_template(kArmour, 1.0179548f, 16, out), 27);
  EXPECT_EQ(out, " [IBA    7% SAPI   1% ESAPI");
  EXPECT_EQ(platform::print_single_with_template(kArmour, 0.89811653f, 27, out), 0);
  EXPECT_EQ(out, " [IBA    7% SAPI   1% ESAPI   1%]");
}

TEST_F(PictureTemplateTest, ScanFromALiteralWrapsToTheStart) {
  struct Case {
    const char* picture;
    int position;
    const char* text;
    int next;
  };
  const Case cases[] = {
      {"#ab", 1, "ab5ab", 0},  // no field behind position 1: round to the field at 0
      {"x#y#z", 2, "y5z", 0},
      {"x#y#z", 0, "x5y", 3},
      {"##", 0, " 5", 0},
      {"#", 0, "5", 0},
      {"#+#", 0, "5", 1},  // a '+' directly behind a field opens the next one
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(platform::print_single_with_template(c.picture, 5, c.position, out), c.next) << c.picture;
    EXPECT_EQ(out, c.text) << c.picture;
  }
}

TEST_F(PictureTemplateTest, CharactersNoFieldTakesInAreLiterals) {
  struct Case {
    const char* picture;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {"a+b#", 5, "a+b5"},     // '+' not followed by '#' or '.'
      {",#", 5, ",5"},         // ',' before the first '#'
      {"+,#", 5, "+,5"},
      {"x.y#", 5, "x.y5"},     // '.' without a '#' on either side
      {"#.", 5, "5."},         // a point with no places still belongs to the field
      {"+.#", 0.5f, "+.5"},    // a leading '+' and decimal places only
      {"#,#", 1234, "%1,234"}, // a ',' inside the integer positions groups the field
      {"-#%", 5, "-5%"},
      {"#.#.#", 1.25f, "1.3"},  // the second ".#" is a field of its own, left without a value
  };
  for (const Case& c : cases) {
    std::string out;
    platform::print_single_with_template(c.picture, c.value, 0, out);
    EXPECT_EQ(out, c.text) << c.picture;
  }
}

TEST_F(PictureTemplateTest, GroupedFieldsLeaveEveryFourthPositionForASeparator) {
  struct Case {
    const char* picture;
    float value;
    const char* text;
  };
  const Case cases[] = {
      {"###,#", 1234, "1,234"},          // 5 positions: 4 digits
      {"###,#", 12345, "%12,345"},
      {"###,#", -123, " -123"},          // the '-' leaves 4, of which 3 digits
      {"###,#", -1234, "%-1,234"},
      {"#######,#", 1234567, "1,234,567"},  // 9 positions: 7 digits
      {"#######,#", 12345678, "%12,345,678"},
  };
  for (const Case& c : cases) {
    std::string out;
    platform::print_single_with_template(c.picture, c.value, 0, out);
    EXPECT_EQ(out, c.text) << c.picture << " with " << c.value;
  }
}

TEST_F(PictureTemplateTest, FieldProperties) {
  struct Case {
    const char* picture;
    int position;
    int length, integer_positions;
    bool grouped;
    int decimal_places;
    bool has_point, leading_plus;
  };
  const Case cases[] = {
      {" 1D-#", 4, 1, 1, false, 0, false, false},
      {"##D", 0, 2, 2, false, 0, false, false},
      {"+#", 0, 2, 1, false, 0, false, true},
      {kFigures, 1, 5, 2, false, 2, true, false},
      {kFigures, 8, 5, 3, false, 1, true, false},
      {kFigures, 14, 4, 4, false, 0, false, false},
      {kFigures, 21, 9, 7, true, 1, true, false},
      {kFigures, 32, 1, 1, false, 0, false, false},
      {kArmour, 5, 5, 5, false, 0, false, false},
      {".##", 0, 3, 0, false, 2, true, false},
      {"##.x", 0, 3, 2, false, 0, true, false},
      {"#,,#,", 0, 5, 5, true, 0, false, false},
  };
  for (const Case& c : cases) {
    auto field = platform::field_at(c.picture, c.position);
    ASSERT_TRUE(field) << c.picture << " at " << c.position;
    EXPECT_EQ(field->length, c.length) << c.picture << " at " << c.position;
    EXPECT_EQ(field->integer_positions, c.integer_positions) << c.picture << " at " << c.position;
    EXPECT_EQ(field->grouped, c.grouped) << c.picture << " at " << c.position;
    EXPECT_EQ(field->decimal_places, c.decimal_places) << c.picture << " at " << c.position;
    EXPECT_EQ(field->has_point, c.has_point) << c.picture << " at " << c.position;
    EXPECT_EQ(field->leading_plus, c.leading_plus) << c.picture << " at " << c.position;
  }
  for (const char* none : {"", "+", ".", "+.", ",#", "x#", "+,#"})
    EXPECT_FALSE(platform::field_at(none, 0)) << '"' << none << '"';
}

TEST_F(PictureTemplateTest, NonFiniteValueIsError5AndEndsTheStatement) {
  for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
    platform::reset_error_state();
    // The first value is written; the failing one and the one after append nothing.
    EXPECT_EQ(statement(kArmour, {6.5845661f, bad, 1}), " [IBA    7% SAPI") << bad;
    EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall) << bad;
  }
}

TEST_F(PictureTemplateTest, TemplateWithoutFieldIsError5) {
  for (const char* picture : {"", "abc", "+.", ",.,", "% [IBA"}) {
    platform::reset_error_state();
    std::string out;
    platform::print_single_with_template(picture, 1, 0, out);
    EXPECT_EQ(out, "") << '"' << picture << '"';
    EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall) << '"' << picture << '"';
  }
}

TEST_F(PictureTemplateTest, NothingIsWrittenWhileAnErrorOfTheStepIsPending) {
  platform::raise_error(platform::kOverflow);
  std::string out = "kept";
  EXPECT_EQ(platform::print_single_with_template(kArmour, 1, 16, out), 16);
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(platform::pending_error_number(), platform::kOverflow);
}

}  // namespace

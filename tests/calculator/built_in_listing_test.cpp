// The whole list of the built-in catalogue at the default comparative value,
// against the figures the catalogue is known to give.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calculator/listing_loop.h"
#include "calculator/main_program.h"
#include "calculator/result_file_fixture.h"
#include "platform/screen/text_screen.h"
#include "support/golden_file.h"
#include "support/text_file.h"

namespace {

// What the built-in catalogue gives at 10.5, in one place.
struct OutputTargets {
  // Counts by the field's last two characters, taken only over dice fields not of the form "
  // 1D-n", which are counted apart.
  std::map<std::string, int> dice_endings;         // by the last two characters
  std::map<std::string, int> below_one_die;        // " 1D-1" ...
  std::string largest_dice_field;
  std::map<std::string, int> bands;
  std::string largest_iba, largest_sapi, largest_esapi;
  std::string largest_diameter, largest_weight, largest_velocity, largest_energy, largest_data_count;
};

// Filled in member order; every largest_* string is a field with its leading blanks trimmed.
const OutputTargets kTargets = {
    {{"  ", 145}, {"+2", 89}, {"+1", 54}, {"-1", 39}, {"+3", 13}},
    {{" 1D-1", 32}, {" 1D-2", 10}, {" 1D-3", 3}, {" 1D-4", 4}},
    "18D+1",
    {{"Nil", 125}, {"1-Nil", 106}, {"2-4-6", 60}, {"2-3-Nil", 46}, {"2-3-4", 24}, {"2-Nil", 21}, {"2-2-3", 5},
     {"2-2-2", 2}},
    "30376",
    "4696",
    "4143",
    "26.70",
    "209.4",
    "4500",
    "55,135.0",
    "3",
};

std::string trimmed(std::string s) {
  // Only leading blanks go; an all-blank string gives npos, and erase then empties it.
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// The larger of two right-aligned numbers of one field.
std::string larger(const std::string& a, const std::string& b) {
  std::string x = trimmed(a), y = trimmed(b);
  // Right-aligned figures of one field compare by length first and then as text: "4696" beats
  // "898" by length, "26.70" beats "12.70" by character. The empty starting value loses to any
  // nonempty field.
  return x.size() != y.size() ? (x.size() > y.size() ? x : y) : std::max(x, y);
}

class BuiltInListingTest : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    set_constants();
    run_catalogue_loader();
    ListingLoop();
    // No dialog caption may be recorded by the host while the catalogue loads and lists.
    ASSERT_TRUE(host_.captions.empty());
    lines_ = testing_support::lines_of(written());
    // lines_ keeps the empty lines that close each class block; results_ keeps only the printed
    // rows.
    for (const std::string& line : lines_)
      if (!line.empty()) results_.push_back(line);
  }

  std::vector<std::string> lines_;
  std::vector<std::string> results_;
};

TEST_F(BuiltInListingTest, FileShape) {
  EXPECT_EQ(written().size(), 49804u);
  ASSERT_EQ(lines_.size(), 395u);
  for (const std::string& line : results_) EXPECT_EQ(line.size(), 126u) << line;
  // Blocks of 225, 158, 2, 3, none and 1 lines, each closed by an empty line.
  std::vector<std::size_t> blocks(1, 0);
  // Each empty line starts a new counter, so an empty class shows as a 0 block and the final 0
  // counts what follows the last empty line.
  for (const std::string& line : lines_) line.empty() ? blocks.push_back(0) : void(++blocks.back());
  EXPECT_EQ(blocks, (std::vector<std::size_t>{225, 158, 2, 3, 0, 1, 0}));
  // The file opens with row 109, the smallest diameter, 2.7 mm, as the first line of class 1.
  EXPECT_EQ(lines_.front(),
            "     2.7 mm Kolibri              1914    1D-4 / 1D-4  2.70mm  0.2g 200m/s      4.0J 3 [IBA    7% SAPI   "
            "1% ESAPI   1%] Nil    ");
  // The last printed row is row 302, the only row of class 6, in the block after the empty one.
  EXPECT_EQ(lines_[lines_.size() - 2],
            "TRAV 12.7 x 76 conical bullet 1850       2D+2 / 4D+2 12.70mm 38.5g 300m/s  2,010.0J 1 [IBA   88% SAPI  "
            "14% ESAPI  12%] 1-Nil  ");
}

TEST_F(BuiltInListingTest, MatchesTheGoldenFile) {
  EXPECT_TRUE(testing_support::is_golden_file(written()));
}

TEST_F(BuiltInListingTest, WorkedLinesStandInTheFile) {
  // Each worked line must appear whole, exactly as one printed row.
  for (const char* line :
       {"HOST 10mm Corta (10x22)                  2D   / 3D-1 10.00mm  9.2g 442m/s    898.5J 0 [IBA  108% SAPI  17% "
        "ESAPI  15%] 1-Nil  ",
        "     7.62 mmN     7.62 x 51 Nato G3      4D           7.62mm  9.8g 800m/s  3,130.0J 3 [IBA  647% SAPI 100% "
        "ESAPI  88%] 2-4-6  "})
    EXPECT_NE(std::find(results_.begin(), results_.end(), line), results_.end()) << line;
}

// The catalogue rows of the file's lines, in file order, one block a class.
std::vector<std::vector<std::size_t>> listed_rows(const std::vector<std::string>& lines) {
  std::multimap<std::string, std::size_t> rows_by_column;
  // Each name is padded to the 40-column name field; duplicate names share a key, and erasing each
  // match lets every duplicate be matched once.
  for (std::size_t n = 1; n <= 389; ++n)
    rows_by_column.emplace(Catalogue.AmmoName[n] + std::string(40 - Catalogue.AmmoName[n].size(), ' '), n);
  std::vector<std::vector<std::size_t>> blocks(1);
  for (const std::string& line : lines) {
    if (line.empty()) {
      blocks.emplace_back();
      continue;
    }
    auto row = rows_by_column.find(line.substr(0, 40));
    // A line whose first 40 columns match no remaining name records row 0.
    blocks.back().push_back(row == rows_by_column.end() ? 0 : row->second);
    if (row != rows_by_column.end()) rows_by_column.erase(row);
  }
  return blocks;
}

TEST_F(BuiltInListingTest, ListingOrderOfTheCatalogueRows) {
  std::vector<std::vector<std::size_t>> blocks = listed_rows(lines_);
  ASSERT_EQ(blocks.size(), 7u);
  std::vector<std::size_t> firsts;
  // Block 4 is the empty class block and is skipped; each value is the first row listed in a
  // nonempty block.
  for (std::size_t c : {0, 1, 2, 3, 5}) firsts.push_back(blocks[c].front());
  EXPECT_EQ(firsts, (std::vector<std::size_t>{109, 229, 298, 303, 302}));

  // Row 3, first in the catalogue, comes right after the last row of 10.8 mm
  // and before the other rows of 10.9 mm: its 10.9 mm fall in the tenth of
  // 10.9 only when ten times the diameter is rounded to single.
  const std::vector<std::size_t>& class_1 = blocks[0];
  // The row's index within class 1, or the block's size when the row is absent.
  auto place = [&](std::size_t row) { return std::find(class_1.begin(), class_1.end(), row) - class_1.begin(); };
  EXPECT_EQ(place(3), place(381) + 1);
  EXPECT_EQ(place(3) + 1, place(48));

  // Within a step the catalogue order holds: 7.65 mm before 7.6 mm.
  EXPECT_LT(place(2), place(285));
  for (auto [row, block] : {std::pair<std::size_t, std::size_t>{73, 0}, {100, 1}, {302, 5}})
    EXPECT_NE(std::find(blocks[block].begin(), blocks[block].end(), row), blocks[block].end()) << row;
}

TEST_F(BuiltInListingTest, DiceColumnStatistics) {
  std::map<std::string, int> endings, below_one_die;
  // The starting value " 1D-4" is replaced by the first field not below one die, which the first
  // clause of the test forces.
  std::string largest = " 1D-4";
  for (const std::string& line : results_) {
    std::string field = line.substr(40, 5);
    if (field.starts_with(" 1D-")) {
      ++below_one_die[field];
      continue;
    }
    ++endings[field.substr(3)];
    // The two characters before "D" compare as text, then the two after it: "18D+1" beats " 2D+2"
    // because '1' sorts above a blank.
    if (largest.starts_with(" 1D-") || field.substr(0, 2) > largest.substr(0, 2) ||
        (field.substr(0, 2) == largest.substr(0, 2) && field.substr(3) > largest.substr(3)))
      largest = field;
  }
  EXPECT_EQ(endings, kTargets.dice_endings);
  EXPECT_EQ(below_one_die, kTargets.below_one_die);
  EXPECT_EQ(largest, kTargets.largest_dice_field);
}

TEST_F(BuiltInListingTest, PenetrationBandsArmourAndFigureMaxima) {
  std::map<std::string, int> bands;
  std::string iba, sapi, esapi, diameter, weight, velocity, energy, count;
  for (const std::string& line : results_) {
    // From column 118 on the band stands left-aligned and blank-padded; the text up to the first
    // blank is its name.
    std::string band = trimmed(line.substr(118));
    ++bands[band.substr(0, band.find(' '))];
    // Each field's offset and width within the 126-character line.
    iba = larger(iba, line.substr(90, 5));
    sapi = larger(sapi, line.substr(101, 4));
    esapi = larger(esapi, line.substr(112, 4));
    diameter = larger(diameter, line.substr(53, 5));
    weight = larger(weight, line.substr(60, 5));
    velocity = larger(velocity, line.substr(66, 4));
    energy = larger(energy, line.substr(73, 9));
    count = larger(count, line.substr(84, 1));
  }
  EXPECT_EQ(bands, kTargets.bands);
  EXPECT_EQ(iba, kTargets.largest_iba);
  EXPECT_EQ(sapi, kTargets.largest_sapi);
  EXPECT_EQ(esapi, kTargets.largest_esapi);
  EXPECT_EQ(diameter, kTargets.largest_diameter);
  EXPECT_EQ(weight, kTargets.largest_weight);
  EXPECT_EQ(velocity, kTargets.largest_velocity);
  EXPECT_EQ(energy, kTargets.largest_energy);
  EXPECT_EQ(count, kTargets.largest_data_count);
}

}  // namespace

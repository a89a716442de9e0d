/*
 * Checks which catalogue rows ListingLoop writes and in what order. load fills the Catalogue
 * arrays, where slot 0 stays unused and rows start at 1, using the same energy, velocity and
 * weight for every row. listed_names reads the file back and keeps each line's trimmed
 * 40-character name column. Each class ends with an empty line, so six classes always add six
 * empty lines.
 */
#include "calculator/listing_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/result_file_fixture.h"
#include "platform/screen/text_screen.h"
#include "support/text_file.h"

namespace {

struct Row {
  float diameter;
  float klass;
  std::string name;
  float bullet_factor = 0;
  float year = 2000;
};

class ListingLoopTest : public ResultFileTest {
 protected:
  void load(const std::vector<Row>& rows) {
    // Every array is reset to 501 zeroes first, so rows from an earlier load in the same test do
    // not stay past the new count.
    for (auto* a :
         {&Catalogue.AmmoDiameter, &Catalogue.AmmoClass, &Catalogue.AmmoWorkEnergy, &Catalogue.AmmoVelocity,
          &Catalogue.AmmoBulletWeight, &Catalogue.AmmoBulletFactor, &Catalogue.AmmoYear, &Catalogue.AmmoDataCount})
      a->assign(501, 0.0f);
    Catalogue.AmmoName.assign(501, "");
    for (std::size_t n = 1; n <= rows.size(); ++n) {
      const Row& r = rows[n - 1];
      Catalogue.AmmoDiameter[n] = r.diameter;
      Catalogue.AmmoClass[n] = r.klass;
      Catalogue.AmmoName[n] = r.name;
      Catalogue.AmmoBulletFactor[n] = r.bullet_factor;
      Catalogue.AmmoYear[n] = r.year;
      Catalogue.AmmoWorkEnergy[n] = 100.0f;
      Catalogue.AmmoVelocity[n] = 300.0f;
      Catalogue.AmmoBulletWeight[n] = 5.0f;
    }
    // AmmoCount is a single, like the other catalogue values.
    Catalogue.AmmoCount = static_cast<float>(rows.size());
  }

  // The file as its lines: the name of each result line, "" for an empty line.
  std::vector<std::string> listed_names() const {
    std::vector<std::string> names;
    for (const std::string& line : testing_support::lines_of(written()))
      names.push_back(line.empty() ? "" : line.substr(0, line.find_last_not_of(' ', 39) + 1));
    return names;
  }
};

TEST_F(ListingLoopTest, ByClassThenDiameterStepThenCatalogueOrder) {
  load({
      {10.9f, 1, "10.9, held below, step 109"},
      {10.82f, 1, "10.82"},
      {12.7f, 2, "12.7 class 2"},
      {10.846f, 1, "10.846"},
      {7.65f, 1, "7.65, step 76"},
      {7.6f, 1, "7.6, held below, step 76 too"},
      {12.7f, 6, "12.7 class 6"},
      {2.7f, 1, "2.7"},
  });
  ListingLoop();
  // Rows at the same diameter step keep catalogue order: "7.65" (row 5) comes before "7.6" (row
  // 6), both at step 76. Each class then closes with an empty line, and classes 3 to 5 give only
  // that line.
  const std::vector<std::string> expected = {"2.7",    "7.65, step 76", "7.6, held below, step 76 too",
                                             "10.82",  "10.846",        "10.9, held below, step 109",
                                             "",       "12.7 class 2",  "",
                                             "",       "",              "",
                                             "12.7 class 6", ""};
  EXPECT_EQ(listed_names(), expected);
}

TEST_F(ListingLoopTest, RowsOutsideTheStepsOrClassesAreLeftOut) {
  load({
      {0.0f, 1, "no diameter"},
      {single_from_bits(0x3DCCCCCD), 1, "0.1"},
      {30.0999965667724609375f, 1, "the largest listed"},
      {30.09999847412109375f, 1, "step 301"},
      {5.0f, 2.5f, "class 2.5"},
      {5.0f, 7, "class 7"},
      {5.0f, 0, "class 0"},
  });
  ListingLoop();
  // Only "0.1" and "the largest listed" fit a step and class, so after them come just the six
  // end-of-class lines.
  const std::vector<std::string> expected = {"0.1", "the largest listed", "", "", "", "", "", ""};
  EXPECT_EQ(listed_names(), expected);
}

TEST_F(ListingLoopTest, EmptyCatalogueGivesSixEmptyLinesAndSixScreenLineEnds) {
  load({});
  int row_before = platform::snapshot_screen().cursor_row;
  ListingLoop();
  // With no rows, the file and the screen each get only the six end-of-class line ends.
  EXPECT_EQ(written(), "\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(platform::snapshot_screen().cursor_row, row_before + 6);
}

TEST_F(ListingLoopTest, BulletFactorRules) {
  struct Case {
    float factor;
    float year;
    float listed_with;
  };
  // The cases show a factor of 0 in 1950 listed as 1.0; 1.6 in 1898 and 0 in 1873 listed as 1.3;
  // and 1.66, 1.5 and 0.9 kept as given. Bits are compared, so each single must match exactly.
  const Case cases[] = {
      {0.0f, 1950, 1.0f},  {1.66f, 1911, 1.66f}, {1.6f, 1898, 1.3f},
      {0.0f, 1873, 1.3f},  {1.5f, 1900, 1.5f},   {0.9f, 2000, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    load({{9.0f, 1, "one", c.factor, c.year}});
    ListingLoop();
    EXPECT_EQ(bits_of(Listed.CurBulletFactor), bits_of(c.listed_with));
  }
}

}  // namespace

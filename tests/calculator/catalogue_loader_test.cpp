/*
 * Drives CatalogueLoader over catalogue texts and checks what it leaves behind: the Catalogue
 * arrays, the Loader and RunSequence fields, the running count on the text screen, and the dialogs
 * raised through a ScriptedHost. The host answers Yes to a scripted number of dialogs and No after
 * that. load() points CatalogueData at a text owned by the fixture and runs the loader, so each
 * test first picks its dialog answers and then loads. A row is eleven comma-separated numbers
 * followed by a quoted name, and a row named exactly "X" ends the catalogue. Exact results are
 * compared by bit pattern.
 */
#include "calculator/catalogue_loader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "calculator/catalogue_data.h"
#include "calculator/program_values.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/run/step_control.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

// Compares floats by their 32-bit pattern, so any difference in the last bit fails and is reported
// in full.
uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

// Eleven zero numbers and the name "X" make exactly 26 characters (22 for the numbers and commas,
// 4 for the quoted name and its comma), which is where the read positions of 26 in the tests come
// from.
constexpr const char* kEndRow = "0,0,0,0,0,0,0,0,0,0,0,\"X\",";
// A complete row with both velocity and energy given; the worked table expects energy 1617 and a
// data count of 2 from it, and the size tests use it as filler.
constexpr const char* kRow4 = "6.5,50,2,2,9,0,0,0,700,0,6.600000,\"HOST 6.50mm (6.50x50)\",";

// A count of zero or less gives an empty string.
std::string repeated(const std::string& row, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += row;
  return text;
}

// A row whose name and weight are the test's, otherwise complete.
std::string row_named(const std::string& name, const std::string& weight = "10") {
  // Velocity 350 and energy 500 are given in the ninth and tenth items, the weight is the eleventh
  // and the name the twelfth, so tests can vary only what they name.
  return "9,19,1,2,4,0,0,0,350,500," + weight + ",\"" + name + "\",";
}

class CatalogueLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_platform_state(nullptr);
    // Installs a host with no Yes answers, so any dialog is answered No unless a test calls
    // answer_yes again.
    answer_yes(0);
    // Kept so that TearDown can put back whatever text the loader read before this test.
    saved_data_ = CatalogueData;
    // What the run sequence has set when it calls the loader.
    RunSequence.Pi = std::bit_cast<float>(0x40490FDBu);
    // Set by bit pattern so the loader sees exactly these single-precision values.
    RunSequence.GrainsToGrams = std::bit_cast<float>(0x3D84B54Au);
    RunSequence.CurBulletType = 1;
  }
  void TearDown() override {
    CatalogueData = saved_data_;
    platform::install_host(nullptr);
  }

  void load(std::string text) {
    // text_ keeps the text for the whole test, so read positions can be checked against
    // text_.size().
    text_ = std::move(text);
    CatalogueData = text_;
    CatalogueLoader();
  }

  // A fresh host that answers Yes to the first `count` dialogs, then No.
  void answer_yes(size_t count) {
    // Each call replaces the host, so dialogs() reports only dialogs raised after the latest call.
    host_ = std::make_unique<testing_support::ScriptedHost>(std::deque<bool>(count, true));
    platform::install_host(host_.get());
  }
  std::vector<testing_support::Dialog> dialogs() const { return host_->dialogs(); }

  // Rows are numbered from 1, as the screen tests use them.
  std::string screen_row(int row) { return testing_support::row_text(platform::snapshot_screen(), row); }

  std::string text_;
  std::string_view saved_data_;
  std::unique_ptr<testing_support::ScriptedHost> host_;
};

// The expected values of one row; a zero velocity, weight or work energy is left unchecked.
struct LoadedRow {
  const char* text;
  float diameter, velocity, energy, weight, work_energy, data_count, year;
};

// The worked rows of the built-in text, as stored; every value bit for bit.
const LoadedRow kWorkedRows[] = {
    {"10,22,1,2,9,0,0,0,0,0,00000000000,\"HOST 10mm Corta (10x22)\",",
     10, 441.5880126953125f, 0, 9.21533870697021484375f, 898.4954833984375f, 0, 2000},
    {kRow4, 6.5f, 700, 1617, 6.599999904632568359375f, 1617, 2, 2000},
    {"9.00,28,2,2,9,1,0,0,0,0,000000000,\"HOST 9mm HE Caseless (9x28)\",",
     9, 1442.220458984375f, 0, 7.125132083892822265625f, 7410.13720703125f, 0, 2000},
    {"9.46,67,2,2,9,0,0,0,1400,0,00000000000,\"HOST 12mm HVADS (12x67)\",",
     9.46f, 1400, 0, 18.8367919921875f, 9795.1328125f, 1, 2000},
    {"11.51,10,1,2,4,0,0,1.66,245,00,230,\"GURP.45 Auto Colt Pistol 1.66    1911\",",
     11.51f, 245, 447.29876708984375f, 14.90374851226806640625f, 447.29876708984375f, 2, 1911},
    {"6.00000,10,1,2,7,0,0,0,82,30,00000,\"     Cobra Crossbow RX           2019\",",
     6, 82, 30, 1.507964611053466796875f, 30, 2, 2019},
    {"7.000,10,2,2,4,0,0,1,0,3600,000000,\"GURPS7mm GURPS                   2014\",",
     7, 748.33148193359375f, 3600, 1.5393803119659423828125f, 3600, 1, 2014},
    {"7,30,2,2,10,1,49,0,0,0,0000,\"TRAV 7 x 30 mm RC(E)\",",
     7, 1442.1553955078125f, 0, 0, 4802.43359375f, 0, 2000},
    {"9,33,1,2,5,0,16,0,0,0,00000,\"TRAV 9 x 33 mm Magnum\",",
     9, 419.224334716796875f, 0, 11.196636199951171875f, 983.89910888671875f, 0, 2000},
    {"12,45,2,2,5,0,0,1,0,0,00000,\"TRAV 12 x 45mm Rifle\",", 12, 0, 0, 0, 6514.4072265625f, 0, 2000},
    {"26.70,60,002,002,12,001,030,000,0460,0000,2000.0,\"1889 4-bore        (1880)\",",
     26.7f, 460, 13711.4482421875f, 129.597808837890625f, 13711.4482421875f, 2, 2000},
    {"10.82,33,001,002,04,000,000,000,0000,0000,013.00,\"    .44-40 200gr CAT4 1873\",",
     10.82f, 361.53594970703125f, 0, 13, 849.6036376953125f, 1, 1873},
    {"14.00,22,001,002,04,000,011,000,000,0000,00.0000,\"    .56-56 Spencer Carbine       1862\",",
     14, 0, 0, 0, 0, 0, 1862},
    {"14.00,22,001,002,04,000,016,000,000,0000,00.0000,\"    .56-56 Spencer Rifle         1862\",",
     14, 0, 0, 0, 0, 0, 1862},
    {"11.40,30,001,002,08,000,000,000,0490,1772,230.00,\"2000 .45 WIN-MAGNUM  1977\",",
     11.4f, 490, 1772, 14.90374851226806640625f, 1772, 3, 1977},
};

TEST_F(CatalogueLoaderTest, WorkedRowsAreLoadedAndCompletedBitForBit) {
  std::string text;
  for (const LoadedRow& row : kWorkedRows) text += row.text;
  load(text + kEndRow);

  const size_t rows = std::size(kWorkedRows);
  // The end row is read into the slot after the last cartridge but is not counted.
  EXPECT_EQ(Catalogue.AmmoCount, static_cast<float>(rows));
  // The whole text, end row included, has been consumed.
  EXPECT_EQ(RunSequence.CatalogueReadPosition, static_cast<int64_t>(text_.size()));
  EXPECT_EQ(Loader.FileOutput, 1.0f);
  EXPECT_TRUE(dialogs().empty());
  for (size_t n = 1; n <= rows; ++n) {
    const LoadedRow& row = kWorkedRows[n - 1];
    SCOPED_TRACE(row.text);
    EXPECT_EQ(bits(Catalogue.AmmoDiameter[n]), bits(row.diameter));
    EXPECT_EQ(Catalogue.AmmoDataCount[n], row.data_count);
    EXPECT_EQ(Catalogue.AmmoYear[n], row.year);
    EXPECT_EQ(bits(Catalogue.AmmoEnergy[n]), bits(row.energy));
    // Zero marks a value that the row's worked example does not give.
    if (row.velocity != 0) {
      EXPECT_EQ(bits(Catalogue.AmmoVelocity[n]), bits(row.velocity));
    }
    if (row.weight != 0) {
      EXPECT_EQ(bits(Catalogue.AmmoBulletWeight[n]), bits(row.weight));
    }
    if (row.work_energy != 0) {
      EXPECT_EQ(bits(Catalogue.AmmoWorkEnergy[n]), bits(row.work_energy));
    }
  }
  EXPECT_EQ(Catalogue.AmmoName[1], "HOST 10mm Corta (10x22)");
}

// The end row still fills slot 1, the arrays keep 501 entries so that indices 1 to 500 are rows,
// and the running count shows its number.
TEST_F(CatalogueLoaderTest, EndRowAsFirstRowGivesNoCartridge) {
  load(kEndRow);
  EXPECT_EQ(Catalogue.AmmoCount, 0.0f);
  EXPECT_EQ(Catalogue.AmmoName[1], "X");
  EXPECT_EQ(Catalogue.AmmoDiameter.size(), 501u);
  EXPECT_EQ(RunSequence.CatalogueReadPosition, 26);
  EXPECT_EQ(screen_row(1).substr(0, 4), " 1  ");
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(CatalogueLoaderTest, EndRowIsReadAndCountedButNotCompleted) {
  load("5,10,1,2,4,0,0,0,350,0,100,\"X\",");
  EXPECT_EQ(Catalogue.AmmoDiameter[1], 5.0f);
  EXPECT_EQ(Catalogue.AmmoDataCount[1], 2.0f);
  // A weight of 100 is above 89 and so is converted from grains to grams before the name is read.
  EXPECT_EQ(bits(Catalogue.AmmoBulletWeight[1]), bits(RunSequence.GrainsToGrams * 100.0f))
      << "grains come before the name";
  EXPECT_EQ(Catalogue.AmmoEnergy[1], 0.0f) << "no energy completion";
  EXPECT_EQ(Catalogue.AmmoYear[1], 0.0f);
  EXPECT_EQ(Catalogue.AmmoWorkEnergy[1], 0.0f) << "no estimate";
  EXPECT_EQ(Catalogue.AmmoCount, 0.0f);
}

TEST_F(CatalogueLoaderTest, EndRowAsRow500GivesTheLargestCatalogue) {
  // 499 cartridges and the end row in slot 500 is the most the catalogue holds.
  load(repeated(kRow4, 499) + kEndRow);
  EXPECT_EQ(Catalogue.AmmoCount, 499.0f);
  EXPECT_EQ(Catalogue.AmmoWorkEnergy[499], 1617.0f);
  EXPECT_EQ(Catalogue.AmmoName[500], "X");
  EXPECT_TRUE(dialogs().empty());
}

TEST_F(CatalogueLoaderTest, EndRowBeyondRow500IsNeverRead) {
  // With 500 full rows, the loop leaves RowIndex at 501 without meeting "X", so the count stays 0
  // and the last 26 characters are never read.
  load(repeated(kRow4, 500) + kEndRow);
  EXPECT_EQ(Catalogue.AmmoCount, 0.0f);
  EXPECT_EQ(Loader.RowIndex, 501.0f);
  EXPECT_EQ(RunSequence.CatalogueReadPosition, static_cast<int64_t>(text_.size()) - 26);
}

TEST_F(CatalogueLoaderTest, TextWithoutEndRowRunsOutOfDataToRow500) {
  // Rows 3 to 500 are 498 rows of 12 reads each (eleven numbers and the name), and every read
  // fails with Out of DATA; a Yes to each lets the loading go on.
  answer_yes(12 * 498);
  load(std::string(kRow4) + kRow4);

  EXPECT_EQ(Catalogue.AmmoCount, 0.0f);
  EXPECT_EQ(Loader.RowIndex, 501.0f);
  EXPECT_EQ(Catalogue.AmmoWorkEnergy[2], 1617.0f);
  // Failed reads leave the name empty, and the count stays 0 because no "X" is met.
  EXPECT_EQ(Catalogue.AmmoName[3], "");
  EXPECT_EQ(Catalogue.AmmoDiameter[500], 0.0f);
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 12u * 498);
  for (const auto& dialog : shown) ASSERT_EQ(dialog.caption, "Unhandled Error #4");
  EXPECT_NE(shown[0].text.find("Out of DATA"), std::string::npos);
}

TEST_F(CatalogueLoaderTest, SyntaxErrorLeavesTheItemForTheNameRead) {
  answer_yes(12);
  // Every number read of the row fails on the first item and the name read
  // takes it; the next row is then one item out of step and fails once more
  // when its last number read meets the name.
  load("1 0,22,1,2,9,0,0,0,0,0,0,\"A\"," + std::string(kEndRow));
  EXPECT_EQ(Catalogue.AmmoName[1], "1 0");
  EXPECT_EQ(Catalogue.AmmoDiameter[1], 0.0f);
  EXPECT_EQ(Catalogue.AmmoDiameter[2], 22.0f);
  EXPECT_EQ(Catalogue.AmmoName[2], "A");
  // After the second row the items are back in step, so the end row is found and both rows are
  // counted.
  EXPECT_EQ(Catalogue.AmmoCount, 2.0f);
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 12u);
  for (const auto& dialog : shown) EXPECT_EQ(dialog.caption, "Unhandled Error #2");
  EXPECT_NE(shown[0].text.find("Syntax error"), std::string::npos);
}

TEST_F(CatalogueLoaderTest, OnlyTheExactNameXEndsTheCatalogue) {
  // Lower case or a space before or after the X makes an ordinary row that is counted.
  load(row_named("x") + row_named(" X") + row_named("X ") + kEndRow);
  EXPECT_EQ(Catalogue.AmmoCount, 3.0f);
  EXPECT_EQ(Catalogue.AmmoName[2], " X");
}

TEST_F(CatalogueLoaderTest, WeightsAboveEightyNineAreGrains) {
  // 89 stays in grams, while 89.5 and 90 are converted, so the grains rule starts just above 89.
  load(row_named("a", "89") + row_named("b", "90.000") + row_named("c", "89.5") + kEndRow);
  EXPECT_EQ(Catalogue.AmmoBulletWeight[1], 89.0f);
  EXPECT_EQ(bits(Catalogue.AmmoBulletWeight[2]), bits(5.83190155029296875f));
  EXPECT_EQ(bits(Catalogue.AmmoBulletWeight[3]), bits(RunSequence.GrainsToGrams * 89.5f));
}

// Only values above 1500 are kept as a year; 1500 itself, a part that does not read as a number,
// and the other cases here give 2000.
TEST_F(CatalogueLoaderTest, YearFromTheLastFourCharactersOfTheName) {
  const struct {
    const char* name;
    float year;
  } cases[] = {
      {"Musket 1500", 2000}, {"Musket 1501", 1501}, {"Musket (1880)", 2000}, {"7.62 x 17", 2000},
      {"1600", 1600},        {"1 99", 2000},        {"x 1750", 1750},        {"Cal 19 7", 2000},
      {"1e4", 10000},  // shorter than four: read whole
  };
  std::string text;
  for (const auto& c : cases) text += row_named(c.name);
  load(text + kEndRow);
  for (size_t n = 1; n <= std::size(cases); ++n)
    EXPECT_EQ(Catalogue.AmmoYear[n], cases[n - 1].year) << cases[n - 1].name;
  EXPECT_EQ(Catalogue.AmmoCount, static_cast<float>(std::size(cases)));
}

TEST_F(CatalogueLoaderTest, NamesLongerThanFortyAreCut) {
  const std::string forty(40, 'a');
  // The third name holds a comma inside its quotes, which stays part of the name and puts the year
  // in its last four characters.
  load(row_named(forty) + row_named(forty + "b") + row_named(forty + ",  1999") + kEndRow);
  EXPECT_EQ(Catalogue.AmmoName[1], forty);
  EXPECT_EQ(Catalogue.AmmoName[2], forty);
  EXPECT_EQ(Catalogue.AmmoName[3], forty);
  EXPECT_EQ(Catalogue.AmmoYear[3], 1999.0f) << "the year is taken before the cut";
}

TEST_F(CatalogueLoaderTest, EstimatedRowKeepsItsDataCountAndGivenEnergy) {
  // Energy given but no weight: estimated even though the energy is there.
  load("9,19,1,2,4,0,0,0,350,500,0,\"a\"," + std::string(kEndRow));
  // The data count stays 2 even though the estimator runs for this row.
  EXPECT_EQ(Catalogue.AmmoDataCount[1], 2.0f);
  EXPECT_EQ(Catalogue.AmmoEnergy[1], 500.0f);
  EXPECT_EQ(Catalogue.AmmoWorkEnergy[1], 500.0f);
  EXPECT_EQ(Catalogue.AmmoVelocity[1], 350.0f);
  EXPECT_GT(Catalogue.AmmoBulletWeight[1], 0.0f);
}

TEST_F(CatalogueLoaderTest, ArraysAreCreatedOncePerRun) {
  // This first load creates and fills the arrays.
  load(std::string(kRow4) + kEndRow);
  // One Yes lets the run go on past the refused creation; the Out of DATA that follows gets No.
  answer_yes(1);
  // The second creation is refused; the reads after it meet the end of the
  // text, and No to that dialog ends the run.
  EXPECT_THROW(CatalogueLoader(), platform::ProgramHalt);
  const auto shown = dialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, "Unhandled Error #10");
  EXPECT_EQ(shown[1].caption, "Unhandled Error #4");
  // The catalogue of the first load is left as it was.
  EXPECT_EQ(Catalogue.AmmoWorkEnergy[1], 1617.0f);
}

// The running count of a 389-row catalogue fills the 24 scrolling rows.
TEST_F(CatalogueLoaderTest, RunningCountFillsTwentyFourLines) {
  // Each number is printed as a space, the number and a space; an item that does not fit in what
  // is left of an 80-column row moves whole to the next row.
  load(repeated(kRow4, 389) + kEndRow);
  auto items = [](int first, int last) {
    std::string line;
    for (int n = first; n <= last; ++n) line.append(" ").append(std::to_string(n)).append(" ");
    return line;
  };
  auto padded = [](std::string line) { return line.append(80 - line.size(), ' '); };

  // Items 1 to 9 take 3 characters and 10 to 22 take 4, which makes 79, so item 23 cannot fit in
  // the one column left.
  EXPECT_EQ(items(1, 22).size(), 79u);
  EXPECT_EQ(screen_row(1), padded(items(1, 22)));
  EXPECT_EQ(screen_row(2), items(23, 42));
  EXPECT_EQ(screen_row(3), items(43, 62));
  EXPECT_EQ(screen_row(4), items(63, 82));
  // Items 83 to 99 take 68 characters and 100 and 101 take 10 more, which makes 78, so item 102
  // needs a new row.
  EXPECT_EQ(screen_row(5), padded(items(83, 101)));
  // From item 102 on, sixteen 5-character items fill a row exactly; 18 rows cover items 102 to
  // 389.
  for (int line = 0; line < 18; ++line) {
    int first = 102 + 16 * line;
    EXPECT_EQ(screen_row(6 + line), items(first, first + 15)) << "row " << 6 + line;
  }
  // The end row's number 390 is printed too, even though only 389 rows are counted.
  EXPECT_EQ(screen_row(24), padded(" 390 "));
  const platform::ScreenSnapshot screen = platform::snapshot_screen();
  EXPECT_EQ(screen.cursor_row, 24);
  // The cursor sits just after the 5 characters of " 390 ".
  EXPECT_EQ(screen.cursor_column, 6);
}

}  // namespace

/*
 * Checks the one line FileRowWriter adds to the result file for a single cartridge. line_of loads
 * a Cartridge into the Listed values, calls FileRowWriter and returns only what that call appended
 * to the file that ResultFileTest opened. At the default comparative value each line is 128 bytes
 * with CR LF, and a larger value can widen a column and shift everything after it. FullDeviceTest
 * sends the same writes to a device that refuses them, so each failing write step shows its own
 * error dialog.
 */
#include "calculator/file_row_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/result_file_fixture.h"
#include "platform/run/step_control.h"

namespace {

// One row's inputs, all as singles except the name; line_of copies each field to the Listed value
// of the same meaning.
struct Cartridge {
  const char* name;
  float diameter;
  float weight;
  float velocity;
  float energy;
  float data_count;
  float bullet_factor;  // as the listing hands it over
};

const Cartridge kRow109 = {"     2.7 mm Kolibri              1914", 2.7f, 0.2f, 200.0f, 4.0f, 3.0f, 1.0f};
// The energy is given by its exact bits, so the listed 898.5J comes from exactly this stored
// single.
const Cartridge kRow1 = {"HOST 10mm Corta (10x22)", 10.0f, 9.21533871f, 441.588013f, single_from_bits(0x44609FB6),
                         0.0f, 1.0f};
const Cartridge kRow11 = {"     7.62 mmN     7.62 x 51 Nato G3", 7.62f, 9.8f, 800.0f, 3130.0f, 3.0f, 1.0f};
const Cartridge kRow272 = {"TRAV 4mm VRF Gauss Gun", 4.0f, 4.0f, 4500.0f, 40500.0f, 2.0f, 1.0f};
const Cartridge kRow297 = {"TRAV 15 x 75 mm RC(E)", 15.0f, 53.0f, 1442.0f, 55134.9531f, 0.0f, 1.0f};
// Year 1850: listed with the bullet factor 1.3.
const Cartridge kRow302 = {"TRAV 12.7 x 76 conical bullet 1850", 12.7f, 38.5f, 300.0f, 2010.0f, 1.0f, 1.3f};

class FileRowWriterTest : public ResultFileTest {
 protected:
  // The line of `c` as it lands in the file, CR LF included.
  std::string line_of(const Cartridge& c) {
    // All seven values are set before every call, so nothing from the previous row carries into
    // this line.
    Listed.CurName = c.name;
    Listed.CurDiameter = c.diameter;
    Listed.CurBulletWeight = c.weight;
    Listed.CurVelocity = c.velocity;
    Listed.CurEnergy = c.energy;
    Listed.CurDataCount = c.data_count;
    Listed.CurBulletFactor = c.bullet_factor;
    // The file keeps every earlier line of the test, so the size before the call marks where this
    // line starts.
    std::size_t before = written().size();
    FileRowWriter();
    return written().substr(before);
  }
};

TEST_F(FileRowWriterTest, WorkedLinesAtTheDefaultValue) {
  struct Line {
    const Cartridge* cartridge;
    const char* text;
  };
  const Line lines[] = {
      {&kRow109,
       "     2.7 mm Kolibri              1914    1D-4 / 1D-4  2.70mm  0.2g 200m/s      4.0J 3 [IBA    7% SAPI   1% "
       "ESAPI   1%] Nil    "},
      {&kRow1,
       "HOST 10mm Corta (10x22)                  2D   / 3D-1 10.00mm  9.2g 442m/s    898.5J 0 [IBA  108% SAPI  17% "
       "ESAPI  15%] 1-Nil  "},
      {&kRow11,
       "     7.62 mmN     7.62 x 51 Nato G3      4D           7.62mm  9.8g 800m/s  3,130.0J 3 [IBA  647% SAPI 100% "
       "ESAPI  88%] 2-4-6  "},
      {&kRow302,
       "TRAV 12.7 x 76 conical bullet 1850       2D+2 / 4D+2 12.70mm 38.5g 300m/s  2,010.0J 1 [IBA   88% SAPI  14% "
       "ESAPI  12%] 1-Nil  "},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.cartridge->name);
    std::string expected = std::string(l.text) + "\r\n";
    // Each expected text is 126 characters, and CR LF makes 128; this checks the table before the
    // writer.
    ASSERT_EQ(expected.size(), 128u);
    EXPECT_EQ(line_of(*l.cartridge), expected);
  }
  // A writable file at the default value raises no error dialog.
  EXPECT_TRUE(host_.captions.empty());
}

TEST_F(FileRowWriterTest, FiguresFieldShowsTheStoredSingles) {
  struct Figures {
    Cartridge cartridge;
    const char* field;
  };
  const Figures rows[] = {
      // 1847 grains fill the weight field.
      {{"     20 x 138mmB                 1930", 20.0f, 119.683578f, 900.0f, 46986.0f, 3.0f, 1.0f},
       " 20.00mm119.7g 900m/s 46,986.0J 3"},
      {{"GURPS3mm GURPS                   2014", 3.0f, 3.17f, 1505.0f, 3590.06470f, 2.0f, 1.0f},
       "  3.00mm  3.2g1505m/s  3,590.1J 2"},
      {kRow297, " 15.00mm 53.0g1442m/s 55,135.0J 0"},
      // 7.925 is held above 7.925, 7.45 below 7.45.
      {{"    .303 British 7.7  x 56R", 7.925f, 11.257f, 745.0f, 3123.958f, 2.0f, 1.0f},
       "  7.93mm 11.3g 745m/s  3,124.0J 2"},
      {{"     9 mm IMI     9.02 x 21", 9.03f, 7.45f, 390.0f, 570.0f, 3.0f, 1.0f}, "  9.03mm  7.4g 390m/s    570.0J 3"},
  };
  for (const Figures& f : rows) {
    SCOPED_TRACE(f.cartridge.name);
    // The figures field starts at offset 52 and is 33 characters wide. A weight of 119.683578
    // prints as 119.7g with no leading blank, and kRow297's 55134.9531 prints as 55,135.0J.
    EXPECT_EQ(line_of(f.cartridge).substr(52, 33), f.field);
  }
}

TEST_F(FileRowWriterTest, NameColumnIsFortyCharactersBlanksIncluded) {
  Cartridge trailing = kRow1;
  trailing.name = "HOST 7.78mm (7.78x52)  ";
  // Trailing blanks in the name are kept, and the name column is padded to 40 characters with a
  // blank after it.
  EXPECT_EQ(line_of(trailing).substr(0, 41), std::string("HOST 7.78mm (7.78x52)  ") + std::string(17, ' ') + " ");

  Cartridge full = kRow1;
  full.name = "0123456789012345678901234567890123456789";
  // A 40-character name fills the column exactly, so the blank and the dice begin right after its
  // last character.
  EXPECT_EQ(line_of(full).substr(38, 7), "89 2D  ");
}

TEST_F(FileRowWriterTest, LargeValuesWidenTheirColumnsAndTheLine) {
  // At 38.6 the wound dice still fit their columns as 99D+2.
  RunSequence.ComparativeValue = rescaled("38.6");
  EXPECT_EQ(line_of(kRow297).substr(45, 7), " /99D+2");

  RunSequence.ComparativeValue = rescaled("38.67");
  std::string line = line_of(kRow297);
  // At 38.67 the wound dice become %100D-1, two characters wider, so the figures move from 52 to
  // 54 and the line grows to 130 bytes.
  EXPECT_EQ(line.size(), 130u);
  EXPECT_EQ(line.substr(45, 9), " /%100D-1");
  EXPECT_EQ(line.substr(54, 33), " 15.00mm 53.0g1442m/s 55,135.0J 0");
  EXPECT_EQ(line.substr(line.size() - 10), " 2-2-3  \r\n");

  RunSequence.ComparativeValue = rescaled("56.96");
  // At 56.96 the first dice column itself reads %100D, with no room left for a modifier.
  EXPECT_EQ(line_of(kRow272).substr(40, 5), "%100D");
}

TEST_F(FileRowWriterTest, NegativeValueShowsLessThanOneDie) {
  // A negative comparative value gives 1D- in both dice columns for each of these rows, and the
  // line stays 128 bytes.
  RunSequence.ComparativeValue = rescaled("-10.5");
  for (const Cartridge* c : {&kRow109, &kRow1, &kRow302}) {
    SCOPED_TRACE(c->name);
    std::string line = line_of(*c);
    EXPECT_EQ(line.substr(40, 4), " 1D-");
    EXPECT_EQ(line.substr(45, 6), " / 1D-");
    EXPECT_EQ(line.size(), 128u);
  }
}

// Writes to /dev/full fail while the open succeeds, so the error shows up at each write and not at
// the open.
class FullDeviceTest : public FileRowWriterTest {
 protected:
  void SetUp() override {
    FileRowWriterTest::SetUp();
    platform::close_all_files();
    // File number 1 is the number the fixture gave RunSequence.OutFileNumber, so the writer now
    // writes here.
    platform::open_file_for_output("/dev/full", 1);
    ASSERT_FALSE(platform::error_pending());
  }
};

TEST_F(FullDeviceTest, EveryWritingStepReportsItsOwnFailureAndYesGoesOn) {
  // Name with its blanks, dice, " /", wound dice, figures, armour, and the
  // penetration column with its line end: seven steps, one dialog each.
  line_of(kRow109);
  // Seven write steps give seven dialogs, each with the same caption, and the text names the file
  // access error.
  EXPECT_EQ(host_.captions, std::vector<std::string>(7, "Unhandled Error #75"));
  EXPECT_NE(host_.texts.front().find("\nPath/File access error\n"), std::string::npos);
}

TEST_F(FullDeviceTest, NoEndsTheRunAtTheFirstFailedWrite) {
  // Answering No at the first dialog throws ProgramHalt with kExitFailed, so the later steps never
  // run and only one caption is kept.
  host_.answer_yes = false;
  try {
    line_of(kRow109);
    FAIL() << "the run went on";
  } catch (const platform::ProgramHalt& halt) {
    EXPECT_EQ(halt.exit_code, platform::kExitFailed);
  }
  EXPECT_EQ(host_.captions.size(), 1u);
}

}  // namespace

/*
 * Checks the armour part of a result line. set_cartridge fills the Listed fields, and
 * armour_and_penetration runs the density step, the band table and the two printing steps in that
 * order, returning only the text they append to the result file. The band table reads
 * Armour.EnergyDensity and sets Armour.PenText, so it must run after the density step and before
 * the penetration column is printed. The separate band test sets the density directly and calls
 * only the table.
 */
#include "calculator/energy_density.h"

#include <gtest/gtest.h>

#include <string>

#include "calculator/result_file_fixture.h"

namespace {

class ArmourTest : public ResultFileTest {
 protected:
  void set_cartridge(float diameter, float energy, float bullet_factor) {
    Listed.CurDiameter = diameter;
    Listed.CurEnergy = energy;
    Listed.CurBulletFactor = bullet_factor;
  }

  // Density, band, armour field and penetration column as the line ends.
  std::string armour_and_penetration() {
    // Output written before this call is cut off, so only this line's text is compared.
    std::size_t before = written().size();
    EnergyDensityStep();
    PenetrationBandTable();
    armour_field();
    penetration_column();
    return written().substr(before);
  }
};

struct DensityRow {
  const char* row;
  float diameter;
  float energy;
  float bullet_factor;
  uint32_t density;
  // The IBA field is five characters wide and the SAPI and ESAPI fields four, as the full row for
  // 272 shows.
  const char* armour;
  const char* penetration;
};

TEST_F(ArmourTest, WorkedRowsGiveDensityArmourFieldAndBand) {
  const DensityRow rows[] = {
      {"109", 2.7f, 4.0f, 1.0f, 0x428BB978, " [IBA    7% SAPI   1% ESAPI   1%]", " Nil    "},
      {"1", 10.0f, single_from_bits(0x44609FB6), 1.0f, 0x448F0000, " [IBA  108% SAPI  17% ESAPI  15%]", " 1-Nil  "},
      // The bullet factor divides by its square: 7395 J/cm² become 2889.
      {"15", 5.664f, single_from_bits(0x44E8EB85), 1.6f, 0x45348D1D, " [IBA  272% SAPI  42% ESAPI  37%]",
       " 2-Nil  "},
      {"4", 6.5f, 1617.0f, 1.0f, 0x459847BC, " [IBA  459% SAPI  71% ESAPI  63%]", " 2-3-Nil"},
      {"11, SAPI 100.007", 7.62f, 3130.0f, 1.0f, 0x45D67BDD, " [IBA  647% SAPI 100% ESAPI  88%]", " 2-4-6  "},
      {"7", 9.0f, 7410.13721f, 1.0f, 0x46360000, " [IBA 1098% SAPI 170% ESAPI 150%]", " 2-3-4  "},
      {"271", 4.0f, 4500.0f, 1.0f, 0x470BE1DC, " [IBA 3375% SAPI 522% ESAPI 460%]", " 2-2-3  "},
      {"272, every field full", 4.0f, 40500.0f, 1.0f, 0x489D5E18, " [IBA30376% SAPI4696% ESAPI4143%]",
       " 2-2-2  "},
      {"55", 10.97f, 1318.0f, 1.65f, 0x44000D2A, " [IBA   48% SAPI   7% ESAPI   7%]", " Nil    "},
      {"106, below one half", 6.0f, 1.0f, 1.0f, 0x40625A8A, " [IBA    0% SAPI   0% ESAPI   0%]", " Nil    "},
  };
  for (const DensityRow& r : rows) {
    SCOPED_TRACE(r.row);
    set_cartridge(r.diameter, r.energy, r.bullet_factor);
    // The penetration column ends the line with a carriage return and a line feed.
    EXPECT_EQ(armour_and_penetration(), std::string(r.armour) + r.penetration + "\r\n");
    EXPECT_EQ(bits_of(Armour.EnergyDensity), r.density);
  }
  EXPECT_FALSE(platform::error_pending());
}

// Each round bound listed here gets the band of the range it opens, for example 600 gives "1-Nil"
// and 2000 gives "2-Nil".
TEST(PenetrationBandTable, EachBoundBelongsToTheRangeAbove) {
  struct Bound {
    float density;
    const char* band;
  };
  const Bound bounds[] = {
      {0.0f, "Nil"},
      {single_from_bits(0x4415FFFF), "Nil"},
      {600.0f, "1-Nil"},
      {600.413635f, "1-Nil"},  // row 375
      {single_from_bits(0x44F9FFFF), "1-Nil"},
      {2000.0f, "2-Nil"},
      {2000.84448f, "2-Nil"},  // row 137
      {3000.0f, "2-3-Nil"},
      {5000.0f, "2-4-6"},
      {10000.0f, "2-3-4"},
      {20000.0f, "2-2-3"},
      {single_from_bits(0x47434FFF), "2-2-3"},
      {50000.0f, "2-2-2"},
  };
  for (const Bound& b : bounds) {
    // Sets the density directly, so the band table is tested without the density step.
    Armour.EnergyDensity = b.density;
    PenetrationBandTable();
    EXPECT_EQ(Armour.PenText, b.band) << b.density;
  }
}

TEST_F(ArmourTest, PercentageTooWideForItsFieldLengthensTheLine) {
  Armour.EnergyDensity = 1061000.0f;  // 100000 % of IBA
  armour_field();
  // Numbers too wide for their field, such as 100000 in the five-wide IBA field and 15460 in the
  // four-wide SAPI field, are printed in full behind a '%', so the bracket grows past its usual
  // width.
  EXPECT_EQ(written(), " [IBA%100000% SAPI%15460% ESAPI%13640%]");
}

}  // namespace

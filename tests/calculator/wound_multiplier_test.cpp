/*
 * Checks the wound-multiplier table and the dice and wound columns written from its result. All
 * inputs and outputs go through shared records: the table reads the diameter and energy from
 * Listed and leaves the multiplier and the calibre in Wound, while the column writers read Damage
 * and Wound and append to the output that written() returns. Every case sets each value the code
 * under test reads, so nothing depends on what an earlier case left behind.
 */
#include "calculator/wound_multiplier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/result_file_fixture.h"

namespace {

// The table takes no arguments, so both inputs go into Listed first. Wound.CurCaliberInch stays
// set afterwards for callers to check.
float multiplier_for(float diameter, float energy) {
  Listed.CurDiameter = diameter;
  Listed.CurEnergy = energy;
  WoundMultiplierTable();
  return Wound.WoundMult;
}

// One worked line of the list. The calibre is given as the stored single's bits. damage_dice is
// the value before rounding. The two column texts are exact: 5 characters for dice and 7 for
// wound.
struct WoundRow {
  const char* row;
  float diameter;
  float energy;
  uint32_t caliber;
  float multiplier;
  float damage_dice;
  const char* dice_column;
  const char* wound_column;
};

class WoundColumnTest : public ResultFileTest {};

TEST_F(WoundColumnTest, WorkedRowsGiveMultiplierDiceAndWoundColumns) {
  const WoundRow rows[] = {
      {"109", 2.7f, 4.0f, 0x3DD99D78, 0.5f, 0.171870470f, " 1D-4", " / 1D-4"},
      // The two columns of one line can differ in direction.
      {"2", 7.65f, 406.317047f, 0x3E9A24E0, 0.5f, 1.36999333f, " 1D+1", " / 1D-2"},
      {"11, by the energy", 7.62f, 3130.0f, 0x3E998A20, 1.0f, 3.96577024f, " 4D  ", "       "},
      {"1", 10.0f, 898.495483f, 0x3EC97ED7, 1.5f, 1.90285897f, " 2D  ", " / 3D-1"},
      {"55", 10.97f, 1318.0f, 0x3EDD0A61, 1.5f, 1.92761147f, " 2D  ", " / 2D+3"},
      {"57", 11.51f, 447.298767f, 0x3EE7EBDA, 1.6f, 1.08043230f, " 1D  ", " / 2D-1"},
      {"73, promoted at 3.48 pips", 12.7f, 801.0f, 0x3EFFE635, 1.8f, 1.66292584f, " 1D+2", " / 3D  "},
      {"103", 14.5f, 27107.7324f, 0x3F12158F, 1.9f, 9.95674133f, "10D  ", " /19D  "},
      {"104", 18.0f, 15227.4268f, 0x3F35588F, 2.0f, 6.89268732f, " 6D+3", " /14D-1"},
  };
  for (const WoundRow& r : rows) {
    SCOPED_TRACE(r.row);
    // Output builds up across rows, so each row compares only what it appended after `before`.
    std::size_t before = written().size();
    Damage.DamageDice = r.damage_dice;
    DiceRounding(Damage.DamageDice);
    EXPECT_EQ(multiplier_for(r.diameter, r.energy), r.multiplier);
    EXPECT_EQ(bits_of(Wound.CurCaliberInch), r.caliber);
    // DiceField writes its column before WoundDiceColumn, so the expected text is the dice column
    // followed by the wound column.
    DiceField();
    WoundDiceColumn();
    EXPECT_EQ(written().substr(before), std::string(r.dice_column) + r.wound_column);
  }
}

// Seven spaces are as wide as " / 1D-4", so a line without damage keeps the columns after it
// aligned.
TEST_F(WoundColumnTest, NoDamageIsBlankNotAnEmptyField) {
  Damage.DamageDice = 0.0f;
  Wound.WoundMult = 0.5f;
  WoundDiceColumn();
  EXPECT_EQ(written(), "       ");
}

// Diameters are given as bits so that each edge lands on the exact single on either side of a
// bound. The energy of 1000 is not above 1000, so the energy rule never takes part here.
TEST(WoundMultiplierTable, CalibreBoundsAsStoredSingles) {
  struct Edge {
    uint32_t diameter;
    uint32_t caliber;  // 0 when only the multiplier matters
    float multiplier;
  };
  const Edge edges[] = {
      {0x410A3AFB, 0x3EAE147A, 0.5f},  // just below 0.34
      {0x410A3AFC, 0x3EAE147C, 1.0f},
      {0x411FC731, 0, 1.5f},
      {0x4132E2EB, 0x3EE147AE, 1.6f},  // meets the stored 0.44 exactly
      {0x414736E3, 0x3EFAE148, 1.8f},  // 0.49
      {0x415F9BA6, 0x3F0CCCCD, 1.9f},  // 0.55
      {0x4173EF9F, 0x3F19999A, 1.9f},  // 0.6 itself is not above 0.6
      {0x4173EFA0, 0, 2.0f},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.diameter);
    EXPECT_EQ(multiplier_for(single_from_bits(e.diameter), 1000.0f), e.multiplier);
    // A zero calibre skips the calibre check for that edge.
    if (e.caliber) {
      EXPECT_EQ(bits_of(Wound.CurCaliberInch), e.caliber);
    }
  }
}

// Only diameters below the smallest bound consult the energy, and there anything above 1000 lifts
// 0.5 to 1.0. One representable step past 1000 is enough. At 10 and at 9 the diameter alone
// decides, whatever the energy.
TEST(WoundMultiplierTable, EnergyCountsOnlyBelowTheSmallestBound) {
  EXPECT_EQ(multiplier_for(5.0f, 1000.0f), 0.5f);
  EXPECT_EQ(multiplier_for(5.0f, std::nextafter(1000.0f, 2000.0f)), 1.0f);
  EXPECT_EQ(multiplier_for(10.0f, 898.495483f), 1.5f);
  EXPECT_EQ(multiplier_for(10.0f, 5000.0f), 1.5f);
  EXPECT_EQ(multiplier_for(9.0f, 10.0f), 1.0f);
}

}  // namespace

/*
 * Checks DamageModel against worked cartridges. run() sets energy, diameter, bullet factor and the
 * comparative value, then calls DamageModel, which leaves StruckArea, DamagePoints and DamageDice
 * in Damage. A comparative value of 1 shows the points before scaling. The later tests show that
 * the dice scale in proportion to the comparative value, so doubling or negating it doubles or
 * mirrors every result exactly.
 */
#include "calculator/damage_model.h"

#include <gtest/gtest.h>

#include "calculator/program_values.h"
#include "calculator/result_file_fixture.h"
#include "platform/run/errors.h"
#include "support/scripted_host.h"

namespace {

struct DamageCase {
  const char* row;
  float energy;
  float diameter;
  float bullet_factor;
  // Compared as a float with EXPECT_EQ, while the fields below are compared as bit patterns.
  float struck_area;          // nearest single of the worked value
  uint32_t unscaled_points;   // DamagePoints before the scaling
  uint32_t points;            // after the scaling by the default value
  uint32_t dice;
};

const DamageCase kWorkedRows[] = {
    {"109 Kolibri", 4.0f, 2.7f, 1.0f, 5.72555291e-6f, 0x3F82BFC9, 0x3F19FEF6, 0x3E2FFED0},
    {"1 Corta, estimated energy", single_from_bits(0x44609FB6), 10.0f, 1.0f, 7.85398151e-5f, 0x4134F2BD, 0x40D51EC6,
     0x3FF390E2},
    {"11 Nato", 3130.0f, 7.62f, 1.0f, 4.56036723e-5f, 0x41BC8EDF, 0x415E1548, 0x407DCF2E},
    // The bullet factor widens the diameter before the squaring: the area of
    // a 9.0624 mm bullet.
    {"15 Claymore, factor 1.6", single_from_bits(0x44E8EB85), 5.664f, 1.6f, 6.45024702e-5f, 0x41885B45, 0x412099AC,
     0x40378B0E},
};

class DamageModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_platform_state(nullptr);
    // Set by bit pattern so the area uses exactly this single.
    RunSequence.Pi = single_from_bits(0x40490FDB);
  }

  void run(const DamageCase& c, float comparative_value) {
    Listed.CurEnergy = c.energy;
    Listed.CurDiameter = c.diameter;
    Listed.CurBulletFactor = c.bullet_factor;
    RunSequence.ComparativeValue = comparative_value;
    DamageModel();
  }
};

TEST_F(DamageModelTest, WorkedRowsGiveTheStoredValuesBitForBit) {
  for (const DamageCase& c : kWorkedRows) {
    SCOPED_TRACE(c.row);
    run(c, 1.0f);  // a value of 1 leaves the unscaled points standing
    EXPECT_EQ(Damage.StruckArea, c.struck_area);
    EXPECT_EQ(bits_of(Damage.DamagePoints), c.unscaled_points);
    // The same cartridge again with the default comparative value gives the scaled points and the
    // dice.
    run(c, single_from_bits(kDefaultComparativeValueBits));
    EXPECT_EQ(bits_of(Damage.DamagePoints), c.points);
    EXPECT_EQ(bits_of(Damage.DamageDice), c.dice);
    EXPECT_FALSE(platform::error_pending());
  }
}

TEST_F(DamageModelTest, DoubleTheDefaultDoublesEveryDamageExactly) {
  // Asserted first, because the later checks rely on rescaled reproducing the default bit for bit.
  ASSERT_EQ(bits_of(rescaled("10.5")), kDefaultComparativeValueBits);
  // Doubling only changes the exponent of a single, so the expected dice can be doubled exactly.
  ASSERT_EQ(rescaled("21"), 2.0f * rescaled("10.5"));
  for (const DamageCase& c : kWorkedRows) {
    SCOPED_TRACE(c.row);
    run(c, rescaled("21"));
    EXPECT_EQ(bits_of(Damage.DamageDice), bits_of(2.0f * single_from_bits(c.dice)));
  }
}

TEST_F(DamageModelTest, NegativeValueMirrorsTheDamage) {
  for (const DamageCase& c : kWorkedRows) {
    SCOPED_TRACE(c.row);
    run(c, rescaled("-10.5"));
    EXPECT_EQ(bits_of(Damage.DamageDice), bits_of(-single_from_bits(c.dice)));
  }
}

TEST_F(DamageModelTest, NoEnergyIsNoDamage) {
  DamageCase none = kWorkedRows[0];
  none.energy = 0.0f;
  run(none, single_from_bits(kDefaultComparativeValueBits));
  // Zero energy gives zero points and zero dice without leaving an error pending.
  EXPECT_EQ(Damage.DamagePoints, 0.0f);
  EXPECT_EQ(Damage.DamageDice, 0.0f);
  EXPECT_FALSE(platform::error_pending());
}

}  // namespace

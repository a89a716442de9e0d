#include "calculator/dice_rounding.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calculator/result_file_fixture.h"

namespace {

class DiceRoundingTest : public ResultFileTest {
 protected:
  // The field of DiceRounding(x), as it lands in the file.
  std::string field_of(float x) {
    std::size_t before = written().size();
    DiceRounding(x);
    DiceField();
    return written().substr(before);
  }
};

struct DiceCase {
  float x;
  float damage_value;
  float whole;
  float count;
  float modifier;
  const char* field;
};

TEST_F(DiceRoundingTest, DamageInDiceToCountModifierAndField) {
  const DiceCase cases[] = {
      {0.0f, 0.0f, 0, 0, 0, "     "},
      {0.1f, 0.349999994f, 0, 0, 0, " 1D-4"},
      {0.3f, 1.05000007f, 0, 0, 1, " 1D-3"},
      {0.5f, 1.75f, 0, 0, 2, " 1D-2"},
      {0.8f, 2.79999995f, 0, 0, 3, " 1D-1"},
      {0.9f, 3.14999986f, 0, 0, 3, " 1D-1"},
      {0.95f, 3.32500005f, 0, 0, 3, " 1D-1"},  // no promotion below one die
      {1.0f, 3.5f, 1, 1, 0, " 1D  "},
      {1.3f, 4.54999971f, 1, 1, 1, " 1D+1"},
      {1.5f, 5.25f, 1, 1, 2, " 1D+2"},
      {1.8f, 6.29999971f, 1, 2, -1, " 2D-1"},
      {1.86f, 6.51000023f, 1, 1, 3, " 1D+3"},
      {1.9f, 6.65000010f, 1, 2, 0, " 2D  "},  // the leftover is the threshold itself
      {3.5f, 12.25f, 3, 3, 2, " 3D+2"},
      {3.72f, 13.0200005f, 3, 4, -1, " 4D-1"},
      {99.9f, 349.649994f, 99, 99, 3, "99D+3"},  // just below the threshold
      {100.0f, 350.0f, 100, 100, 0, "%100D  "},
      {-0.1f, -0.349999994f, -1, -1, 3, " 1D-1"},
      {-1.0f, -3.5f, -1, -1, 0, " 1D-4"},
  };
  for (const DiceCase& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(field_of(c.x), c.field);
    EXPECT_EQ(Dice.DamageValue, c.damage_value);
    EXPECT_EQ(Dice.DiceWhole, c.whole);
    EXPECT_EQ(Dice.DiceCount, c.count);
    EXPECT_EQ(Dice.DiceModifier, c.modifier);
  }
  EXPECT_FALSE(platform::error_pending());
}

TEST_F(DiceRoundingTest, BoundariesOfTheLeftover) {
  struct Boundary {
    float damage_value;
    const char* field;
  };
  const Boundary cases[] = {
      {1.5f, " 1D-2"},  // tie 1.5 rounds to 2
      {2.5f, " 1D-2"},  // below one die no promotion; the tie rounds to 2
      {3.0f, " 1D-1"},
      {5.0f, " 1D+2"},
      {6.0f, " 2D-1"},  // 2.5 belongs to the next die
      {6.5f, " 1D+3"},
      {single_from_bits(0x40D4CCCC), " 1D+3"},  // the single below 6.65
      {11.5f, " 3D+1"},
      {12.0f, " 3D+2"},
  };
  for (const Boundary& c : cases) {
    SCOPED_TRACE(c.damage_value);
    float x = static_cast<float>(static_cast<double>(c.damage_value) / 3.5);
    ASSERT_EQ(3.5f * x, c.damage_value);
    EXPECT_EQ(field_of(x), c.field);
  }
}

// From 2^24 dice on the whole dice are rounded to single precision, so the
// leftover is taken against a count that can lie above the damage, and a
// promotion's added die can vanish in the rounding.
TEST_F(DiceRoundingTest, FromTwoToThe24DiceTheCountIsASingle) {
  struct Large {
    float x;
    float damage_value;
    float whole;  // also the final count
    float modifier;
    const char* field;
    bool overflow;
  };
  const Large cases[] = {
      {16777215.0f, 58720252.0f, 16777214.0f, 3, "%16777214D+3", false},  // still below: a leftover of 3
      {16777216.0f, 58720256.0f, 16777216.0f, 0, "%16777216D  ", false},
      {16777222.0f, 58720276.0f, 16777220.0f, 0, "%16777220D  ", false},  // leftover 6, promoted, the die lost
      {1.0e11f, 349999988736.0f, 99999997952.0f, -4096, "%99999997952D%-4096", false},  // count above the damage
      {1.0e12f, 3499999887360.0f, 999999995904.0f, 0, "%999999995904D  ", true},  // leftover beyond 16 bits
  };
  for (const Large& c : cases) {
    SCOPED_TRACE(c.x);
    host_.captions.clear();
    EXPECT_EQ(field_of(c.x), c.field);
    EXPECT_EQ(Dice.DamageValue, c.damage_value);
    EXPECT_EQ(Dice.DiceWhole, c.whole);
    EXPECT_EQ(Dice.DiceCount, c.whole);
    EXPECT_EQ(Dice.DiceModifier, c.modifier);
    EXPECT_EQ(host_.captions, c.overflow ? std::vector<std::string>{"Unhandled Error #6"} : std::vector<std::string>{});
  }
}

TEST_F(DiceRoundingTest, NegativeZeroIsNoDamage) { EXPECT_EQ(field_of(-0.0f), "     "); }

TEST_F(DiceRoundingTest, DamageWithoutLeftoverRaisesOverflowAndLeavesNoModifier) {
  DiceRounding(std::numeric_limits<float>::infinity());
  EXPECT_EQ(host_.captions, std::vector<std::string>{"Unhandled Error #6"});
  EXPECT_EQ(Dice.DiceModifier, 0.0f);
}

}  // namespace

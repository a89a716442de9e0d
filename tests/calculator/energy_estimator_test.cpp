/*
 * Checks EnergyEstimator on one catalogue row. SetUp resets the platform with a host that answers
 * Yes once, sets Pi, and gives every catalogue array 501 zero or empty entries. estimate() stores
 * a row at index 1 and calls EnergyEstimator(1), which leaves its intermediate results and factors
 * in Estimator and completes the row's weight, velocity and work energy. Values the row gives are
 * kept and the missing ones are estimated. The factors stay in Estimator between calls, so a code
 * outside the factor tables keeps the factor of the previous row until SetUp resets it.
 */
#include "calculator/energy_estimator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>

#include "calculator/program_values.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }
float from_bits(uint32_t value) { return std::bit_cast<float>(value); }

// The numbers of a row as the loader leaves them (weight in grams).
struct RowItems {
  float diameter, case_length, cls, form, type, flag, penetration, velocity, energy, weight;
};

class EnergyEstimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_platform_state(&host_);
    RunSequence.Pi = from_bits(0x40490FDB);
    // Every number array is sized to 501 entries, so index 1 exists and no value of an earlier
    // test is left.
    for (auto* array : catalogue_number_arrays())
      array->assign(501, 0.0f);
    Catalogue.AmmoName.assign(501, "");
  }
  // host_ is a member, so it is uninstalled before the fixture goes away.
  void TearDown() override { platform::install_host(nullptr); }

  // Stores the row at index 1 and estimates it.
  void estimate(const RowItems& row) {
    Catalogue.AmmoDiameter[1] = row.diameter;
    Catalogue.AmmoCaseLength[1] = row.case_length;
    Catalogue.AmmoClass[1] = row.cls;
    Catalogue.AmmoFormCode[1] = row.form;
    Catalogue.AmmoBulletType[1] = row.type;
    Catalogue.AmmoSpecialFlag[1] = row.flag;
    Catalogue.AmmoPenetration[1] = row.penetration;
    Catalogue.AmmoVelocity[1] = row.velocity;
    Catalogue.AmmoEnergy[1] = row.energy;
    Catalogue.AmmoBulletWeight[1] = row.weight;
    EnergyEstimator(1);
  }

  // A single Yes lets the run continue past one error dialog, as the negative-quotient test needs.
  testing_support::ScriptedHost host_{std::deque<bool>{true}};
};

// Every quantity of a worked row as its bit pattern.
struct WorkedRow {
  const char* name;
  RowItems items;
  uint32_t powder_mass, weight, energy_estimate, pen_estimate, pen_ratio, work_energy, velocity;
};

TEST_F(EnergyEstimatorTest, WorkedRowsGiveTheirStoredValuesBitForBit) {
  const WorkedRow rows[] = {
      {"row 1: nothing given", {10, 22, 1, 2, 9, 0, 0, 0, 0, 0},
       0x415D2B0B, 0x41137207, 0x44609FB6, 0x410FC260, bits(1.0f), 0x44609FB6, 0x43DCCB44},
      {"row 7: special flag in class 2", {9, 28, 2, 2, 9, 1, 0, 0, 0, 0},
       0x418E80AD, 0x40E40115, 0x45E79119, 0x4236F763, bits(1.0f), 0x45E79119, 0x44B4470E},
      {"row 290: given penetration 16", {9, 33, 1, 2, 5, 0, 16, 0, 0, 0},
       0x41865C11, 0x4133256C, 0x4427F316, 0x4104B36D, 0x3FF6EE69, 0x4475F98B, 0x43D19CB7},
      {"row 228: energy without velocity and weight", {7, 10, 2, 2, 4, 0, 0, 0, 3600, 0},
       0x40764D04, 0x3FC50A6A, 0x43D78364, 0x410CBE4C, bits(1.0f), bits(3600.0f), 0x443B1537},
  };
  // Row 228 gives energy 3600, so the work energy is 3600 even though the estimate differs.
  for (const WorkedRow& row : rows) {
    SCOPED_TRACE(row.name);
    estimate(row.items);
    EXPECT_EQ(bits(Estimator.PowderMass), row.powder_mass);
    EXPECT_EQ(bits(Catalogue.AmmoBulletWeight[1]), row.weight);
    EXPECT_EQ(bits(Estimator.EnergyEstimate), row.energy_estimate);
    EXPECT_EQ(bits(Estimator.PenEstimate), row.pen_estimate);
    EXPECT_EQ(bits(Estimator.PenRatio), row.pen_ratio);
    EXPECT_EQ(bits(Catalogue.AmmoWorkEnergy[1]), row.work_energy);
    EXPECT_EQ(bits(Catalogue.AmmoVelocity[1]), row.velocity);
    EXPECT_EQ(Catalogue.AmmoEnergy[1], row.items.energy) << "the given energy is never changed";
  }
}

// Rows that give part of velocity, energy and weight keep what they give.
struct PartlyGivenRow {
  const char* name;
  RowItems items;
  float weight, velocity, work_energy;
};

TEST_F(EnergyEstimatorTest, GivenValuesAreKeptAndTheRestEstimated) {
  const PartlyGivenRow rows[] = {
      {"row 280: penetration slightly below the estimate", {7, 30, 2, 2, 10, 1, 49, 0, 0, 0},
       0, 1442.1553955078125f, 4802.43359375f},
      {"row 8: velocity only", {9.46f, 67, 2, 2, 9, 0, 0, 1400, 0, 0}, 18.8367919921875f, 1400, 9795.1328125f},
      {"row 105: velocity and energy", {6, 10, 1, 2, 7, 0, 0, 82, 30, 0}, 1.507964611053466796875f, 82, 30},
      {"row 380: weight only", {10.82f, 33, 1, 2, 4, 0, 0, 0, 0, 13}, 13, 361.53594970703125f, 849.6036376953125f},
  };
  for (const PartlyGivenRow& row : rows) {
    SCOPED_TRACE(row.name);
    estimate(row.items);
    // Row 280 lists weight 0, which leaves its weight unchecked.
    if (row.weight != 0) {
      EXPECT_EQ(bits(Catalogue.AmmoBulletWeight[1]), bits(row.weight));
    }
    EXPECT_EQ(bits(Catalogue.AmmoVelocity[1]), bits(row.velocity));
    EXPECT_EQ(bits(Catalogue.AmmoWorkEnergy[1]), bits(row.work_energy));
  }
}

TEST_F(EnergyEstimatorTest, LoweredPenetrationRatioOfRow280) {
  // The given penetration of 49 lies just under the estimate of 49.00884, so the ratio comes out
  // just under one.
  estimate({7, 30, 2, 2, 10, 1, 49, 0, 0, 0});
  EXPECT_EQ(bits(Estimator.PenEstimate), bits(49.00884246826171875f));
  EXPECT_EQ(bits(Estimator.PenRatio), bits(0.999819576740264892578125f));
  EXPECT_EQ(bits(Estimator.EnergyEstimate), bits(4802.86669921875f));
}

TEST_F(EnergyEstimatorTest, ExactTiesAreStoredToEven) {
  estimate({12, 45, 2, 2, 5, 0, 0, 0, 0, 0});  // row 294
  EXPECT_EQ(bits(Estimator.EnergyEstimate), 0x45CB9342u);
  // The penetration differs between the two rows but the powder mass is the same, so penetration
  // does not enter it.
  for (float penetration : {11.0f, 16.0f}) {  // rows 385 and 386
    estimate({14, 22, 1, 2, 4, 0, penetration, 0, 0, 0});
    EXPECT_EQ(bits(Estimator.PowderMass), 0x41D8BEAAu);
  }
}

TEST_F(EnergyEstimatorTest, BulletTypeFactorAtTheTableEnds) {
  const struct {
    float type, factor;
  } cases[] = {{2, 0.5f}, {3, 0.6f}, {7, 1.0f}, {8, 1.1f}, {9, 1.3f}, {10, 1.3f}, {12, 1.3f}};
  for (const auto& c : cases) {
    estimate({20, 100, 4, 2, c.type, 0, 0, 0, 0, 0});
    EXPECT_EQ(Estimator.BulletTypeFactor, c.factor) << "type " << c.type;
  }
}

TEST_F(EnergyEstimatorTest, SpecialFlagByClassAndFormCode) {
  const struct {
    float cls, form, flag, energy_factor, pen_factor;
  } cases[] = {
      {1, 2, 1, 0.8f, 0.5f},  {2, 2, 0, 1.6f, 1.0f},    {3, 1, 1, 0.3f, 3.0f},     {3, 1, 0, 0.2f, 4.0f},
      {4, 2, 1, 0.15f, 0.5f}, {5, 2, 1, 0.225f, 0.5f}, {6, 1, 1, 0.3f, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cls << " form " << c.form << " flag " << c.flag);
    estimate({18, 70, c.cls, c.form, 4, c.flag, 0, 0, 0, 0});
    EXPECT_EQ(Estimator.ClassEnergyFactor, c.energy_factor);
    EXPECT_EQ(Estimator.FormPenFactor, c.pen_factor);
  }
}

TEST_F(EnergyEstimatorTest, PowderFactorAndWeightDivisorByClass) {
  const struct {
    float cls, powder, divisor;
  } cases[] = {{1, 0.008f, 1.5f}, {2, 0.01f, 2.5f}, {3, 0.003f, 1.4f}, {4, 0.01f, 1.5f}, {6, 0.01f, 2.5f}};
  for (const auto& c : cases) {
    estimate({18, 70, c.cls, 2, 4, 0, 0, 0, 0, 0});
    EXPECT_EQ(Estimator.PowderFactor, c.powder) << "class " << c.cls;
    EXPECT_EQ(Estimator.ClassWeightDivisor, c.divisor) << "class " << c.cls;
  }
}

TEST_F(EnergyEstimatorTest, CodesOutsideTheTablesKeepThePreviousFactors) {
  estimate({9, 28, 2, 2, 9, 1, 0, 0, 0, 0});
  // Class 7, form code 3 and type 4.5 match no table entry, so each factor is the one the first
  // row left; for example 3.2 comes from class 2 with the special flag.
  estimate({9, 28, 7, 3, 4.5f, 0, 0, 0, 0, 0});
  EXPECT_EQ(Estimator.ClassEnergyFactor, 3.2f);
  EXPECT_EQ(Estimator.ClassWeightDivisor, 2.5f);
  EXPECT_EQ(Estimator.BulletTypeFactor, 1.3f);
  EXPECT_EQ(Estimator.FormPenFactor, 0.5f);
}

// A new run starts as a new process would: no factor of a row estimated
// before the reset is left for a code outside the tables to keep.
TEST_F(EnergyEstimatorTest, AfterTheResetCodesOutsideTheTablesFindNoFactors) {
  estimate({9, 28, 2, 2, 9, 1, 0, 0, 0, 0});
  // Calling SetUp again resets the platform state, which clears the Estimator fields as a new run
  // does.
  SetUp();
  estimate({9, 28, 7, 3, 4.5f, 0, 0, 0, 0, 0});
  EXPECT_EQ(Estimator.ClassEnergyFactor, 0.0f);
  EXPECT_EQ(Estimator.ClassWeightDivisor, 0.0f);
  EXPECT_EQ(Estimator.FormPenFactor, 0.0f);
  EXPECT_EQ(Estimator.EnergyEstimate, 0.0f);
}

TEST_F(EnergyEstimatorTest, NegativeQuotientFailsTheVelocityStepOnly) {
  // A weight of -3 makes the velocity step fail with error #5; the Yes answer lets the estimate go
  // on, so the velocity stays 0 while the given energy still becomes the work energy.
  estimate({9, 28, 2, 2, 9, 0, 0, 0, 500, -3});
  EXPECT_EQ(Catalogue.AmmoVelocity[1], 0.0f);
  EXPECT_EQ(Catalogue.AmmoWorkEnergy[1], 500.0f) << "the step after the failed one still runs";
  ASSERT_EQ(host_.dialogs().size(), 1u);
  EXPECT_EQ(host_.dialogs()[0].caption, "Unhandled Error #5");
}

}  // namespace

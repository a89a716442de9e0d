// Each row of the built-in catalogue as the listing leaves it at the default
// comparative value, against the figures the catalogue is known to give: the
// wound multipliers, the densities and the damage, the listing factors, and
// how much the stored values depend on the precision of their steps.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "calculator/energy_density.h"
#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "calculator/result_file_fixture.h"
#include "platform/numbers/arithmetic.h"
#include "support/rows_listed_alone.h"
#include "support/scripted_host.h"
#include "support/text_file.h"

namespace {

using testing_support::ListedRow;

constexpr std::size_t kCartridges = 389;

class BuiltInRows : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_platform_state(&host_);
    set_constants();
    RunSequence.ComparativeValue = 10.5f;
    rescale_comparative_value();
    run_catalogue_loader();
    rows_ = testing_support::rows_listed_alone(scratch());
    ASSERT_EQ(rows_.size(), kCartridges + 1);
    ASSERT_TRUE(host_.captions.empty());
  }
  void TearDown() override { platform::install_host(nullptr); }

  std::filesystem::path scratch() const { return folder_.path() / "row.txt"; }

  // The rows at which `value` is smallest or largest.
  template <typename Value>
  std::vector<std::size_t> rows_where(Value value, bool largest) const {
    float best = largest ? -INFINITY : INFINITY;
    std::vector<std::size_t> at;
    for (std::size_t n = 1; n <= kCartridges; ++n) {
      const float v = value(rows_[n]);
      if (v == best) at.push_back(n);
      if (largest ? v > best : v < best) best = v, at = {n};
    }
    return at;
  }

  AnsweringHost host_;
  testing_support::ScratchFolder folder_;
  std::vector<ListedRow> rows_;  // row n at index n
};

TEST_F(BuiltInRows, WoundMultipliers) {
  std::map<float, int> multipliers;
  int one_by_energy = 0;
  for (std::size_t n = 1; n <= kCartridges; ++n) {
    ++multipliers[rows_[n].wound_mult];
    one_by_energy += rows_[n].wound_mult == 1.0f && rows_[n].caliber < 0.34f;
  }
  EXPECT_EQ(multipliers,
            (std::map<float, int>{{0.5f, 61}, {1.0f, 152}, {1.5f, 54}, {1.6f, 66}, {1.8f, 22}, {1.9f, 20}, {2.0f, 14}}));
  EXPECT_EQ(one_by_energy, 94);
}

TEST_F(BuiltInRows, DensitiesDamageAndEnergyAtTheirEnds) {
  auto density = [](const ListedRow& r) { return r.density; };
  EXPECT_EQ(rows_where(density, false), std::vector<std::size_t>{106});
  EXPECT_EQ(rows_[106].density, 3.53677607f);
  EXPECT_EQ(rows_where(density, true), std::vector<std::size_t>{272});
  EXPECT_EQ(rows_[272].density, 322288.75f);

  EXPECT_EQ(rows_where([](const ListedRow& r) { return r.damage_dice; }, true), std::vector<std::size_t>{272});
  EXPECT_NEAR(rows_[272].damage_dice, 18.38f, 0.005f);

  EXPECT_EQ(rows_where([](const ListedRow& r) { return r.energy; }, true), std::vector<std::size_t>{297});
  EXPECT_EQ(rows_[297].energy, 55134.9531f);
}

TEST_F(BuiltInRows, ListingFactors) {
  for (std::size_t n = 1; n <= kCartridges; ++n) {
    if (Catalogue.AmmoYear[n] < 1900.0f) {
      EXPECT_EQ(rows_[n].bullet_factor, 1.3f) << "row " << n;
    }
  }
  for (std::size_t n : {103, 104, 271}) EXPECT_EQ(rows_[n].bullet_factor, 1.0f) << "row " << n;
  auto factor = [](const ListedRow& r) { return r.bullet_factor; };
  EXPECT_EQ(rows_[rows_where(factor, false).front()].bullet_factor, .9f);
  EXPECT_EQ(rows_[rows_where(factor, true).front()].bullet_factor, 1.66f);
}

TEST_F(BuiltInRows, TwiceTheDefaultDoublesEveryDamageExactly) {
  RunSequence.ComparativeValue = rescaled("21");
  const std::vector<ListedRow> doubled = testing_support::rows_listed_alone(scratch());
  for (std::size_t n = 1; n <= kCartridges; ++n)
    EXPECT_EQ(doubled[n].damage_dice, 2.0f * rows_[n].damage_dice) << Catalogue.AmmoName[n];
}

// The facts below are about other precision paths than the program's, or
// about exact values that no path gives: they are the one place where the
// formulas are formed again here, each beside the stored value it must give.

// The radius of the density, in centimetres, as the density forms it in
// single precision before its extended steps.
float radius_cm(float diameter) {
  float radius = diameter / 10.0f;
  return radius / 2.0f;
}

// The density with its steps from the cross-section on carried in double.
float density_in_double(const ListedRow& r) {
  const double radius = radius_cm(r.diameter);
  const double area = radius * radius * static_cast<double>(RunSequence.Pi);
  const double factor_squared = static_cast<double>(r.bullet_factor) * r.bullet_factor;
  return static_cast<float>(r.energy / area / factor_squared);
}

// The same steps in single precision, every operand a single: the square of
// the radius too is then stored.
float density_in_single(const ListedRow& r) {
  const float radius = radius_cm(r.diameter);
  const float square = radius * radius;
  const float area = square * RunSequence.Pi;
  const float over_area = r.energy / area;
  const float factor_squared = r.bullet_factor * r.bullet_factor;
  return over_area / factor_squared;
}

// Carrying the density in double changes no row; in single it changes 162,
// and none of them prints otherwise: the armour field and the band that the
// listing's own steps write for the single value are the line's.
TEST_F(BuiltInRows, TheDensityInOtherPrecisions) {
  int changed_in_single = 0;
  testing_support::list_each_row_alone(scratch(), [&](std::size_t n, const std::string& line) {
    SCOPED_TRACE("row " + std::to_string(n));
    EXPECT_EQ(density_in_double(rows_[n]), Armour.EnergyDensity);
    const float in_single = density_in_single(rows_[n]);
    if (in_single == Armour.EnergyDensity) return;
    ++changed_in_single;
    Armour.EnergyDensity = in_single;
    PenetrationBandTable();
    armour_field();
    penetration_column();
    const std::string printed = testing_support::lines_of(testing_support::read_file(scratch()).value_or("")).back();
    ASSERT_LT(printed.size(), line.size());
    EXPECT_EQ(printed, line.substr(line.size() - printed.size()));
  });
  EXPECT_EQ(changed_in_single, 162);
}

// Whether `stored` is a single nearest to hi + lo, a sum that is exact and
// in which lo is far below hi (a tie may go either way).
bool is_nearest_single(float stored, long double hi, long double lo) {
  // The rounding boundaries around `stored`, exact as long doubles. hi lies
  // within a factor of two of each, so hi - boundary is exact, and adding lo
  // rounds once, which keeps the sign.
  auto above = [&](long double boundary) { return (hi - boundary) + lo >= 0; };
  auto below = [&](long double boundary) { return (hi - boundary) + lo <= 0; };
  const long double down = (static_cast<long double>(stored) + std::nextafter(stored, 0.0f)) / 2;
  const long double up = (static_cast<long double>(stored) + std::nextafter(stored, INFINITY)) / 2;
  return above(down) && below(up);
}

// The struck area is, for every row, the single nearest to the exact value of
// Pi times b squared over four; b is formed as the damage model forms it.
TEST_F(BuiltInRows, TheStruckAreaIsTheNearestSingle) {
  // Pi in two halves of twelve bits: each product with the exact square of b
  // (48 bits) is exact in extended precision.
  const float pi_high = std::bit_cast<float>(std::bit_cast<uint32_t>(RunSequence.Pi) & 0xFFFFF000u);
  const float pi_low = RunSequence.Pi - pi_high;
  for (std::size_t n = 1; n <= kCartridges; ++n) {
    const ListedRow& r = rows_[n];
    float b = r.bullet_factor * r.diameter;
    b = b / 1000.0f;
    const long double square = static_cast<double>(b) * b;
    EXPECT_TRUE(is_nearest_single(r.struck_area, square * pi_high / 4, square * pi_low / 4)) << "row " << n;
  }
}

// The damage points before their rounding to single lie, for every row, at
// least 2^-40 of their value away from a rounding boundary; so the two powers
// and their quotient carried in double store the same points.
TEST_F(BuiltInRows, TheDamagePointsStayClearOfEveryRoundingBoundary) {
  for (std::size_t n = 1; n <= kCartridges; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    const ListedRow& r = rows_[n];
    const double quotient =
        static_cast<double>(platform::power(r.energy, 1.04) / platform::power(r.struck_area, 0.314));
    const double points = platform::square_root(quotient) / 13.3926;
    const float stored = static_cast<float>(points);
    ASSERT_EQ(RunSequence.ComparativeValue * stored, r.damage_points) << "the points as the damage model forms them";
    const double down = (static_cast<double>(stored) + std::nextafter(stored, 0.0f)) / 2;
    const double up = (static_cast<double>(stored) + std::nextafter(stored, INFINITY)) / 2;
    EXPECT_GE(std::min(points - down, up - points), std::ldexp(points, -40));

    const double in_double =
        std::pow(static_cast<double>(r.energy), 1.04) / std::pow(static_cast<double>(r.struck_area), 0.314);
    EXPECT_EQ(static_cast<float>(std::sqrt(in_double) / 13.3926), stored);
  }
}

}  // namespace

/*
 * Turns the current cartridge's energy and diameter into an energy density, then into a
 * penetration band and three armour percentages, all kept in Armour. EnergyDensityStep must run
 * first: PenetrationBandTable and armour_field read EnergyDensity, and penetration_column reads
 * the PenText that the band table set. The two writers emit pieces of one result line, and the
 * column comes last with the line end. Each action is followed by end_of_step with its own Step
 * number.
 */
#include "calculator/energy_density.h"

#include <string>

#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "calculator/step_numbers.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/step_control.h"

namespace {

// Numbered on from the block's first number, one per end_of_step call in the order the calls run;
// the assert keeps the last inside the block.
enum Step : unsigned {
  kDiameterCmStep = step_numbers::kEnergyDensity.first,
  kRadiusStep,
  kDensityStep,
  kNilStep,
  kOneNilStep,
  kTwoNilStep,
  kTwoThreeNilStep,
  kTwoFourSixStep,
  kTwoThreeFourStep,
  kTwoTwoThreeStep,
  kTwoTwoTwoStep,
  kSapiLimitStep,
  kEsapiLimitStep,
  kIbaLimitStep,
  kArmourFieldStep,
  kPenetrationColumnStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kEnergyDensity, kAfterLastStep));

}  // namespace

ArmourValues Armour;

static constexpr int kPenetrationColumnWidth = 7;

void EnergyDensityStep() {
  using platform::end_of_step;
  using platform::power;

  // CurDiameter in mm over 10 gives cm, which is then halved to the radius. Example: 10 mm gives 1
  // cm, then 0.5 cm; the area is 0.785 cm², and 1000 J with a bullet factor of 1 gives about 1273
  // J/cm², band 1-Nil.
  float radius = Listed.CurDiameter / 10.0f;
  end_of_step(kDiameterCmStep);
  radius = radius / 2.0f;
  end_of_step(kRadiusStep);
  // Carried in extended throughout and rounded to single once at the end;
  // the squares of singles are exact there.
  long double area = power(radius, 2.0L) * static_cast<long double>(RunSequence.Pi);
  long double over_area = static_cast<long double>(Listed.CurEnergy) / area;
  Armour.EnergyDensity = static_cast<float>(over_area / power(Listed.CurBulletFactor, 2.0L));
  end_of_step(kDensityStep);
}

void PenetrationBandTable() {
  using platform::end_of_step;

  // Each bound belongs to the range above it.
  const float ed = Armour.EnergyDensity;
  if (ed < 600.0f) Armour.PenText = "Nil";
  end_of_step(kNilStep);
  if (ed >= 600.0f && ed < 2000.0f) Armour.PenText = "1-Nil";
  end_of_step(kOneNilStep);
  if (ed >= 2000.0f && ed < 3000.0f) Armour.PenText = "2-Nil";
  end_of_step(kTwoNilStep);
  if (ed >= 3000.0f && ed < 5000.0f) Armour.PenText = "2-3-Nil";
  end_of_step(kTwoThreeNilStep);
  if (ed >= 5000.0f && ed < 10000.0f) Armour.PenText = "2-4-6";
  end_of_step(kTwoFourSixStep);
  if (ed >= 10000.0f && ed < 20000.0f) Armour.PenText = "2-3-4";
  end_of_step(kTwoThreeFourStep);
  if (ed >= 20000.0f && ed < 50000.0f) Armour.PenText = "2-2-3";
  end_of_step(kTwoTwoThreeStep);
  if (ed >= 50000.0f) Armour.PenText = "2-2-2";
  end_of_step(kTwoTwoTwoStep);
}

// 100 × (density ÷ limit), the quotient stored as a single before the product.
static float percentage_of(float limit) {
  // Example: a density of 3431.5 over the SAPI limit 6863 is 0.5, giving 50.
  float share = Armour.EnergyDensity / limit;
  return 100.0f * share;
}

void armour_field() {
  using platform::end_of_step;

  Armour.SapiLimit = 6863.0f;
  end_of_step(kSapiLimitStep);
  Armour.EsapiLimit = 7778.75f;
  end_of_step(kEsapiLimitStep);
  Armour.IbaLimit = 1061.0f;
  end_of_step(kIbaLimitStep);
  write_result_formatted(ArmourTemplate, {percentage_of(Armour.IbaLimit), percentage_of(Armour.SapiLimit),
                                          percentage_of(Armour.EsapiLimit)});
  end_of_step(kArmourFieldStep);
}

void penetration_column() {
  write_result_piece(" ");
  write_result_piece(Armour.PenText);
  // Pads the band to seven characters after the leading blank: Nil gets four blanks, and 2-3-Nil,
  // the longest band, gets none.
  write_result_piece(platform::spc_spaces(kPenetrationColumnWidth - static_cast<int>(Armour.PenText.size())), true);
  platform::end_of_step(kPenetrationColumnStep);
}

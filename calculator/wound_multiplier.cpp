#include "calculator/wound_multiplier.h"

#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "calculator/step_numbers.h"
#include "platform/run/step_control.h"

namespace {

enum Step : unsigned {
  kCaliberStep = step_numbers::kWoundMultiplier.first,
  kBaseMultiplierStep,
  kTimes10Step,  // each calibre bound, named by the multiplier it sets
  kTimes15Step,
  kTimes16Step,
  kTimes18Step,
  kTimes19Step,
  kTimes20Step,
  kMultipliedDiceStep,
  kNoSecondFigureStep,
  kSlashStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kWoundMultiplier, kAfterLastStep));

}  // namespace

WoundValues Wound;

// The program's inch is 25.41 mm, not 25.4: the bounds below belong to it,
// and 25.4 would move cartridges across them.
static constexpr double kMillimetresPerInch = 25.41;

void WoundMultiplierTable() {
  using platform::end_of_step;

  Wound.CurCaliberInch = static_cast<float>(static_cast<double>(Listed.CurDiameter) / kMillimetresPerInch);
  end_of_step(kCaliberStep);
  Wound.WoundMult = 0.5f;
  end_of_step(kBaseMultiplierStep);
  // Each rule overrides the one before, so the energy matters only for the
  // small calibres.
  if (Wound.CurCaliberInch >= 0.34f || Listed.CurEnergy > 1000.0f) Wound.WoundMult = 1.0f;
  end_of_step(kTimes10Step);
  if (Wound.CurCaliberInch >= 0.393f) Wound.WoundMult = 1.5f;
  end_of_step(kTimes15Step);
  if (Wound.CurCaliberInch >= 0.44f) Wound.WoundMult = 1.6f;
  end_of_step(kTimes16Step);
  if (Wound.CurCaliberInch >= 0.49f) Wound.WoundMult = 1.8f;
  end_of_step(kTimes18Step);
  if (Wound.CurCaliberInch >= 0.55f) Wound.WoundMult = 1.9f;
  end_of_step(kTimes19Step);
  if (Wound.CurCaliberInch > 0.6f) Wound.WoundMult = 2.0f;
  end_of_step(kTimes20Step);
}

void WoundDiceColumn() {
  using platform::end_of_step;

  float multiplied = Wound.WoundMult * Damage.DamageDice;
  end_of_step(kMultipliedDiceStep);
  DiceRounding(multiplied);
  // A second figure only where it differs from the dice column.
  if (Dice.DamageValue == 0.0f || Wound.WoundMult == 1.0f) {
    write_result_piece("       ");
    end_of_step(kNoSecondFigureStep);
    return;
  }
  write_result_piece(" /");
  end_of_step(kSlashStep);
  DiceField();
}

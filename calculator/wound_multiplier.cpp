#include "calculator/wound_multiplier.h"

#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "platform/run/errors.h"

// The number the error dialog gives for this file's first step; the steps
// that follow count on from it in the order they run.
static constexpr unsigned kFirstStep = 1760;

float CurCaliberInch = 0;
float WoundMult = 0;

// The program's inch is 25.41 mm, not 25.4: the bounds below belong to it,
// and 25.4 would move cartridges across them.
static constexpr double kMillimetresPerInch = 25.41;

void WoundMultiplierTable() {
  using platform::end_of_step;

  CurCaliberInch = static_cast<float>(static_cast<double>(CurDiameter) / kMillimetresPerInch);
  end_of_step(kFirstStep);
  WoundMult = 0.5f;
  end_of_step(kFirstStep + 1);
  // Each rule overrides the one before, so the energy matters only for the
  // small calibres.
  if (CurCaliberInch >= 0.34f || CurEnergy > 1000.0f) WoundMult = 1.0f;
  end_of_step(kFirstStep + 2);
  if (CurCaliberInch >= 0.393f) WoundMult = 1.5f;
  end_of_step(kFirstStep + 3);
  if (CurCaliberInch >= 0.44f) WoundMult = 1.6f;
  end_of_step(kFirstStep + 4);
  if (CurCaliberInch >= 0.49f) WoundMult = 1.8f;
  end_of_step(kFirstStep + 5);
  if (CurCaliberInch >= 0.55f) WoundMult = 1.9f;
  end_of_step(kFirstStep + 6);
  if (CurCaliberInch > 0.6f) WoundMult = 2.0f;
  end_of_step(kFirstStep + 7);
}

void WoundDiceColumn() {
  using platform::end_of_step;

  float multiplied = WoundMult * DamageDice;
  end_of_step(kFirstStep + 8);
  DiceRounding(multiplied);
  // A second figure only where it differs from the dice column.
  if (DamageValue == 0.0f || WoundMult == 1.0f) {
    write_result_piece("       ");
    end_of_step(kFirstStep + 9);
    return;
  }
  write_result_piece(" /");
  end_of_step(kFirstStep + 10);
  DiceField();
}

/*
 * Turns a damage in dice into a whole dice count with a modifier, then writes the result file's
 * dice field from them. DiceRounding fills Dice, and DiceField reads what it left for the same
 * cartridge. Each step is marked with its number through platform::end_of_step.
 */
#include "calculator/dice_rounding.h"

#include "calculator/result_file.h"
#include "calculator/step_numbers.h"
#include "platform/numbers/arithmetic.h"
#include "platform/numbers/picture_template.h"
#include "platform/run/step_control.h"

namespace {

enum Step : unsigned {
  kDiceCountStep = step_numbers::kDiceRounding.first,
  kDamageValueStep,
  kWholeDiceStep,
  kWholeCountStep,
  kModifierStep,
  kFullDiePromotionStep,
  kMinusOnePromotionStep,
  kSmallModifierStep,
  kRoundedModifierStep,
  kNoDamageFieldStep,
  kBelowOneDieFieldStep,
  kCountFieldStep,
  kModifierFieldStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kDiceRounding, kAfterLastStep));

}  // namespace

DiceValues Dice;

// The dice field's templates: less than one die, the dice count, the modifier.
static const platform::PictureTemplate kBelowOneDieTemplate{" 1D-#"};
static const platform::PictureTemplate kDiceCountTemplate{"##D"};
static const platform::PictureTemplate kModifierTemplate{"+#"};

// A leftover from here on counts as a full die; compared as singles, so a
// leftover that stores as the single 3.15 reaches it.
static constexpr float kPromotionThreshold = 3.15f;

void DiceRounding(float damage_dice) {
  using platform::end_of_step;

  Dice.DiceCount = damage_dice;
  end_of_step(kDiceCountStep);
  Dice.DamageValue = 3.5f * Dice.DiceCount;
  end_of_step(kDamageValueStep);
  // For example, 2.8 dice give a damage of 9.8, 2 whole dice and a leftover of about 2.8 points,
  // which the second promotion below turns into 3 dice with a modifier of −1.
  Dice.DiceWhole = static_cast<float>(platform::floor_double(static_cast<double>(Dice.DamageValue) / 3.5));
  end_of_step(kWholeDiceStep);
  Dice.DiceCount = Dice.DiceWhole;
  end_of_step(kWholeCountStep);
  Dice.DiceModifier =
      static_cast<float>(3.5 * (static_cast<double>(Dice.DamageValue) / 3.5 - static_cast<double>(Dice.DiceWhole)));
  end_of_step(kModifierStep);
  // Promotions need a whole die: a damage below one die always shows " 1D-".
  if (Dice.DiceModifier >= kPromotionThreshold && Dice.DiceCount > 0.0f) {
    Dice.DiceModifier = 0.0f;
    Dice.DiceCount = Dice.DiceCount + 1.0f;
  }
  end_of_step(kFullDiePromotionStep);
  if (Dice.DiceModifier >= 2.5f && Dice.DiceModifier < 3.0f && Dice.DiceCount > 0.0f) {
    Dice.DiceModifier = -1.0f;
    Dice.DiceCount = Dice.DiceCount + 1.0f;
  }
  end_of_step(kMinusOnePromotionStep);
  // A leftover under one point is dropped: 2.2 dice leave about 0.7 and end as 2 dice with a
  // modifier of 0.
  if (platform::abs_single(Dice.DiceModifier) < 1.0f) Dice.DiceModifier = 0.0f;
  end_of_step(kSmallModifierStep);
  Dice.DiceModifier = platform::round_to_int16(static_cast<double>(Dice.DiceModifier));
  end_of_step(kRoundedModifierStep);
}

void DiceField() {
  using platform::end_of_step;

  // Zero damage writes five spaces, as wide as each of the other fields.
  if (Dice.DamageValue == 0.0f) {
    write_result_piece("     ");
    end_of_step(kNoDamageFieldStep);
    return;
  }
  if (Dice.DiceCount < 1.0f) {
    // Below one die: 0.5 dice give 1.75 points and a modifier rounded to 2, so the field's value
    // is 4 − 2 = 2.
    write_result_formatted(kBelowOneDieTemplate, {4.0f - Dice.DiceModifier});
    end_of_step(kBelowOneDieFieldStep);
    return;
  }
  write_result_formatted(kDiceCountTemplate, {Dice.DiceCount});
  end_of_step(kCountFieldStep);
  // A zero modifier is written as two spaces, the width of the modifier template.
  if (Dice.DiceModifier != 0.0f)
    write_result_formatted(kModifierTemplate, {Dice.DiceModifier});
  else
    write_result_piece("  ");
  end_of_step(kModifierFieldStep);
}

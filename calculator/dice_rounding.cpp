#include "calculator/dice_rounding.h"

#include "calculator/result_file.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/errors.h"

// The number the error dialog gives for this file's first step; the steps
// that follow count on from it in the order they run.
static constexpr unsigned kFirstStep = 1740;

float DamageValue = 0;
float DiceWhole = 0;
float DiceCount = 0;
float DiceModifier = 0;

// A leftover from here on counts as a full die; compared as singles, so a
// leftover that stores as the single 3.15 reaches it.
static constexpr float kPromotionThreshold = 3.15f;

void DiceRounding(float damage_dice) {
  using platform::end_of_step;

  DiceCount = damage_dice;
  end_of_step(kFirstStep);
  DamageValue = 3.5f * DiceCount;
  end_of_step(kFirstStep + 1);
  DiceWhole = static_cast<float>(platform::floor_double(static_cast<double>(DamageValue) / 3.5));
  end_of_step(kFirstStep + 2);
  DiceCount = DiceWhole;
  end_of_step(kFirstStep + 3);
  DiceModifier = static_cast<float>(3.5 * (static_cast<double>(DamageValue) / 3.5 - static_cast<double>(DiceWhole)));
  end_of_step(kFirstStep + 4);
  // Promotions need a whole die: a damage below one die always shows " 1D-".
  if (DiceModifier >= kPromotionThreshold && DiceCount > 0.0f) {
    DiceModifier = 0.0f;
    DiceCount = DiceCount + 1.0f;
  }
  end_of_step(kFirstStep + 5);
  if (DiceModifier >= 2.5f && DiceModifier < 3.0f && DiceCount > 0.0f) {
    DiceModifier = -1.0f;
    DiceCount = DiceCount + 1.0f;
  }
  end_of_step(kFirstStep + 6);
  if (platform::abs_single(DiceModifier) < 1.0f) DiceModifier = 0.0f;
  end_of_step(kFirstStep + 7);
  DiceModifier = platform::round_to_int16(static_cast<double>(DiceModifier));
  end_of_step(kFirstStep + 8);
}

void DiceField() {
  using platform::end_of_step;

  if (DamageValue == 0.0f) {
    write_result_piece("     ");
    end_of_step(kFirstStep + 9);
    return;
  }
  if (DiceCount < 1.0f) {
    write_result_formatted(" 1D-#", {4.0f - DiceModifier});
    end_of_step(kFirstStep + 10);
    return;
  }
  write_result_formatted("##D", {DiceCount});
  end_of_step(kFirstStep + 11);
  if (DiceModifier != 0.0f)
    write_result_formatted("+#", {DiceModifier});
  else
    write_result_piece("  ");
  end_of_step(kFirstStep + 12);
}

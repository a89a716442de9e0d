// Damage in dice as tabletop rules write it: whole six-sided dice and a pip
// modifier, a leftover close to a full die promoted to the next die.
#pragma once

struct DiceValues {
  float DamageValue = 0;   // pips: 3.5 × the damage in dice
  float DiceWhole = 0;     // whole dice before the adjustments
  float DiceCount = 0;     // whole dice after the adjustments
  float DiceModifier = 0;  // pips after the adjustments: -1, 0, 1, 2 or 3

  bool operator==(const DiceValues&) const = default;
};
extern DiceValues Dice;

// Sets the four values above for `damage_dice`.
void DiceRounding(float damage_dice);

// The five-character column of the latest DiceRounding, written to the result
// file as pieces without line end: blanks for no damage, " 1D-" and a digit
// below one die, else the count in two places, "D" and a signed modifier.
void DiceField();

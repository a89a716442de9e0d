// Damage in dice as tabletop rules write it: whole six-sided dice and a pip
// modifier, a leftover close to a full die promoted to the next die.
#pragma once

extern float DamageValue;   // pips: 3.5 × the damage in dice
extern float DiceWhole;     // whole dice before the adjustments
extern float DiceCount;     // whole dice after the adjustments
extern float DiceModifier;  // pips after the adjustments: -1, 0, 1, 2 or 3

// Back to 0 or empty, as in a new process; reset_program_values() calls it.
void reset_dice_rounding_values();

// Sets the four values above for `damage_dice`.
void DiceRounding(float damage_dice);

// The five-character column of the latest DiceRounding, written to the result
// file as pieces without line end: blanks for no damage, " 1D-" and a digit
// below one die, else the count in two places, "D" and a signed modifier.
void DiceField();

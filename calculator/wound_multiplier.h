// The wound multiplier of a calibre and the column that shows the damage
// multiplied by it.
#pragma once

extern float CurCaliberInch;  // calibre of the current cartridge, inches
extern float WoundMult;       // 0.5, 1, 1.5, 1.6, 1.8, 1.9 or 2

// Back to 0 or empty, as in a new process; reset_program_values() calls it.
void reset_wound_multiplier_values();

// Sets CurCaliberInch and WoundMult from CurDiameter and CurEnergy.
void WoundMultiplierTable();

// Seven blanks when the multiplier is 1 or the multiplied damage is nothing,
// else " /" and the dice field of WoundMult × DamageDice. Leaves the dice
// rounding values holding the multiplied damage.
void WoundDiceColumn();

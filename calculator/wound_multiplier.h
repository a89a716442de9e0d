// The wound multiplier of a calibre and the column that shows the damage
// multiplied by it.
#pragma once

struct WoundValues {
  float CurCaliberInch = 0;  // calibre of the current cartridge, inches
  float WoundMult = 0;       // 0.5, 1, 1.5, 1.6, 1.8, 1.9 or 2

  bool operator==(const WoundValues&) const = default;
};
extern WoundValues Wound;

// Sets CurCaliberInch and WoundMult from CurDiameter and CurEnergy.
void WoundMultiplierTable();

// Seven blanks when the multiplier is 1 or the multiplied damage is nothing,
// else " /" and the dice field of WoundMult × DamageDice. Leaves the dice
// rounding values holding the multiplied damage.
void WoundDiceColumn();

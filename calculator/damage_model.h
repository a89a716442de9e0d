// Game damage of the current cartridge from its work energy, diameter and
// bullet factor, scaled by the comparative value.
#pragma once

struct DamageValues {
  float StruckArea = 0;    // m², circle of diameter k × d
  float DamagePoints = 0;  // points, after the scaling
  float DamageDice = 0;    // six-sided dice, 3.5 points each

  bool operator==(const DamageValues&) const = default;
};
extern DamageValues Damage;

// Reads CurEnergy, CurDiameter, CurBulletFactor, ComparativeValue and Pi.
void DamageModel();

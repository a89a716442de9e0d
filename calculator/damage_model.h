// Game damage of the current cartridge from its work energy, diameter and
// bullet factor, scaled by the comparative value.
#pragma once

extern float StruckArea;    // m², circle of diameter k × d
extern float DamagePoints;  // points, after the scaling
extern float DamageDice;    // six-sided dice, 3.5 points each

// Back to 0 or empty, as in a new process; reset_program_values() calls it.
void reset_damage_model_values();

// Reads CurEnergy, CurDiameter, CurBulletFactor, ComparativeValue and Pi.
void DamageModel();

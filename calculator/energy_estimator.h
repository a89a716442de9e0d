#pragma once
// Completes a catalogue row that lacks a velocity, an energy or a bullet
// weight, from the cartridge's geometry: a powder cylinder gives the weight
// and an energy estimate, a penetration estimate corrects it by a given
// penetration, and the kinetic-energy relation gives the velocity.

// Scratch values of the last estimated row; nothing reads them afterwards.
extern float ClassEnergyFactor;
extern float ClassWeightDivisor;
extern float BulletRadius;
extern float PowderFactor;
extern float PowderMass;
extern float BulletTypeFactor;
extern float EnergyEstimate;
extern float FormPenFactor;
extern float PenEstimate;
extern float PenValue;
extern float PenRatio;

// Back to 0 or empty, as in a new process; reset_program_values() calls it.
void reset_energy_estimator_values();

// Estimates row `Row` of the catalogue arrays in place: the weight and the
// velocity where they are 0, and always the work energy.
void EnergyEstimator(float Row);

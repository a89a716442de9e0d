#pragma once
// Completes a catalogue row that lacks a velocity, an energy or a bullet
// weight, from the cartridge's geometry: a powder cylinder gives the weight
// and an energy estimate, a penetration estimate corrects it by a given
// penetration, and the kinetic-energy relation gives the velocity.

// Scratch values of the last estimated row; nothing reads them afterwards.
struct EstimatorValues {
  float ClassEnergyFactor = 0;
  float ClassWeightDivisor = 0;
  float BulletRadius = 0;
  float PowderFactor = 0;
  float PowderMass = 0;
  float BulletTypeFactor = 0;
  float EnergyEstimate = 0;
  float FormPenFactor = 0;
  float PenEstimate = 0;
  float PenValue = 0;
  float PenRatio = 0;

  bool operator==(const EstimatorValues&) const = default;
};
extern EstimatorValues Estimator;

// Estimates row `Row` of the catalogue arrays in place: the weight and the
// velocity where they are 0, and always the work energy.
void EnergyEstimator(float Row);

#include "calculator/energy_estimator.h"

#include <cstdint>

#include "calculator/program_values.h"
#include "calculator/step_numbers.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/step_control.h"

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

void reset_energy_estimator_values() {
  ClassEnergyFactor = 0;
  ClassWeightDivisor = 0;
  BulletRadius = 0;
  PowderFactor = 0;
  PowderMass = 0;
  BulletTypeFactor = 0;
  EnergyEstimate = 0;
  FormPenFactor = 0;
  PenEstimate = 0;
  PenValue = 0;
  PenRatio = 0;
}

namespace {

enum Step : unsigned {
  kClassFactorsStep = step_numbers::kEnergyEstimator.first,
  kBulletRadiusStep,
  kPowderFactorStep,
  kPowderMassStep,
  kBulletWeightStep,
  kBulletTypeFactorStep,
  kEnergyEstimateStep,
  kFormPenFactorStep,
  kPenEstimateStep,
  kPenValueStep,
  kPenRatioStep,
  kWorkEnergyStep,
  kVelocityStep,
  kGivenEnergyStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kEnergyEstimator, kAfterLastStep));

struct ClassFactors {
  float energy;
  float energy_special;  // with the special flag
  float weight_divisor;
};

// Classes 1 to 6. In classes 4 to 6 the special flag changes nothing.
constexpr ClassFactors kClassFactors[] = {
    {0.4f, 0.8f, 1.5f}, {1.6f, 3.2f, 2.5f},     {0.2f, 0.3f, 1.4f},
    {0.15f, 0.15f, 1.5f}, {0.225f, 0.225f, 1.5f}, {0.3f, 0.3f, 2.5f},
};

// Bullet types 3 to 8; below 3 is 0.5, above 8 is 1.3.
constexpr float kBulletTypeFactors[] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f};

// A code outside a table sets nothing: the factor of the previous estimated
// row stays in force, as the routine's program-wide scratch values make it.
void set_class_factors(int64_t n) {
  for (int cls = 1; cls <= 6; ++cls) {
    if (AmmoClass[n] != static_cast<float>(cls)) continue;
    const ClassFactors& factors = kClassFactors[cls - 1];
    ClassEnergyFactor = AmmoSpecialFlag[n] == 1.0f ? factors.energy_special : factors.energy;
    ClassWeightDivisor = factors.weight_divisor;
  }
}

void set_bullet_type_factor(int64_t n) {
  float type = AmmoBulletType[n];
  if (type < 3.0f) BulletTypeFactor = 0.5f;
  for (int code = 3; code <= 8; ++code)
    if (type == static_cast<float>(code)) BulletTypeFactor = kBulletTypeFactors[code - 3];
  if (type > 8.0f) BulletTypeFactor = 1.3f;
}

void set_form_pen_factor(int64_t n) {
  bool special = AmmoSpecialFlag[n] == 1.0f;
  if (AmmoFormCode[n] == 1.0f) FormPenFactor = special ? 3.0f : 4.0f;
  if (AmmoFormCode[n] == 2.0f) FormPenFactor = special ? 0.5f : 1.0f;
}

long double squared(float x) { return platform::power(x, 2.0L); }

}  // namespace

void EnergyEstimator(float Row) {
  using platform::end_of_step;
  const int64_t n = platform::round_to_int64(Row);

  set_class_factors(n);
  end_of_step(kClassFactorsStep);
  BulletRadius = AmmoDiameter[n] / 2.0f;
  end_of_step(kBulletRadiusStep);
  PowderFactor = 0.01f;
  if (AmmoClass[n] == 3.0f) PowderFactor = 0.003f;
  if (AmmoClass[n] == 1.0f) PowderFactor = 0.008f;
  end_of_step(kPowderFactorStep);

  // The powder cylinder: each single product is stored before the next.
  float t = PowderFactor * AmmoCaseLength[n];
  t = t * Pi;
  PowderMass = static_cast<float>(squared(BulletRadius) * t);
  end_of_step(kPowderMassStep);
  if (AmmoBulletWeight[n] == 0.0f) AmmoBulletWeight[n] = PowderMass / ClassWeightDivisor;
  end_of_step(kBulletWeightStep);

  set_bullet_type_factor(n);
  end_of_step(kBulletTypeFactorStep);
  float u = BulletTypeFactor * ClassEnergyFactor;
  u = u * AmmoCaseLength[n];
  u = u * Pi;
  EnergyEstimate = static_cast<float>(squared(BulletRadius) * u);
  end_of_step(kEnergyEstimateStep);

  set_form_pen_factor(n);
  end_of_step(kFormPenFactorStep);
  PenEstimate = static_cast<float>(EnergyEstimate / squared(AmmoDiameter[n]) * FormPenFactor);
  end_of_step(kPenEstimateStep);
  PenValue = AmmoPenetration[n] > 0.0f ? AmmoPenetration[n] : PenEstimate;
  end_of_step(kPenValueStep);
  PenRatio = PenValue / PenEstimate;
  end_of_step(kPenRatioStep);

  // The mean of the estimate and the estimate scaled by the ratio, in double.
  float a = PenRatio - 1.0f;
  AmmoWorkEnergy[n] = static_cast<float>((1.0 + a * 0.5) * static_cast<double>(EnergyEstimate));
  end_of_step(kWorkEnergyStep);

  // The velocity belongs to the estimated work energy, before a given energy
  // replaces it below.
  if (AmmoVelocity[n] == 0.0f) {
    float m = AmmoBulletWeight[n] / 2000.0f;
    float q = AmmoWorkEnergy[n] / m;
    AmmoVelocity[n] = static_cast<float>(platform::square_root(q));
  }
  end_of_step(kVelocityStep);
  if (AmmoEnergy[n] > 0.0f) AmmoWorkEnergy[n] = AmmoEnergy[n];
  end_of_step(kGivenEnergyStep);
}

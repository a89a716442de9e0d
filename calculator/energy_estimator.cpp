#include "calculator/energy_estimator.h"

#include <cstdint>

#include "calculator/program_values.h"
#include "calculator/step_numbers.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/step_control.h"

EstimatorValues Estimator;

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
    if (Catalogue.AmmoClass[n] != static_cast<float>(cls)) continue;
    const ClassFactors& factors = kClassFactors[cls - 1];
    Estimator.ClassEnergyFactor = Catalogue.AmmoSpecialFlag[n] == 1.0f ? factors.energy_special : factors.energy;
    Estimator.ClassWeightDivisor = factors.weight_divisor;
  }
}

void set_bullet_type_factor(int64_t n) {
  float type = Catalogue.AmmoBulletType[n];
  if (type < 3.0f) Estimator.BulletTypeFactor = 0.5f;
  for (int code = 3; code <= 8; ++code)
    if (type == static_cast<float>(code)) Estimator.BulletTypeFactor = kBulletTypeFactors[code - 3];
  if (type > 8.0f) Estimator.BulletTypeFactor = 1.3f;
}

void set_form_pen_factor(int64_t n) {
  bool special = Catalogue.AmmoSpecialFlag[n] == 1.0f;
  if (Catalogue.AmmoFormCode[n] == 1.0f) Estimator.FormPenFactor = special ? 3.0f : 4.0f;
  if (Catalogue.AmmoFormCode[n] == 2.0f) Estimator.FormPenFactor = special ? 0.5f : 1.0f;
}

long double squared(float x) { return platform::power(x, 2.0L); }

}  // namespace

void EnergyEstimator(float Row) {
  using platform::end_of_step;
  const int64_t n = platform::round_to_int64(Row);

  set_class_factors(n);
  end_of_step(kClassFactorsStep);
  Estimator.BulletRadius = Catalogue.AmmoDiameter[n] / 2.0f;
  end_of_step(kBulletRadiusStep);
  Estimator.PowderFactor = 0.01f;
  if (Catalogue.AmmoClass[n] == 3.0f) Estimator.PowderFactor = 0.003f;
  if (Catalogue.AmmoClass[n] == 1.0f) Estimator.PowderFactor = 0.008f;
  end_of_step(kPowderFactorStep);

  // The powder cylinder: each single product is stored before the next.
  float t = Estimator.PowderFactor * Catalogue.AmmoCaseLength[n];
  t = t * RunSequence.Pi;
  Estimator.PowderMass = static_cast<float>(squared(Estimator.BulletRadius) * t);
  end_of_step(kPowderMassStep);
  if (Catalogue.AmmoBulletWeight[n] == 0.0f)
    Catalogue.AmmoBulletWeight[n] = Estimator.PowderMass / Estimator.ClassWeightDivisor;
  end_of_step(kBulletWeightStep);

  set_bullet_type_factor(n);
  end_of_step(kBulletTypeFactorStep);
  float u = Estimator.BulletTypeFactor * Estimator.ClassEnergyFactor;
  u = u * Catalogue.AmmoCaseLength[n];
  u = u * RunSequence.Pi;
  Estimator.EnergyEstimate = static_cast<float>(squared(Estimator.BulletRadius) * u);
  end_of_step(kEnergyEstimateStep);

  set_form_pen_factor(n);
  end_of_step(kFormPenFactorStep);
  Estimator.PenEstimate =
      static_cast<float>(Estimator.EnergyEstimate / squared(Catalogue.AmmoDiameter[n]) * Estimator.FormPenFactor);
  end_of_step(kPenEstimateStep);
  Estimator.PenValue = Catalogue.AmmoPenetration[n] > 0.0f ? Catalogue.AmmoPenetration[n] : Estimator.PenEstimate;
  end_of_step(kPenValueStep);
  Estimator.PenRatio = Estimator.PenValue / Estimator.PenEstimate;
  end_of_step(kPenRatioStep);

  // The mean of the estimate and the estimate scaled by the ratio, in double.
  float a = Estimator.PenRatio - 1.0f;
  Catalogue.AmmoWorkEnergy[n] = static_cast<float>((1.0 + a * 0.5) * static_cast<double>(Estimator.EnergyEstimate));
  end_of_step(kWorkEnergyStep);

  // The velocity belongs to the estimated work energy, before a given energy
  // replaces it below.
  if (Catalogue.AmmoVelocity[n] == 0.0f) {
    float m = Catalogue.AmmoBulletWeight[n] / 2000.0f;
    float q = Catalogue.AmmoWorkEnergy[n] / m;
    Catalogue.AmmoVelocity[n] = static_cast<float>(platform::square_root(q));
  }
  end_of_step(kVelocityStep);
  if (Catalogue.AmmoEnergy[n] > 0.0f) Catalogue.AmmoWorkEnergy[n] = Catalogue.AmmoEnergy[n];
  end_of_step(kGivenEnergyStep);
}

#include "calculator/damage_model.h"

#include "calculator/program_values.h"
#include "calculator/step_numbers.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/step_control.h"

namespace {

enum Step : unsigned {
  kBulletWidthStep = step_numbers::kDamageModel.first,
  kBulletMetresStep,
  kStruckAreaStep,
  kDamagePointsStep,
  kScaledPointsStep,
  kDamageDiceStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kDamageModel, kAfterLastStep));

}  // namespace

DamageValues Damage;

// The exponents are the doubles nearest 1.04 and 0.314, carried as extended;
// the nearer extended values of 1.04 and 0.314 would make another model.
static constexpr long double kEnergyExponent = 1.04;
static constexpr long double kAreaExponent = 0.314;
static constexpr double kPointsDivisor = 13.3926;

void DamageModel() {
  using platform::end_of_step;
  using platform::power;

  float b = Listed.CurBulletFactor * Listed.CurDiameter;
  end_of_step(kBulletWidthStep);
  b = b / 1000.0f;
  end_of_step(kBulletMetresStep);
  Damage.StruckArea = static_cast<float>(power(b, 2.0L) * static_cast<long double>(RunSequence.Pi) / 4.0L);
  end_of_step(kStruckAreaStep);
  // The quotient of the powers is rounded to double before its root.
  double quotient =
      static_cast<double>(power(Listed.CurEnergy, kEnergyExponent) / power(Damage.StruckArea, kAreaExponent));
  Damage.DamagePoints = static_cast<float>(platform::square_root(quotient) / kPointsDivisor);
  end_of_step(kDamagePointsStep);
  Damage.DamagePoints = RunSequence.ComparativeValue * Damage.DamagePoints;
  end_of_step(kScaledPointsStep);
  Damage.DamageDice = Damage.DamagePoints / 3.5f;
  end_of_step(kDamageDiceStep);
}

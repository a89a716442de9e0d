#include "calculator/energy_density.h"

#include <string>

#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/errors.h"

// The number the error dialog gives for this file's first step; the steps
// that follow count on from it in the order they run.
static constexpr unsigned kFirstStep = 1780;

float EnergyDensity = 0;
std::string PenText;
float IbaLimit = 0;
float SapiLimit = 0;
float EsapiLimit = 0;

static constexpr int kPenetrationColumnWidth = 7;

void EnergyDensityStep() {
  using platform::end_of_step;
  using platform::power;

  float radius = CurDiameter / 10.0f;
  end_of_step(kFirstStep);
  radius = radius / 2.0f;
  end_of_step(kFirstStep + 1);
  // Carried in extended throughout and rounded to single once at the end;
  // the squares of singles are exact there.
  long double area = power(radius, 2.0L) * static_cast<long double>(Pi);
  long double over_area = static_cast<long double>(CurEnergy) / area;
  EnergyDensity = static_cast<float>(over_area / power(CurBulletFactor, 2.0L));
  end_of_step(kFirstStep + 2);
}

void PenetrationBandTable() {
  using platform::end_of_step;

  // Each bound belongs to the range above it.
  const float ed = EnergyDensity;
  if (ed < 600.0f) PenText = "Nil";
  end_of_step(kFirstStep + 3);
  if (ed >= 600.0f && ed < 2000.0f) PenText = "1-Nil";
  end_of_step(kFirstStep + 4);
  if (ed >= 2000.0f && ed < 3000.0f) PenText = "2-Nil";
  end_of_step(kFirstStep + 5);
  if (ed >= 3000.0f && ed < 5000.0f) PenText = "2-3-Nil";
  end_of_step(kFirstStep + 6);
  if (ed >= 5000.0f && ed < 10000.0f) PenText = "2-4-6";
  end_of_step(kFirstStep + 7);
  if (ed >= 10000.0f && ed < 20000.0f) PenText = "2-3-4";
  end_of_step(kFirstStep + 8);
  if (ed >= 20000.0f && ed < 50000.0f) PenText = "2-2-3";
  end_of_step(kFirstStep + 9);
  if (ed >= 50000.0f) PenText = "2-2-2";
  end_of_step(kFirstStep + 10);
}

// 100 × (density ÷ limit), the quotient stored as a single before the product.
static float percentage_of(float limit) {
  float share = EnergyDensity / limit;
  return 100.0f * share;
}

void ArmourField() {
  using platform::end_of_step;

  SapiLimit = 6863.0f;
  end_of_step(kFirstStep + 11);
  EsapiLimit = 7778.75f;
  end_of_step(kFirstStep + 12);
  IbaLimit = 1061.0f;
  end_of_step(kFirstStep + 13);
  write_result_formatted(ArmourTemplate,
                         {percentage_of(IbaLimit), percentage_of(SapiLimit), percentage_of(EsapiLimit)});
  end_of_step(kFirstStep + 14);
}

void PenetrationColumn() {
  write_result_piece(" ");
  write_result_piece(PenText);
  write_result_piece(platform::spc_spaces(kPenetrationColumnWidth - static_cast<int>(PenText.size())), true);
  platform::end_of_step(kFirstStep + 15);
}

// A cartridge against armour: its energy density over the bullet's
// cross-section, as percentages of three armour standards and as a
// penetration band.
#pragma once

#include <string>

#include "platform/numbers/picture_template.h"

// The IBA, SAPI and ESAPI percentages of a line.
inline const platform::PictureTemplate ArmourTemplate{" [IBA#####% SAPI####% ESAPI####%]"};

struct ArmourValues {
  float EnergyDensity = 0;  // J/cm², divided by the square of the bullet factor
  std::string PenText;      // the penetration band
  float IbaLimit = 0;       // reference densities of the armours, J/cm²
  float SapiLimit = 0;
  float EsapiLimit = 0;

  bool operator==(const ArmourValues&) const = default;
};
extern ArmourValues Armour;

// Sets EnergyDensity from CurEnergy, CurDiameter, CurBulletFactor and Pi.
// Named apart from its result, which keeps the name EnergyDensity.
void EnergyDensityStep();

// Sets PenText from EnergyDensity.
void PenetrationBandTable();

// ArmourTemplate filled with the three percentages, one
// piece without line end.
void armour_field();

// " ", PenText and blanks up to seven characters, the last piece carrying the
// line's CR LF.
void penetration_column();

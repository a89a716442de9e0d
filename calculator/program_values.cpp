#include "calculator/program_values.h"

#include "calculator/catalogue_loader.h"
#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/energy_density.h"
#include "calculator/energy_estimator.h"
#include "calculator/listing_loop.h"
#include "calculator/wound_multiplier.h"

std::string FontFile;
std::string FontOptions;
int32_t FontHandle = 0;
float OutFileNumber = 0;
int64_t CatalogueReadPosition = 0;
float Pi = 0;
float GrainsToGrams = 0;
float ComparativeValue = 0;
float CurBulletType = 0;

float FileOutput = 0;
float AmmoCount = 0;

std::vector<float> AmmoDiameter;
std::vector<float> AmmoCaseLength;
std::vector<float> AmmoClass;
std::vector<float> AmmoFormCode;
std::vector<float> AmmoBulletType;
std::vector<float> AmmoSpecialFlag;
std::vector<float> AmmoPenetration;
std::vector<float> AmmoBulletFactor;
std::vector<float> AmmoVelocity;
std::vector<float> AmmoEnergy;
std::vector<float> AmmoBulletWeight;
std::vector<std::string> AmmoName;
std::vector<float> AmmoWorkEnergy;
std::vector<float> AmmoYear;
std::vector<float> AmmoDataCount;

float CurDiameter = 0;
float CurClass = 0;
float CurEnergy = 0;
float CurVelocity = 0;
float CurBulletWeight = 0;
std::string CurName;
float CurBulletFactor = 0;
float CurDataCount = 0;

std::array<std::vector<float>*, 14> catalogue_number_arrays() {
  return {&AmmoDiameter,     &AmmoCaseLength,  &AmmoClass,    &AmmoFormCode, &AmmoBulletType,
          &AmmoSpecialFlag,  &AmmoPenetration, &AmmoBulletFactor, &AmmoVelocity, &AmmoEnergy,
          &AmmoBulletWeight, &AmmoWorkEnergy,  &AmmoYear,     &AmmoDataCount};
}

void reset_program_values() {
  FontFile.clear();
  FontOptions.clear();
  FontHandle = 0;
  OutFileNumber = CurBulletType = FileOutput = AmmoCount = 0;
  CatalogueReadPosition = 0;
  Pi = GrainsToGrams = ComparativeValue = 0;
  for (auto* a : catalogue_number_arrays())
    a->clear();
  AmmoName.clear();
  CurDiameter = CurClass = CurEnergy = CurVelocity = CurBulletWeight = CurBulletFactor = CurDataCount = 0;
  CurName.clear();

  reset_catalogue_loader_values();
  reset_energy_estimator_values();
  reset_listing_loop_values();
  reset_damage_model_values();
  reset_dice_rounding_values();
  reset_wound_multiplier_values();
  reset_energy_density_values();
}

/*
 * Holds the instances of the shared value groups, a list of the catalogue's numeric arrays, and
 * the reset that returns every group to its starting values.
 */
#include "calculator/program_values.h"

#include "calculator/catalogue_loader.h"
#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/energy_density.h"
#include "calculator/energy_estimator.h"
#include "calculator/listing_loop.h"
#include "calculator/wound_multiplier.h"

RunValues RunSequence;
CatalogueValues Catalogue;
ListedValues Listed;

// AmmoName is left out because it is text; the others follow their declaration order.
std::array<std::vector<float>*, 14> catalogue_number_arrays() {
  return {&Catalogue.AmmoDiameter,    &Catalogue.AmmoCaseLength,   &Catalogue.AmmoClass,
          &Catalogue.AmmoFormCode,    &Catalogue.AmmoBulletType,   &Catalogue.AmmoSpecialFlag,
          &Catalogue.AmmoPenetration, &Catalogue.AmmoBulletFactor, &Catalogue.AmmoVelocity,
          &Catalogue.AmmoEnergy,      &Catalogue.AmmoBulletWeight, &Catalogue.AmmoWorkEnergy,
          &Catalogue.AmmoYear,        &Catalogue.AmmoDataCount};
}

// A group added to the routine is added here and to the test of the reset.
void reset_program_values() {
  // Each assignment of {} gives a fresh struct with its member starts, and the arrays become
  // empty.
  RunSequence = {};
  Catalogue = {};
  Listed = {};
  Loader = {};
  Estimator = {};
  Listing = {};
  Damage = {};
  Dice = {};
  Wound = {};
  Armour = {};
}

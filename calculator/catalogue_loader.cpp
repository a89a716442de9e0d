/*
 * Loads the catalogue text row by row into the shared catalogue arrays, marking each step with its
 * number through platform::end_of_step. set_up sizes the arrays from the row bound;
 * CatalogueLoader then walks the rows from 1, and each row is read in the text's item order
 * through one shared read position, RunSequence.CatalogueReadPosition. The row named "X" records
 * the count and pushes the row counter past the bound, which ends the loop. Every other row is
 * completed with its year, its energy and its name cut to width.
 */
#include "calculator/catalogue_loader.h"

#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "calculator/catalogue_data.h"
#include "calculator/energy_estimator.h"
#include "calculator/program_values.h"
#include "calculator/step_numbers.h"
#include "platform/files/data_reader.h"
#include "platform/numbers/arithmetic.h"
#include "platform/numbers/number_text.h"
#include "platform/run/errors.h"
#include "platform/run/step_control.h"
#include "platform/screen/text_screen.h"

LoaderValues Loader;

namespace {

// Step numbers follow this order from the loader's first number, so reordering or inserting an
// enumerator renumbers every later step; the static_assert keeps them all within the loader's
// range.
enum Step : unsigned {
  kFileOutputStep = step_numbers::kCatalogueLoader.first,
  kRowIndexStep,
  kCatalogueMaxStep,
  kCatalogueLimitStep,
  kNameWidthStep,
  kArraysStep,
  kLoopStep,
  kCountStep,
  kDiameterStep,
  kCaseLengthStep,
  kClassStep,
  kFormCodeStep,
  kBulletTypeStep,
  kSpecialFlagStep,
  kPenetrationStep,
  kBulletFactorStep,
  kVelocityStep,
  kVelocityCountStep,
  kEnergyStep,
  kEnergyCountStep,
  kWeightStep,
  kWeightCountStep,
  kGrainsStep,
  kNameStep,
  kEndRowStep,
  kNameYearStep,
  kYearStep,
  kEnergyCompletionStep,
  kRouteStep,
  kNameCutStep,
  kNextRowStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kCatalogueLoader, kAfterLastStep));

constexpr int kDuplicateDefinition = 10;
constexpr unsigned kCatalogueRows = 500;

void end_of_step(Step step) { platform::end_of_step(step); }

float read_number() { return platform::read_data_number(CatalogueData, RunSequence.CatalogueReadPosition); }

void create_arrays(float last_index) {
  // The arrays exist once per run: a second creation is refused.
  if (!Catalogue.AmmoDiameter.empty()) {
    platform::raise_error(kDuplicateDefinition);
    return;
  }
  // Sized one past the last index so that row numbers index directly: 500 rows give 501 entries,
  // and the loader leaves index 0 unused.
  size_t entries = static_cast<size_t>(platform::round_to_int64(last_index)) + 1;
  try {
    for (auto* array : catalogue_number_arrays())
      array->assign(entries, 0.0f);
    Catalogue.AmmoName.assign(entries, std::string());
  } catch (const std::bad_alloc&) {
    platform::fatal_error(platform::kOutOfMemory, "Critical Error #1");
  }
}

void set_up() {
  // The file-output flag is set only for bullet type 1; otherwise it keeps its earlier value.
  if (RunSequence.CurBulletType == 1.0f) Loader.FileOutput = 1;
  end_of_step(kFileOutputStep);
  // RowIndex first holds the row bound, which sizes the arrays; CatalogueLoader resets it to 1
  // afterwards.
  Loader.RowIndex = static_cast<float>(kCatalogueRows);
  end_of_step(kRowIndexStep);
  Loader.CatalogueMax = Loader.RowIndex;
  end_of_step(kCatalogueMaxStep);
  Loader.CatalogueLimit = Loader.RowIndex;
  end_of_step(kCatalogueLimitStep);
  Loader.NameWidth = 40;
  end_of_step(kNameWidthStep);
  create_arrays(Loader.RowIndex);
  end_of_step(kArraysStep);
}

// The row's number as a count item; an item that would pass column 80 goes
// to the next line.
void print_count() {
  std::string item = platform::single_to_text(Loader.RowIndex) + " ";
  platform::print_fit_check(item);
  platform::print_string(item, false);
}

// The eleven numbers of the row, counting the given velocity, energy and
// weight as read.
void read_numbers(int64_t n) {
  const std::pair<std::vector<float>*, Step> items[] = {
      {&Catalogue.AmmoDiameter, kDiameterStep},       {&Catalogue.AmmoCaseLength, kCaseLengthStep},
      {&Catalogue.AmmoClass, kClassStep},             {&Catalogue.AmmoFormCode, kFormCodeStep},
      {&Catalogue.AmmoBulletType, kBulletTypeStep},   {&Catalogue.AmmoSpecialFlag, kSpecialFlagStep},
      {&Catalogue.AmmoPenetration, kPenetrationStep}, {&Catalogue.AmmoBulletFactor, kBulletFactorStep},
  };
  // The reads must follow the text's item order, since each one advances the same read position.
  for (auto [array, step] : items) {
    (*array)[n] = read_number();
    end_of_step(step);
  }
  Catalogue.AmmoVelocity[n] = read_number();
  end_of_step(kVelocityStep);
  // DataCount counts the given values among velocity, energy and weight: velocity 800, energy 0
  // and weight 10 give 2. When the velocity is 0, the count keeps its value, which is 0 from array
  // creation.
  if (Catalogue.AmmoVelocity[n] > 0.0f) Catalogue.AmmoDataCount[n] = 1;
  end_of_step(kVelocityCountStep);
  Catalogue.AmmoEnergy[n] = read_number();
  end_of_step(kEnergyStep);
  if (Catalogue.AmmoEnergy[n] > 0.0f) Catalogue.AmmoDataCount[n] = Catalogue.AmmoDataCount[n] + 1.0f;
  end_of_step(kEnergyCountStep);
  Catalogue.AmmoBulletWeight[n] = read_number();
  end_of_step(kWeightStep);
  if (Catalogue.AmmoBulletWeight[n] > 0.0f) Catalogue.AmmoDataCount[n] = Catalogue.AmmoDataCount[n] + 1.0f;
  end_of_step(kWeightCountStep);
}

// The last four characters, or the whole text when it is shorter.
std::string last_four(const std::string& text) { return text.size() <= 4 ? text : text.substr(text.size() - 4); }

// E = v^2 * (0.5 * w / 1000): the quotient in double, the square and the
// product in extended precision, then stored in single.
float energy_from(float velocity, float weight) {
  // For velocity 800 and weight 10: 0.5 × 10 / 1000 = 0.005, and 800² × 0.005 = 3200.
  double quotient = 0.5 * static_cast<double>(weight) / 1000.0;
  long double product = platform::power(velocity, 2.0L) * quotient;
  return static_cast<float>(product);
}

// The rest of a cartridge row once it is known not to be the end row: its
// year, its energy, its estimate where it needs one, and its name cut to width.
void complete_row(int64_t n) {
  // The year is read before the name is cut, so it comes from the end of the full name; a number
  // of 1500 or less gives the year 2000.
  Loader.NameYear = static_cast<float>(platform::text_to_number(last_four(Catalogue.AmmoName[n])));
  end_of_step(kNameYearStep);
  Catalogue.AmmoYear[n] = Loader.NameYear > 1500.0f ? Loader.NameYear : 2000.0f;
  end_of_step(kYearStep);
  if (Catalogue.AmmoEnergy[n] == 0.0f && Catalogue.AmmoVelocity[n] > 0.0f && Catalogue.AmmoBulletWeight[n] > 0.0f)
    Catalogue.AmmoEnergy[n] = energy_from(Catalogue.AmmoVelocity[n], Catalogue.AmmoBulletWeight[n]);
  end_of_step(kEnergyCompletionStep);
  // A row with all three values keeps its energy as its work energy; any other row goes to
  // EnergyEstimator, which is given the row number as a float.
  if (Catalogue.AmmoEnergy[n] > 0.0f && Catalogue.AmmoVelocity[n] > 0.0f && Catalogue.AmmoBulletWeight[n] > 0.0f)
    Catalogue.AmmoWorkEnergy[n] = Catalogue.AmmoEnergy[n];
  else
    EnergyEstimator(Loader.RowIndex);
  end_of_step(kRouteStep);
  // With NameWidth 40, a 45-character name keeps its first 40 characters.
  if (static_cast<float>(Catalogue.AmmoName[n].size()) > Loader.NameWidth)
    Catalogue.AmmoName[n] =
        Catalogue.AmmoName[n].substr(0, static_cast<size_t>(platform::round_to_int64(Loader.NameWidth)));
  end_of_step(kNameCutStep);
}

void load_row() {
  const int64_t n = platform::round_to_int64(Loader.RowIndex);
  print_count();
  end_of_step(kCountStep);
  read_numbers(n);
  // A weight above 89 is taken as grains and converted; smaller weights are left as grams.
  if (Catalogue.AmmoBulletWeight[n] > 89.0f)
    Catalogue.AmmoBulletWeight[n] = RunSequence.GrainsToGrams * Catalogue.AmmoBulletWeight[n];
  end_of_step(kGrainsStep);
  Catalogue.AmmoName[n] = platform::read_data_string(CatalogueData, RunSequence.CatalogueReadPosition);
  end_of_step(kNameStep);
  if (Catalogue.AmmoName[n] == "X") {
    // An end row at row 3 gives a count of 2; setting RowIndex to CatalogueMax, 500, makes the
    // loop's increment reach 501 and end the loop.
    Catalogue.AmmoCount = Loader.RowIndex - 1.0f;
    Loader.RowIndex = Loader.CatalogueMax;  // the loop's next step leaves it
    end_of_step(kEndRowStep);
    return;
  }
  end_of_step(kEndRowStep);
  complete_row(n);
}

}  // namespace

void CatalogueLoader() {
  set_up();
  const float limit = Loader.CatalogueLimit;  // the bound is taken once
  Loader.RowIndex = 1;
  end_of_step(kLoopStep);
  while (Loader.RowIndex <= limit) {
    load_row();
    Loader.RowIndex = Loader.RowIndex + 1.0f;
    end_of_step(kNextRowStep);
  }
}

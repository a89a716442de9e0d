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

float CatalogueLimit = 0;
float CatalogueMax = 0;
float NameWidth = 0;
float RowIndex = 0;
float NameYear = 0;

void reset_catalogue_loader_values() {
  CatalogueLimit = 0;
  CatalogueMax = 0;
  NameWidth = 0;
  RowIndex = 0;
  NameYear = 0;
}

namespace {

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

float read_number() { return platform::read_data_number(CatalogueData, CatalogueReadPosition); }

void create_arrays(float last_index) {
  // The arrays exist once per run: a second creation is refused.
  if (!AmmoDiameter.empty()) {
    platform::raise_error(kDuplicateDefinition);
    return;
  }
  size_t entries = static_cast<size_t>(platform::round_to_int64(last_index)) + 1;
  try {
    for (auto* array : catalogue_number_arrays())
      array->assign(entries, 0.0f);
    AmmoName.assign(entries, std::string());
  } catch (const std::bad_alloc&) {
    platform::fatal_error(platform::kOutOfMemory, "Critical Error #1");
  }
}

void set_up() {
  if (CurBulletType == 1.0f) FileOutput = 1;
  end_of_step(kFileOutputStep);
  RowIndex = static_cast<float>(kCatalogueRows);
  end_of_step(kRowIndexStep);
  CatalogueMax = RowIndex;
  end_of_step(kCatalogueMaxStep);
  CatalogueLimit = RowIndex;
  end_of_step(kCatalogueLimitStep);
  NameWidth = 40;
  end_of_step(kNameWidthStep);
  create_arrays(RowIndex);
  end_of_step(kArraysStep);
}

// The row's number as a count item; an item that would pass column 80 goes
// to the next line.
void print_count() {
  std::string item = platform::single_to_text(RowIndex) + " ";
  platform::print_fit_check(item);
  platform::print_string(item, false);
}

// The eleven numbers of the row, counting the given velocity, energy and
// weight as read.
void read_numbers(int64_t n) {
  const std::pair<std::vector<float>*, Step> items[] = {
      {&AmmoDiameter, kDiameterStep},       {&AmmoCaseLength, kCaseLengthStep},
      {&AmmoClass, kClassStep},             {&AmmoFormCode, kFormCodeStep},
      {&AmmoBulletType, kBulletTypeStep},   {&AmmoSpecialFlag, kSpecialFlagStep},
      {&AmmoPenetration, kPenetrationStep}, {&AmmoBulletFactor, kBulletFactorStep},
  };
  for (auto [array, step] : items) {
    (*array)[n] = read_number();
    end_of_step(step);
  }
  AmmoVelocity[n] = read_number();
  end_of_step(kVelocityStep);
  if (AmmoVelocity[n] > 0.0f) AmmoDataCount[n] = 1;
  end_of_step(kVelocityCountStep);
  AmmoEnergy[n] = read_number();
  end_of_step(kEnergyStep);
  if (AmmoEnergy[n] > 0.0f) AmmoDataCount[n] = AmmoDataCount[n] + 1.0f;
  end_of_step(kEnergyCountStep);
  AmmoBulletWeight[n] = read_number();
  end_of_step(kWeightStep);
  if (AmmoBulletWeight[n] > 0.0f) AmmoDataCount[n] = AmmoDataCount[n] + 1.0f;
  end_of_step(kWeightCountStep);
}

// The last four characters, or the whole text when it is shorter.
std::string last_four(const std::string& text) { return text.size() <= 4 ? text : text.substr(text.size() - 4); }

// E = v^2 * (0.5 * w / 1000): the quotient in double, the square and the
// product in extended precision, then stored in single.
float energy_from(float velocity, float weight) {
  double quotient = 0.5 * static_cast<double>(weight) / 1000.0;
  long double product = platform::power(velocity, 2.0L) * quotient;
  return static_cast<float>(product);
}

// The rest of a cartridge row once it is known not to be the end row: its
// year, its energy, its estimate where it needs one, and its name cut to width.
void complete_row(int64_t n) {
  NameYear = static_cast<float>(platform::text_to_number(last_four(AmmoName[n])));
  end_of_step(kNameYearStep);
  AmmoYear[n] = NameYear > 1500.0f ? NameYear : 2000.0f;
  end_of_step(kYearStep);
  if (AmmoEnergy[n] == 0.0f && AmmoVelocity[n] > 0.0f && AmmoBulletWeight[n] > 0.0f)
    AmmoEnergy[n] = energy_from(AmmoVelocity[n], AmmoBulletWeight[n]);
  end_of_step(kEnergyCompletionStep);
  if (AmmoEnergy[n] > 0.0f && AmmoVelocity[n] > 0.0f && AmmoBulletWeight[n] > 0.0f)
    AmmoWorkEnergy[n] = AmmoEnergy[n];
  else
    EnergyEstimator(RowIndex);
  end_of_step(kRouteStep);
  if (static_cast<float>(AmmoName[n].size()) > NameWidth)
    AmmoName[n] = AmmoName[n].substr(0, static_cast<size_t>(platform::round_to_int64(NameWidth)));
  end_of_step(kNameCutStep);
}

void load_row() {
  const int64_t n = platform::round_to_int64(RowIndex);
  print_count();
  end_of_step(kCountStep);
  read_numbers(n);
  if (AmmoBulletWeight[n] > 89.0f) AmmoBulletWeight[n] = GrainsToGrams * AmmoBulletWeight[n];
  end_of_step(kGrainsStep);
  AmmoName[n] = platform::read_data_string(CatalogueData, CatalogueReadPosition);
  end_of_step(kNameStep);
  if (AmmoName[n] == "X") {
    AmmoCount = RowIndex - 1.0f;
    RowIndex = CatalogueMax;  // the loop's next step leaves it
    end_of_step(kEndRowStep);
    return;
  }
  end_of_step(kEndRowStep);
  complete_row(n);
}

}  // namespace

void CatalogueLoader() {
  set_up();
  const float limit = CatalogueLimit;  // the bound is taken once
  RowIndex = 1;
  end_of_step(kLoopStep);
  while (RowIndex <= limit) {
    load_row();
    RowIndex = RowIndex + 1.0f;
    end_of_step(kNextRowStep);
  }
}

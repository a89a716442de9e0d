#include "calculator/listing_loop.h"

#include <cstddef>

#include "calculator/file_row_writer.h"
#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "calculator/step_numbers.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/errors.h"
#include "platform/screen/text_screen.h"

namespace {

enum Step : unsigned {
  kCurDiameterStep = step_numbers::kListingLoop.first,
  kCurClassStep,
  kCurEnergyStep,
  kInStepTestStep,
  kCurVelocityStep,
  kCurBulletWeightStep,
  kCurNameStep,
  kCurBulletFactorStep,
  kUnitFactorStep,
  kPre1900FactorStep,
  kCurDataCountStep,
  kInClassTestStep,
  kScreenLineEndStep,
  kFileLineEndStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kListingLoop, kAfterLastStep));

}  // namespace

float ClassIndex = 0;
float DiameterStep = 0;
float CartIndex = 0;

void reset_listing_loop_values() {
  ClassIndex = 0;
  DiameterStep = 0;
  CartIndex = 0;
}

static constexpr float kFirstClass = 1, kLastClass = 6;
static constexpr float kFirstDiameterStep = 1, kLastDiameterStep = 300;  // tenths of a millimetre
static constexpr float kPre1900BulletFactor = 1.3f;

// Copies the row's values into the Cur* values; false when the row does not
// belong to the current class and diameter step.
static bool select_row(std::size_t row) {
  using platform::end_of_step;

  CurDiameter = AmmoDiameter[row];
  end_of_step(kCurDiameterStep);
  CurClass = AmmoClass[row];
  end_of_step(kCurClassStep);
  CurEnergy = AmmoWorkEnergy[row];
  end_of_step(kCurEnergyStep);
  // The product is rounded to single before the floor: 10.9 mm, held just
  // below 10.9, belongs to step 109 only so.
  float tenths = 10.0f * CurDiameter;
  bool in_step = platform::floor_single(tenths) == DiameterStep;
  end_of_step(kInStepTestStep);
  if (!in_step) return false;
  CurVelocity = AmmoVelocity[row];
  end_of_step(kCurVelocityStep);
  CurBulletWeight = AmmoBulletWeight[row];
  end_of_step(kCurBulletWeightStep);
  CurName = AmmoName[row];
  end_of_step(kCurNameStep);
  CurBulletFactor = AmmoBulletFactor[row];
  end_of_step(kCurBulletFactorStep);
  if (CurBulletFactor == 0.0f) CurBulletFactor = 1.0f;
  end_of_step(kUnitFactorStep);
  if (AmmoYear[row] < 1900.0f) CurBulletFactor = kPre1900BulletFactor;
  end_of_step(kPre1900FactorStep);
  CurDataCount = AmmoDataCount[row];
  end_of_step(kCurDataCountStep);
  bool in_class = CurClass == ClassIndex;
  end_of_step(kInClassTestStep);
  return in_class;
}

static void end_class() {
  platform::print_string("", true);
  platform::end_of_step(kScreenLineEndStep);
  write_result_piece("", true);
  platform::end_of_step(kFileLineEndStep);
}

// The rows of one diameter step, the hot loop of the listing. The count runs
// in a register and CartIndex only receives it: counted in the global itself,
// each visit would wait for the last one's store to be read back, since the
// attention flag read after every step makes the compiler reload globals.
static void visit_rows() {
  for (std::size_t row = 1;; ++row) {
    CartIndex = static_cast<float>(row);
    if (!(CartIndex <= AmmoCount)) return;
    if (select_row(row)) FileRowWriter();
  }
}

void ListingLoop() {
  for (ClassIndex = kFirstClass; ClassIndex <= kLastClass; ClassIndex = ClassIndex + 1) {
    for (DiameterStep = kFirstDiameterStep; DiameterStep <= kLastDiameterStep; DiameterStep = DiameterStep + 1)
      visit_rows();
    end_class();
  }
}

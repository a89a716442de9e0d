#include "calculator/listing_loop.h"
#include "calculator/listing_steps.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "calculator/file_row_writer.h"
#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "calculator/step_numbers.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/step_control.h"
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

ListingValues Listing;

static constexpr int kFirstClass = 1, kLastClass = 6;
static constexpr int kFirstDiameterStep = 1, kLastDiameterStep = 300;  // tenths of a millimetre
static constexpr float kPre1900BulletFactor = 1.3f;

// The product is rounded to single before the floor: 10.9 mm, held just
// below 10.9, belongs to step 109 only so.
static float diameter_step_of(float diameter) {
  float tenths = 10.0f * diameter;
  return platform::floor_single(tenths);
}

bool select_row(std::size_t row) {
  using platform::end_of_step;

  Listed.CurDiameter = Catalogue.AmmoDiameter[row];
  end_of_step(kCurDiameterStep);
  Listed.CurClass = Catalogue.AmmoClass[row];
  end_of_step(kCurClassStep);
  Listed.CurEnergy = Catalogue.AmmoWorkEnergy[row];
  end_of_step(kCurEnergyStep);
  bool in_step = diameter_step_of(Listed.CurDiameter) == Listing.DiameterStep;
  end_of_step(kInStepTestStep);
  if (!in_step) return false;
  Listed.CurVelocity = Catalogue.AmmoVelocity[row];
  end_of_step(kCurVelocityStep);
  Listed.CurBulletWeight = Catalogue.AmmoBulletWeight[row];
  end_of_step(kCurBulletWeightStep);
  Listed.CurName = Catalogue.AmmoName[row];
  end_of_step(kCurNameStep);
  Listed.CurBulletFactor = Catalogue.AmmoBulletFactor[row];
  end_of_step(kCurBulletFactorStep);
  if (Listed.CurBulletFactor == 0.0f) Listed.CurBulletFactor = 1.0f;
  end_of_step(kUnitFactorStep);
  if (Catalogue.AmmoYear[row] < 1900.0f) Listed.CurBulletFactor = kPre1900BulletFactor;
  end_of_step(kPre1900FactorStep);
  Listed.CurDataCount = Catalogue.AmmoDataCount[row];
  end_of_step(kCurDataCountStep);
  bool in_class = Listed.CurClass == Listing.ClassIndex;
  end_of_step(kInClassTestStep);
  return in_class;
}

void end_class() {
  platform::print_string("", true);
  platform::end_of_step(kScreenLineEndStep);
  write_result_piece("", true);
  platform::end_of_step(kFileLineEndStep);
}

namespace {

// The rows of every class and diameter step, each place's rows in catalogue
// order. Testing every row at each of the 1,800 places would visit 700,200
// rows to list 389 of them. A row that fails a test raises nothing and
// writes nothing, so each row meets the two tests once here, and the walk
// visits only the rows it lists, each through select_row as before. Pauses
// and requests to end still wait for the end of a step. After the list the
// Cur* values are those of the last row listed, not of the last row tested;
// nothing reads them then. The catalogue does not change while it is listed.
class RowsByPlace {
 public:
  RowsByPlace() : rows_(kClasses * kSteps) {
    for (std::size_t row = 1; static_cast<float>(row) <= Catalogue.AmmoCount; ++row)
      if (std::optional<int> place = place_of(row)) rows_[*place].push_back(row);
  }

  // The rows at class `klass` and diameter step `step`, both whole numbers in range.
  const std::vector<std::size_t>& rows_at(float klass, float step) const {
    return rows_[index_of(static_cast<int>(klass), static_cast<int>(step))];
  }

 private:
  static constexpr int kClasses = kLastClass - kFirstClass + 1;
  static constexpr int kSteps = kLastDiameterStep - kFirstDiameterStep + 1;

  static int index_of(int klass, int step) { return (klass - kFirstClass) * kSteps + (step - kFirstDiameterStep); }

  // The one place whose step test and class test the row passes, compared as
  // singles as those tests compare them; none for a row that no place lists.
  static std::optional<int> place_of(std::size_t row) {
    const float step = diameter_step_of(Catalogue.AmmoDiameter[row]);
    const float klass = Catalogue.AmmoClass[row];
    if (!(step >= kFirstDiameterStep && step <= kLastDiameterStep)) return std::nullopt;
    if (!(klass >= kFirstClass && klass <= kLastClass) || klass != static_cast<float>(static_cast<int>(klass)))
      return std::nullopt;
    return index_of(static_cast<int>(klass), static_cast<int>(step));
  }

  std::vector<std::vector<std::size_t>> rows_;
};

}  // namespace

void ListingLoop() {
  const RowsByPlace places;
  for (Listing.ClassIndex = kFirstClass; Listing.ClassIndex <= kLastClass;
       Listing.ClassIndex = Listing.ClassIndex + 1) {
    for (Listing.DiameterStep = kFirstDiameterStep; Listing.DiameterStep <= kLastDiameterStep;
         Listing.DiameterStep = Listing.DiameterStep + 1) {
      for (std::size_t row : places.rows_at(Listing.ClassIndex, Listing.DiameterStep)) {
        Listing.CartIndex = static_cast<float>(row);
        if (select_row(row)) FileRowWriter();
      }
    }
    end_class();
  }
}

#include "calculator/listing_loop.h"

#include <cstddef>

#include "calculator/file_row_writer.h"
#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "platform/arithmetic.h"
#include "platform/errors.h"
#include "platform/text_screen.h"

float ClassIndex = 0;
float DiameterStep = 0;
float CartIndex = 0;

static constexpr float kFirstClass = 1, kLastClass = 6;
static constexpr float kFirstStep = 1, kLastStep = 300;  // tenths of a millimetre
static constexpr float kPre1900BulletFactor = 1.3f;

// Copies the row's values into the Cur* values; false when the row does not
// belong to the current class and diameter step.
static bool select_row(std::size_t row) {
  using platform::end_of_step;

  CurDiameter = AmmoDiameter[row];
  end_of_step(__LINE__);
  CurClass = AmmoClass[row];
  end_of_step(__LINE__);
  CurEnergy = AmmoWorkEnergy[row];
  end_of_step(__LINE__);
  // The product is rounded to single before the floor: 10.9 mm, held just
  // below 10.9, belongs to step 109 only so.
  float tenths = 10.0f * CurDiameter;
  bool in_step = platform::floor_single(tenths) == DiameterStep;
  end_of_step(__LINE__);
  if (!in_step) return false;
  CurVelocity = AmmoVelocity[row];
  end_of_step(__LINE__);
  CurBulletWeight = AmmoBulletWeight[row];
  end_of_step(__LINE__);
  CurName = AmmoName[row];
  end_of_step(__LINE__);
  CurBulletFactor = AmmoBulletFactor[row];
  end_of_step(__LINE__);
  if (CurBulletFactor == 0.0f) CurBulletFactor = 1.0f;
  end_of_step(__LINE__);
  if (AmmoYear[row] < 1900.0f) CurBulletFactor = kPre1900BulletFactor;
  end_of_step(__LINE__);
  CurDataCount = AmmoDataCount[row];
  end_of_step(__LINE__);
  bool in_class = CurClass == ClassIndex;
  end_of_step(__LINE__);
  return in_class;
}

static void end_class() {
  platform::print_string("", true);
  platform::end_of_step(__LINE__);
  write_result_piece("", true);
  platform::end_of_step(__LINE__);
}

void ListingLoop() {
  for (ClassIndex = kFirstClass; ClassIndex <= kLastClass; ClassIndex = ClassIndex + 1) {
    for (DiameterStep = kFirstStep; DiameterStep <= kLastStep; DiameterStep = DiameterStep + 1)
      for (CartIndex = 1; CartIndex <= AmmoCount; CartIndex = CartIndex + 1)
        if (select_row(static_cast<std::size_t>(CartIndex))) FileRowWriter();
    end_class();
  }
}

// The numbers the error dialog gives the routine's steps ("Line: 1740").
//
// Each routine owns a range of numbers. Its file names its steps in one enum
// that starts at the range's first number and counts on in the order the
// steps run, ending with a marker one past its last step, which is checked
// against the range's end. A new step takes the next number of its own range;
// nothing else is renumbered.
#pragma once

#include <iterator>

namespace step_numbers {

struct StepRange {
  unsigned first;
  unsigned end;  // one past the last number the range may give
};

inline constexpr StepRange kMainProgram{1, 1501};
inline constexpr StepRange kCatalogueLoader{1501, 1601};
inline constexpr StepRange kEnergyEstimator{1601, 1701};
inline constexpr StepRange kListingLoop{1701, 1720};
inline constexpr StepRange kFileRowWriter{1720, 1730};
inline constexpr StepRange kDamageModel{1730, 1740};
inline constexpr StepRange kDiceRounding{1740, 1760};
inline constexpr StepRange kWoundMultiplier{1760, 1780};
inline constexpr StepRange kEnergyDensity{1780, 1800};

inline constexpr StepRange kAllRanges[] = {
    kMainProgram,  kCatalogueLoader, kEnergyEstimator, kListingLoop,     kFileRowWriter,
    kDamageModel, kDiceRounding,    kWoundMultiplier, kEnergyDensity,
};

constexpr bool ranges_are_apart() {
  for (const StepRange& range : kAllRanges)
    if (range.first >= range.end) return false;
  for (unsigned i = 1; i < std::size(kAllRanges); ++i)
    if (kAllRanges[i - 1].end > kAllRanges[i].first) return false;
  return true;
}
static_assert(ranges_are_apart(), "two routines would give a step the same number");

// For the check at the end of each routine's enum: true when the steps
// [range.first, after_last) fit the range.
constexpr bool fits(StepRange range, unsigned after_last) { return after_last <= range.end; }

}  // namespace step_numbers

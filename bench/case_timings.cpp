/*
 * Gives one case's median real time, from the library's median aggregate when it was reported, or
 * else from the case's own repetitions.
 */
#include "case_timings.h"

#include <algorithm>

std::optional<double> CaseTimings::median() const {
  if (reported_median) return reported_median;
  if (repetitions.empty()) return std::nullopt;
  // Sorted on a copy, so the repetitions keep their order; {3, 1, 2} gives 2, and {4, 1, 3, 2}
  // gives (2 + 3) / 2 = 2.5.
  std::vector<double> sorted = repetitions;
  std::sort(sorted.begin(), sorted.end());
  std::size_t middle = sorted.size() / 2;
  return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

namespace {

// Google Benchmark 1.8 replaced a run's error_occurred by skipped, which also
// tells a skip from an error; either way the run measured nothing.
template <class Run>
bool measured_nothing(const Run& run) {
  if constexpr (requires { run.skipped; })
    return run.skipped != decltype(run.skipped){};
  else
    return run.error_occurred;
}

}  // namespace

CaseTimings timings_of(const std::vector<benchmark::BenchmarkReporter::Run>& runs, std::string_view function_name) {
  using Run = benchmark::BenchmarkReporter::Run;
  CaseTimings timings;
  for (const Run& run : runs) {
    if (measured_nothing(run) || run.run_name.function_name != function_name) continue;
    // Only repetitions and the median aggregate reach the count and writes below; the mean, stddev
    // and any other aggregate are passed over.
    if (run.run_type == Run::RT_Iteration)
      timings.repetitions.push_back(run.GetAdjustedRealTime());
    else if (run.aggregate_name == "median")
      timings.reported_median = run.GetAdjustedRealTime();
    else
      continue;
    timings.count = run.repetitions;
    if (auto writes = run.counters.find("writes"); writes != run.counters.end()) timings.writes = writes->second;
  }
  return timings;
}

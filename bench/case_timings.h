// What the bench's closing ratio needs of one case: its median real time and
// the writes it counted.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

// The real times of one case's repetitions, or their median as the library
// reports it when it shows aggregates only.
struct CaseTimings {
  std::vector<double> repetitions;
  std::optional<double> reported_median;
  long long count = 0;  // of repetitions
  double writes = 0;

  std::optional<double> median() const;
};

// The timings of the case `function_name` among `runs`; empty if it was not
// measured, or failed.
CaseTimings timings_of(const std::vector<benchmark::BenchmarkReporter::Run>& runs, std::string_view function_name);

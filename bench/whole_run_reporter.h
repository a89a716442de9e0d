// A reporter that formats nothing: it keeps the runs of the whole bench and
// hands them to the reporter that formats them in one go at the end.
//
// The library's CSV reporter takes its columns from the first runs it is
// given, and stops the bench at a later run with a counter it has no column
// for; only the bare writes have counters, and the cases end in a random
// order. Given every run at once, it makes a column for each counter. With the
// repetitions of the cases taking turns, as by default, the cases all end in
// the last rounds anyway, so a console shows its table no later for it.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

class WholeRunReporter : public benchmark::BenchmarkReporter {
 public:
  explicit WholeRunReporter(benchmark::BenchmarkReporter& formatter) : formatter_(formatter) {}

  // The library points this reporter's streams where the runs go (a file for
  // --benchmark_out) before it reports the context.
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override { runs_.insert(runs_.end(), runs.begin(), runs.end()); }
  void Finalize() override;

  const std::vector<Run>& runs() const { return runs_; }

 private:
  benchmark::BenchmarkReporter& formatter_;
  std::vector<Run> runs_;
};

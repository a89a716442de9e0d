// Runs the benchmarks, then states how close the work after Enter comes to
// its limit in this one run: the ratio of the median times of
// BM_ListIntoFileOnDisk and BM_BareWritesIntoFileOnDisk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kWork = "BM_ListIntoFileOnDisk";
constexpr const char* kLimit = "BM_BareWritesIntoFileOnDisk";
constexpr double kTargetRatio = 1.2;

// The real times of one case's repetitions, or their median as the library
// reports it when it shows aggregates only.
struct Timings {
  std::vector<double> repetitions;
  std::optional<double> reported_median;
  long long count = 0;  // of repetitions
  double writes = 0;

  std::optional<double> median() const {
    if (reported_median) return reported_median;
    if (repetitions.empty()) return std::nullopt;
    std::vector<double> sorted = repetitions;
    std::sort(sorted.begin(), sorted.end());
    std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      Timings& timings = timings_[run.run_name.function_name];
      if (run.run_type == Run::RT_Iteration)
        timings.repetitions.push_back(run.GetAdjustedRealTime());
      else if (run.aggregate_name == "median")
        timings.reported_median = run.GetAdjustedRealTime();
      else
        continue;
      timings.count = run.repetitions;
      if (auto writes = run.counters.find("writes"); writes != run.counters.end()) timings.writes = writes->second;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::optional<double> work = timings_[kWork].median(), limit = timings_[kLimit].median();
    if (!work || !limit) {
      std::printf("\nNo ratio: %s and %s were not both measured.\n", kWork, kLimit);
      return;
    }
    std::printf("\nWork after Enter against its bare writes (%s / %s),\nmedians of %lld repetitions: "
                "%.2f ms / %.2f ms = %.2f (target: at most %.1f); %.0f writes\n",
                kWork, kLimit, timings_[kWork].count, *work, *limit, *work / *limit,
                kTargetRatio, timings_[kLimit].writes);
  }

 private:
  std::map<std::string, Timings> timings_;
};

}  // namespace

int main(int argc, char** argv) {
  // The ratio is one of medians, so a run makes twenty short repetitions of
  // each case and shows their aggregates, unless told otherwise. The
  // repetitions of the cases take turns in a random order, so that a machine
  // that grows busier or calmer during the run weighs on the work and on its
  // limit alike.
  static char defaults[][64] = {
      "--benchmark_repetitions=20",
      "--benchmark_min_time=0.1",
      "--benchmark_display_aggregates_only=true",
      "--benchmark_enable_random_interleaving=true",
  };
  std::vector<char*> args(argv, argv + argc);
  for (char* flag : defaults) {
    const std::string_view name = std::string_view(flag).substr(0, std::string_view(flag).find('='));
    bool given = std::any_of(args.begin() + 1, args.begin() + argc,
                             [&](const char* arg) { return std::string_view(arg).starts_with(name); });
    if (!given) args.push_back(flag);
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

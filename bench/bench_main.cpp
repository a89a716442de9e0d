// Runs the benchmarks, then states how close the work after Enter comes to
// its limit in this one run: the ratio of the median times of
// BM_ListIntoFileOnDisk and BM_BareWritesIntoFileOnDisk. The runs are shown
// and written to a file as the library's flags say (--benchmark_format,
// --benchmark_out, --benchmark_out_format).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "case_timings.h"
#include "whole_run_reporter.h"

namespace {

constexpr const char* kWork = "BM_ListIntoFileOnDisk";
constexpr const char* kLimit = "BM_BareWritesIntoFileOnDisk";
constexpr double kTargetRatio = 1.2;

// The arguments with the bench's own defaults for the flags they do not set.
// The ratio is one of medians, so a run makes twenty short repetitions of
// each case and shows their aggregates, unless told otherwise. The
// repetitions of the cases take turns in a random order, so that a machine
// that grows busier or calmer during the run weighs on the work and on its
// limit alike. A console display shows the counters (writes, bytes) as
// columns of their own, without colour codes.
std::vector<char*> with_defaults(int argc, char** argv) {
  static char defaults[][64] = {
      "--benchmark_repetitions=20",
      "--benchmark_min_time=0.1",
      "--benchmark_display_aggregates_only=true",
      "--benchmark_enable_random_interleaving=true",
      "--benchmark_counters_tabular=true",
      "--benchmark_color=false",
  };
  std::vector<char*> args(argv, argv + argc);
  for (char* flag : defaults) {
    const std::string_view name = std::string_view(flag).substr(0, std::string_view(flag).find('='));
    bool given = std::any_of(args.begin() + 1, args.begin() + argc,
                             [&](const char* arg) { return std::string_view(arg).starts_with(name); });
    if (!given) args.push_back(flag);
  }
  return args;
}

// The value of a `--name=value` among the arguments, the last one given as
// for the library, or none.
std::optional<std::string_view> flag_value(const std::vector<char*>& args, std::string_view name) {
  std::optional<std::string_view> value;
  for (std::string_view arg : args)
    if (arg.starts_with(name) && arg.substr(name.size()).starts_with('=')) value = arg.substr(name.size() + 1);
  return value;
}

// The reporter the library makes for a --benchmark_out_format (it has
// refused any other name by then).
std::unique_ptr<benchmark::BenchmarkReporter> file_formatter(std::string_view format) {
  if (format == "json") return std::make_unique<benchmark::JSONReporter>();
  if (format == "console") return std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OO_None);
  // Marked as one the library will drop; while it has it, the format is offered.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (format == "csv") return std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
  return nullptr;
}

// A console display is read by a person, and the ratio is its last line. A
// JSON or CSV display is read by a program, which must find nothing but that
// format on stdout: there the ratio goes to stderr, beside the library's own
// lines about the machine and its warnings.
std::ostream& ratio_stream(benchmark::BenchmarkReporter& display) {
  const bool console = dynamic_cast<benchmark::ConsoleReporter*>(&display) != nullptr;
  return console ? display.GetOutputStream() : display.GetErrorStream();
}

void print_ratio(const std::vector<benchmark::BenchmarkReporter::Run>& runs, std::ostream& out) {
  const CaseTimings work = timings_of(runs, kWork), limit = timings_of(runs, kLimit);
  const std::optional<double> work_median = work.median(), limit_median = limit.median();
  std::ostringstream line;
  if (!work_median || !limit_median) {
    line << "\nNo ratio: " << kWork << " and " << kLimit << " were not both measured.\n";
  } else {
    line << std::fixed << std::setprecision(2) << "\nWork after Enter against its bare writes (" << kWork << " / "
         << kLimit << "),\nmedians of " << work.count << " repetitions: " << *work_median << " ms / "
         << *limit_median << " ms = " << *work_median / *limit_median << " (target: at most "
         << std::setprecision(1) << kTargetRatio << "); " << std::setprecision(0) << limit.writes << " writes\n";
  }
  out << line.str() << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args = with_defaults(argc, argv);
  // Read before the library takes its flags out of the arguments.
  const std::optional<std::string_view> out = flag_value(args, "--benchmark_out");
  const std::string_view out_format = flag_value(args, "--benchmark_out_format").value_or("json");
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  // The display the library itself makes for the flags, and keeps.
  benchmark::BenchmarkReporter& display = *benchmark::CreateDefaultDisplayReporter();
  WholeRunReporter shown(display);
  // The library refuses a file reporter without a file to write.
  std::unique_ptr<benchmark::BenchmarkReporter> file_format =
      out && !out->empty() ? file_formatter(out_format) : nullptr;
  std::optional<WholeRunReporter> written;
  if (file_format) written.emplace(*file_format);
  benchmark::RunSpecifiedBenchmarks(&shown, written ? &*written : nullptr);
  // Nothing ran when the cases were only listed, or none matched the filter.
  if (!shown.runs().empty()) print_ratio(shown.runs(), ratio_stream(display));
  benchmark::Shutdown();
  return 0;
}

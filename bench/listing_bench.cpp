// Loading the built-in catalogue and writing the whole list, one write per
// piece as the program makes them, into three kinds of target.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "calculator/catalogue_loader.h"
#include "calculator/listing_loop.h"
#include "calculator/program_values.h"
#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/screen/text_screen.h"

namespace {

// The values the run sequence has set by the time Enter is pressed.
void prepare_run(const std::string& target) {
  reset_program_values();
  platform::reset_error_state();
  platform::reset_text_screen();
  OutFileNumber = 1;
  platform::open_file_for_output(target, 1);
  Pi = 3.1415927f;
  GrainsToGrams = .06479891f;
  ComparativeValue = static_cast<float>(10.5 / 1.9811 / 9.0);
  CurBulletType = 1;
}

void load_and_list(benchmark::State& state, const std::string& target) {
  for (auto _ : state) {
    state.PauseTiming();
    prepare_run(target);
    state.ResumeTiming();
    CatalogueLoader();
    ListingLoop();
    state.PauseTiming();
    platform::close_all_files();
    state.ResumeTiming();
  }
  if (platform::error_pending()) state.SkipWithError("the run raised an error");
}

std::string scratch_file(const std::filesystem::path& folder) {
  return (folder / ("borvane-bench-" + std::to_string(::getpid()) + "-Ammo.txt")).string();
}

void BM_ListIntoFileOnDisk(benchmark::State& state) {
  std::string target = scratch_file(std::filesystem::temp_directory_path());
  load_and_list(state, target);
  std::filesystem::remove(target);
}

// A file in memory: the same system writes, no disk behind them.
void BM_ListIntoFileInMemory(benchmark::State& state) {
  std::string target = scratch_file("/dev/shm");
  load_and_list(state, target);
  std::filesystem::remove(target);
}

// The calculation with writes that go nowhere: what is left is the routine
// and the cost of a system call per piece.
void BM_ListIntoNowhere(benchmark::State& state) { load_and_list(state, "/dev/null"); }

// The listing alone, the catalogue loaded once: its 700,200 row visits and
// the lines, written nowhere.
void BM_ListingOnlyIntoNowhere(benchmark::State& state) {
  prepare_run("/dev/null");
  CatalogueLoader();
  for (auto _ : state) ListingLoop();
  platform::close_all_files();
  if (platform::error_pending()) state.SkipWithError("the run raised an error");
}

BENCHMARK(BM_ListIntoFileOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoFileInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoNowhere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingOnlyIntoNowhere)->Unit(benchmark::kMillisecond);

}  // namespace

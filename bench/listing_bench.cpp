// The work after Enter, the catalogue loaded and the whole list written by
// the routine's own steps, one system write per piece, into three kinds of
// target; and beside it its limit: the same writes with nothing computed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "calculator/listing_loop.h"
#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/screen/text_screen.h"
#include "recorded_writes.h"
#include "platform/process/process_state.h"

namespace {

namespace fs = std::filesystem;

// A folder of the bench's own for "Ammo.txt", removed when the bench ends.
class Folder {
 public:
  enum class AmmoTxt { kFile, kNowhere };

  Folder(const fs::path& parent, const std::string& kind, AmmoTxt ammo_txt = AmmoTxt::kFile)
      : path_(parent / ("borvane-bench-" + std::to_string(::getpid()) + "-" + kind)) {
    fs::create_directories(path_);
    if (ammo_txt == AmmoTxt::kNowhere) fs::create_symlink("/dev/null", ammo_txt_path());
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path ammo_txt_path() const { return path_ / "Ammo.txt"; }

 private:
  fs::path path_;
};

const Folder& on_disk() {
  static const Folder folder(fs::temp_directory_path(), "disk");
  return folder;
}

const Folder& in_memory() {
  static const Folder folder("/dev/shm", "memory");
  return folder;
}

// Its "Ammo.txt" is /dev/null: the writes go nowhere.
const Folder& nowhere() {
  static const Folder folder(fs::temp_directory_path(), "nowhere", Folder::AmmoTxt::kNowhere);
  return folder;
}

// The run as it stands when Enter has been pressed on the answer 10.5, set up
// by the routine's own steps in a fresh process state, "Ammo.txt" in `folder`.
void prepare_run(const Folder& folder) {
  reset_program_values();
  platform::reset_process_state();
  fs::current_path(folder.path());
  open_output_file();
  set_constants();
  RunSequence.ComparativeValue = 10.5f;
}

void work_after_enter(benchmark::State& state, const Folder& folder) {
  for (auto _ : state) {
    state.PauseTiming();
    prepare_run(folder);
    state.ResumeTiming();
    work_after_answer();
    state.PauseTiming();
    platform::close_all_files();
    state.ResumeTiming();
  }
  if (platform::error_pending()) state.SkipWithError("the run raised an error");
}

// The whole work after Enter into a real file.
void BM_ListIntoFileOnDisk(benchmark::State& state) { work_after_enter(state, on_disk()); }

std::string content_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The writes of one run of the work after Enter into the folder on disk, and
// whether together they make the file that the run left.
struct OneRun {
  RecordedWrites writes;
  std::size_t bytes = 0;
  bool make_the_file = false;
};

const OneRun& one_run() {
  static const OneRun run = [] {
    OneRun recorded;
    prepare_run(on_disk());
    recorded.writes = record_writes(work_after_answer);
    platform::close_all_files();
    std::string joined;
    for (const std::string& piece : recorded.writes) joined += piece;
    recorded.bytes = joined.size();
    recorded.make_the_file = !joined.empty() && joined == content_of(on_disk().ammo_txt_path());
    return recorded;
  }();
  return run;
}

// The limit of the work after Enter: the same system writes, piece for piece,
// into a file beside its "Ammo.txt", opened and closed untimed as that one is.
void BM_BareWritesIntoFileOnDisk(benchmark::State& state) {
  const OneRun& run = one_run();
  if (!run.make_the_file) {
    state.SkipWithError("the recorded writes do not make the run's file");
    return;
  }
  const std::string path = (on_disk().path() / "Ammo-writes-alone.txt").string();
  for (auto _ : state) {
    state.PauseTiming();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    state.ResumeTiming();
    bool written = fd >= 0;
    for (const std::string& piece : run.writes)
      written = written && ::write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
    state.PauseTiming();
    if (fd >= 0) ::close(fd);
    state.ResumeTiming();
    if (!written) {
      state.SkipWithError("a write failed");
      break;
    }
  }
  state.counters["writes"] = static_cast<double>(run.writes.size());
  state.counters["bytes"] = static_cast<double>(run.bytes);
}

// A file in memory: the same system writes, no disk behind them.
void BM_ListIntoFileInMemory(benchmark::State& state) { work_after_enter(state, in_memory()); }

// The calculation with writes that go nowhere: what is left is the routine
// and the cost of a system call per piece.
void BM_ListIntoNowhere(benchmark::State& state) { work_after_enter(state, nowhere()); }

// The listing alone, the catalogue loaded once, the lines written nowhere.
void BM_ListingOnlyIntoNowhere(benchmark::State& state) {
  prepare_run(nowhere());
  work_after_answer();
  for (auto _ : state) ListingLoop();
  platform::close_all_files();
  if (platform::error_pending()) state.SkipWithError("the run raised an error");
}

BENCHMARK(BM_ListIntoFileOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWritesIntoFileOnDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoFileInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoNowhere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingOnlyIntoNowhere)->Unit(benchmark::kMillisecond);

}  // namespace

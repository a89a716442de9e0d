/*
 * Runs the routine on a thread of its own without a window. ScriptedHost records each dialog under
 * a mutex, with a snapshot of the screen, and answers from a queue. run_routine_headless resets
 * the process-wide state, installs the host and prepares a folder before starting the thread and
 * typing the keys. It then polls the screen every 5 ms to press a key at the closing prompt and to
 * request an end. After the join it gathers the results inside a block, so the scratch folder is
 * removed before the host is uninstalled.
 */
#include "support/scripted_host.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "platform/process/process_state.h"
#include "platform/process/routine_runner.h"
#include "platform/run/run_control.h"
#include "platform/screen/screen_detail.h"
#include "support/text_file.h"

namespace testing_support {

bool ScriptedHost::ask_to_continue(const std::string& caption, const std::string& text) {
  std::lock_guard lock(mutex_);
  // The dialog is recorded before the queue is checked, so a dialog that finds the queue empty is
  // still recorded and gets No.
  dialogs_.push_back({false, caption, text, platform::snapshot_screen()});
  if (answers_.empty()) return false;
  bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

void ScriptedHost::show_critical_error(const std::string& caption, const std::string& message) {
  std::lock_guard lock(mutex_);
  dialogs_.push_back({true, caption, message, platform::snapshot_screen()});
}

std::vector<Dialog> ScriptedHost::dialogs() const {
  std::lock_guard lock(mutex_);
  return dialogs_;
}

// Rows are 1-based: row 1 starts at cell 0 and row 2 at cell kScreenColumns.
std::string row_text(const platform::ScreenSnapshot& screen, int row) {
  std::string text;
  for (int column = 0; column < platform::kScreenColumns; ++column)
    text.push_back(static_cast<char>(screen.cells[(row - 1) * platform::kScreenColumns + column].character));
  return text;
}

std::string trimmed_row_text(const platform::ScreenSnapshot& screen, int row) {
  std::string text = row_text(screen, row);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased to "".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// previous_ is captured in the initializer, before current_path changes, so the destructor can
// return there.
ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "borvane-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place in the string's buffer and creates the folder, so pattern
  // then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Errors are ignored so the destructor never throws; the current directory is changed back first
  // because the folder being removed is the current one.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void copy_test_font(const std::filesystem::path& folder) {
  std::filesystem::copy_file(BORVANE_TEST_FONT, folder / "DroidSansMono.ttf",
                             std::filesystem::copy_options::overwrite_existing);
}

void reset_platform_state(platform::Host* host) {
  reset_program_values();
  platform::reset_process_state();
  platform::install_host(host);
}

namespace {

bool shows_closing_prompt(const platform::ScreenSnapshot& screen) {
  // rfind at position 0 tests for a prefix, so this matches only when the bottom row starts with
  // the prompt.
  return row_text(screen, platform::kScreenRows).rfind("Press any key to continue", 0) == 0;
}

}  // namespace

RunResult run_routine_headless(const RunOptions& options) {
  ScriptedHost host(options.answers);
  reset_platform_state(&host);
  RunResult result;
  {
    std::optional<ScratchFolder> scratch;
    if (!options.in_current_folder) scratch.emplace();
    // With in_current_folder no ScratchFolder exists, so the current directory is used as it is
    // and no font is copied.
    const std::filesystem::path folder = scratch ? scratch->path() : std::filesystem::current_path();
    if (scratch && options.font_in_folder) copy_test_font(folder);
    if (options.prepare) options.prepare(folder);

    if (options.record_screens)
      platform::watch_screen([&](const platform::ScreenSnapshot& s) { result.screens.push_back(s); });
    std::atomic<bool> done{false};
    std::atomic<int> exit_code{-1};
    void (*routine)() = options.routine ? options.routine : MainProgram;
    // The thread captures the locals by reference; it is joined before any of them goes out of
    // scope.
    std::thread thread([&] {
      exit_code = platform::run_routine(routine);
      done = true;
    });
    // All keys are queued at once, while the routine may already be running.
    for (char key : options.keys) platform::push_key(static_cast<unsigned char>(key));

    auto deadline = std::chrono::steady_clock::now() + options.timeout;
    bool end_sent = false;
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      platform::ScreenSnapshot screen = platform::snapshot_screen();
      // The closing prompt drops keys pressed before it, so keep pressing.
      if (options.key_at_closing_prompt && shows_closing_prompt(screen)) platform::push_key(' ');
      bool timed_out = std::chrono::steady_clock::now() > deadline;
      // An end is requested once only, either when end_when first returns true or when the
      // deadline passes. timed_out records which one it was, and the loop keeps waiting until the
      // routine finishes.
      if (!end_sent && ((options.end_when && options.end_when(screen)) || timed_out)) {
        result.timed_out = timed_out;
        platform::request_end();
        end_sent = true;
      }
    }
    thread.join();
    // Watching stops before the results are read, so the callback no longer appends to
    // result.screens.
    platform::watch_screen(nullptr);
    result.exit_code = exit_code;
    result.screen = platform::snapshot_screen();
    result.dialogs = host.dialogs();
    // read_file gives nullopt when the folder holds no regular Ammo.txt.
    result.ammo_txt = read_file(folder / "Ammo.txt");
  }
  platform::install_host(nullptr);
  return result;
}

}  // namespace testing_support

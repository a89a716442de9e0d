// Borvane's process: the text screen, the routine on its own thread, and the
// window's event loop on the main thread, which FreeGLUT insists on.

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "calculator/main_program.h"
#include "platform/files/file_output.h"
#include "platform/process/routine_thread.h"
#include "platform/run/exit_codes.h"
#include "platform/run/host.h"
#include "platform/window/window.h"
#include "platform/window/window_host.h"

namespace {

// The font and "Ammo.txt" belong beside the program, wherever it is started.
void enter_program_folder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return;
  std::string folder(path, static_cast<size_t>(n));
  const size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return;
  folder.resize(slash == 0 ? 1 : slash);
  if (chdir(folder.c_str()) != 0) return;  // then files are looked for where we are
}

platform::WindowHost g_host;
std::optional<platform::RoutineThread> g_routine;

// However the window went, the routine must not wait for keys or answers
// from it: it halts, and only then does the process end, or without it when
// it does not halt in time.
int end_the_run(int overdue_exit_code) {
  g_host.close();
  return g_routine ? g_routine->end(overdue_exit_code) : overdue_exit_code;
}

// A window that failed ends the run as a failure, in the same order.
void end_after_window_failure() {
  end_the_run(platform::kExitFailed);
  platform::install_host(nullptr);
  _exit(platform::kExitFailed);
}

// Whatever calls exit() while the routine still runs (FreeGLUT's and Xlib's
// known ways are routed to end_after_window_failure) must neither wait for
// the routine nor tear its objects down under it: the process ends at once,
// as a failure. Registered after the static objects the routine uses, this
// runs before their destructors.
void end_at_exit() {
  if (g_routine && !g_routine->finished().load()) g_routine->abandon(platform::kExitFailed);
}

void start_routine() {
  try {
    g_routine.emplace(MainProgram);
  } catch (const std::exception& failure) {  // no thread, or no memory for one
    std::fprintf(stderr, "borvane: the routine cannot be started: %s\n", failure.what());
    _exit(platform::kExitFailed);
  }
  std::atexit(end_at_exit);
}

}  // namespace

int main(int argc, char** argv) {
  enter_program_folder();
  platform::ignore_signals_of_stopped_writes();
  platform::make_window(argc, argv, g_host, end_after_window_failure);
  platform::install_host(&g_host);
  start_routine();
  platform::run_window(g_routine->finished());
  const int exit_code = end_the_run(platform::kExitNormal);
  platform::install_host(nullptr);
  return exit_code;
}

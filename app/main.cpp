// Borvane's process: the text screen, the routine on its own thread, and the
// window's event loop on the main thread, which FreeGLUT insists on.

#include <GL/freeglut.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <string>

#include "calculator/main_program.h"
#include "platform/process/routine_thread.h"
#include "platform/run/exit_codes.h"
#include "platform/run/host.h"
#include "platform/window/display_loss.h"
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
  return g_routine->end(overdue_exit_code);
}

// Without a display the run ends as a failure, in the same order.
void end_without_display() {
  end_the_run(platform::kExitFailed);
  platform::install_host(nullptr);
  _exit(platform::kExitFailed);
}

}  // namespace

int main(int argc, char** argv) {
  enter_program_folder();
  // FreeGLUT ends the process when there is no display; let it do so before
  // the routine has a thread to leave behind.
  glutInit(&argc, argv);
  platform::on_display_lost(end_without_display);

  platform::install_host(&g_host);
  g_routine.emplace(MainProgram);
  const bool shown = platform::run_window(g_host, g_routine->finished());
  const int failed_or_normal = shown ? platform::kExitNormal : platform::kExitFailed;
  const int exit_code = end_the_run(failed_or_normal);
  platform::install_host(nullptr);
  return shown ? exit_code : platform::kExitFailed;
}

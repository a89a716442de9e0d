// Borvane's process: the text screen, the routine on its own thread, and the
// window's event loop on the main thread, which FreeGLUT insists on.

#include <GL/freeglut.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>

#include "calculator/main_program.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/run/routine_runner.h"
#include "platform/run/run_control.h"
#include "platform/screen/text_screen.h"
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

}  // namespace

int main(int argc, char** argv) {
  enter_program_folder();
  platform::reset_text_screen();
  // FreeGLUT ends the process when there is no display; let it do so before
  // the routine has a thread to leave behind.
  glutInit(&argc, argv);

  static platform::WindowHost host;
  platform::install_host(&host);

  std::atomic<bool> finished{false};
  int exit_code = platform::kExitNormal;
  std::thread routine([&] {
    exit_code = platform::run_routine(MainProgram);
    finished.store(true);
  });

  const bool shown = platform::run_window(host, finished);

  // However the loop ended, the routine must not wait for keys or answers
  // from a window that is gone; it halts, and only then does the process end.
  if (!finished.load()) {
    platform::request_end();
    host.close();
  }
  routine.join();
  platform::install_host(nullptr);
  return shown ? exit_code : platform::kExitFailed;
}

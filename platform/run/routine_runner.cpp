/*
 * Runs the routine on the calling thread. A ProgramHalt gives its own exit code and a failed
 * allocation shows the Out of memory box and gives 1; after these and after a normal return (code
 * 0), all files are closed.
 */
#include "platform/run/routine_runner.h"

#include <new>

#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"

namespace platform {

int run_routine(void (*routine)()) {
  int exit_code = kExitNormal;
  try {
    routine();
  } catch (const ProgramHalt& halt) {
    exit_code = halt.exit_code;
  } catch (const std::bad_alloc&) {
    host().show_critical_error("Critical Error", error_message(kOutOfMemory));
    exit_code = kExitFailed;
  }
  close_all_files();
  return exit_code;
}

}  // namespace platform

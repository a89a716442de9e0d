#include "platform/process/routine_runner.h"

#include <new>

#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/run/step_control.h"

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
  } catch (...) {
    // Nothing else should come this far; should it, the run ends as after a
    // fatal error rather than with an abort and no word to the user.
    host().show_critical_error("Critical Error", error_message(kInternalError));
    exit_code = kExitFailed;
  }
  close_all_files();
  return exit_code;
}

}  // namespace platform

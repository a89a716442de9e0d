// The routine's steps as the platform sees them: after each step the routine
// hands over, and only when something wants its attention (an error, a
// request to end, a pause) does the platform act, between steps.
#pragma once

#include "platform/run/attention.h"
#include "platform/run/exit_codes.h"
#include "platform/run/key_event.h"

namespace platform {

// Called by the routine after a step when attention() is set: shows a pending
// error's dialog, honours a pause, halts on a request to end.
void statement_hook(unsigned step);

// The routine's end of a step.
inline void end_of_step(unsigned step) {
  if (attention()) statement_hook(step);
}

// Thrown on the routine's thread to stop it for good; caught where the
// thread began (run_routine), which closes the files and reports the code.
struct ProgramHalt {
  int exit_code;
};
[[noreturn]] void halt_program_thread(int exit_code);

// A fatal error: the box with the error's message under `caption`, then the
// end of the process. Some memory failures name their box with a number
// ("Critical Error #1").
[[noreturn]] void fatal_error(int number, const char* caption = "Critical Error");

// The next key, with a byte or without. A request to end, made before or
// while it waits, halts the routine's thread instead.
KeyEvent wait_for_key();

}  // namespace platform

// Runs the routine on the calling thread until it stops for good, then closes
// every file it left open.
#pragma once

namespace platform {

// Returns the process's exit code: kExitNormal when the routine halted at the
// closing prompt, on a request to end or by returning; kExitFailed after No in
// an error dialog or a fatal error. No exception gets past it: one it does not
// know becomes the fatal box "Critical Error".
int run_routine(void (*routine)());

}  // namespace platform

// The whole platform back to the state of a new process, in one call, for
// tests that run the routine, or parts of it, more than once in a process.
#pragma once

namespace platform {

// No error pending, no key queued and no request, the start-up screen with
// nobody watching it, no font loaded, no file open, and the console host.
void reset_process_state();

}  // namespace platform

// The error model of the routine: numbered errors, the first error of a step
// wins, and every further platform operation of that step does nothing until
// statement_hook() has shown the dialog after the step.
#pragma once

#include <atomic>

namespace platform {

enum ErrorNumber : int {
  kSyntaxError = 2,
  kOutOfData = 4,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kDivisionByZero = 11,
  kOutOfStackSpace = 28,
  kInternalError = 51,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kInvalidHandle = 258,
};

// Exit codes of the process. A run that ends as the user asked exits 0; one
// that ends on an error the user did not want to go past exits 1.
constexpr int kExitNormal = 0;
constexpr int kExitFailed = 1;

// The message of an error number, "Unprintable error" for one without.
const char* error_message(int number);

// Records an error of the current step; a later one in the same step is dropped.
void raise_error(int number);

// True while an error of the current step is pending. Every platform
// operation that the routine calls checks this first and then does nothing.
namespace detail {
extern std::atomic<int> pending_error;
extern std::atomic<bool> attention;
}  // namespace detail

inline bool error_pending() { return detail::pending_error.load(std::memory_order_relaxed) != 0; }
inline int pending_error_number() { return detail::pending_error.load(std::memory_order_relaxed); }

// True when anything wants the routine's attention between steps: an error,
// a request to end, a pause.
// The routine looks at this after every one of its many steps, so it is one
// flag: raised by each source, worked out again whenever one is cleared.
inline bool attention() { return detail::attention.load(std::memory_order_acquire); }
void raise_attention();
void refresh_attention();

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

// Back to the state of a new process (for tests that run several routines).
void reset_error_state();

}  // namespace platform

// The error model of the routine: numbered errors, the first error of a step
// wins, and every further platform operation of that step does nothing until
// the dialog after the step (statement_hook) has been answered.
#pragma once

#include <atomic>

#include "platform/run/attention.h"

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

// The message of an error number, "Unprintable error" for one without.
const char* error_message(int number);

// Records an error of the current step; a later one in the same step is dropped.
void raise_error(int number);

namespace detail {
inline std::atomic<int> pending_error{0};
}  // namespace detail

// True while an error of the current step is pending. Every platform
// operation that the routine calls checks this first and then does nothing.
inline bool error_pending() { return detail::pending_error.load(std::memory_order_relaxed) != 0; }
inline int pending_error_number() { return detail::pending_error.load(std::memory_order_relaxed); }

// No error pending any more: after Yes in the dialog, and for tests.
void reset_error_state();

}  // namespace platform

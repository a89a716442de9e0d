// The end of the process from inside a signal handler, where nothing but
// async-signal-safe calls may be made: no dialog, no stdio, no destructors.
#pragma once

#include <unistd.h>

#include <cstddef>

#include "platform/run/exit_codes.h"

namespace platform {

// Writes `text` (without its terminating NUL) to standard error and ends the
// process with kExitFailed.
template <std::size_t N>
[[noreturn]] void exit_from_signal_handler(const char (&text)[N]) {
  const ssize_t ignored = ::write(STDERR_FILENO, text, N - 1);
  (void)ignored;
  _exit(kExitFailed);
}

}  // namespace platform

// FreeGLUT calls the window's callbacks from C: an exception must not try to
// unwind through its frames, which would abort the process with no word and
// leave the routine's files as they were. Each callback is handed to
// FreeGLUT wrapped, so that what it throws ends the process in order.
#pragma once

#include "platform/window/window_failure.h"

namespace platform {

template <auto callback>
struct Guarded;

template <typename... Args, void (*callback)(Args...)>
struct Guarded<callback> {
  static void call(Args... args) noexcept {
    try {
      callback(args...);
    } catch (...) {
      window_failed_by_exception();
    }
  }
};

// The callback as FreeGLUT is to be given it.
template <auto callback>
constexpr auto guarded = &Guarded<callback>::call;

}  // namespace platform

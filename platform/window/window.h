// The one window: "Untitled", showing the text screen and the routine's
// dialogs, and taking the keyboard and the mouse. Everything FreeGLUT and
// OpenGL is done on the main thread, from here; the routine's side reaches
// it only through the screen's generation, the host's serial number, whether
// the routine waits for a key or an answer, and the finished flag, which a
// timer polls.
#pragma once

#include <atomic>

#include "platform/window/window_host.h"

namespace platform {

// Opens the window and runs the event loop until the routine has finished or
// the window was closed. False when the window could not present anything.
// glutInit must have been called.
bool run_window(WindowHost& host, const std::atomic<bool>& routine_finished);

}  // namespace platform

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

// Opens the display and makes the window with its GL context, before the
// routine's first step: a window that cannot be made then ends the process
// before the routine has touched anything. Every failure of the window, now
// or later (FreeGLUT's errors, X errors, a lost display, an exception in a
// callback), prints one line and calls `end_the_process`, which is to end the
// process in order. Returns only with the window made.
void make_window(int& argc, char** argv, WindowHost& host, void (*end_the_process)());

// Runs the event loop until the routine has finished or the window was
// closed or destroyed. After make_window.
void run_window(const std::atomic<bool>& routine_finished);

}  // namespace platform

// The window's failures, whichever library notices them. FreeGLUT's and
// Xlib's own answer is exit() from inside the call that noticed, on the main
// thread, which tears the program's static objects down while the routine
// still runs on its own, or waits for it at the question for good. Here each
// of them ends the process in order instead: one line on standard error,
// then `end_the_process`.
#pragma once

namespace platform {

// From now on FreeGLUT's errors, X protocol errors and a lost connection to
// the display call `end_the_process`, on the thread that noticed; it is to
// end the process, and should it return, the process ends with kExitFailed.
// FreeGLUT's warnings are held until the window is made, so that a window
// that cannot be made says why in one line. Before glutInit.
void route_window_failures(void (*end_the_process)());

// The window is being made: until window_made, a crash (the GL driver's,
// seen under a small address-space limit) is a window that cannot be made.
void window_making_begins();

// The window exists, as X window `window`: failures from now on are the
// failures of a window that was shown. Errors about that window itself mean
// that another client destroyed it, which `on_gone` is told of, as a close.
void window_made(unsigned long window, void (*on_gone)());

// The window has asked the run to end: its X errors from now on (FreeGLUT
// tearing down a window already destroyed) no longer matter.
void window_ending();

// One line saying why, then the end of the process. Allocates nothing, so
// that it serves when memory has run out.
[[noreturn]] void window_failed(const char* why);

// window_failed with what the exception being handled says; from a catch.
[[noreturn]] void window_failed_by_exception();

}  // namespace platform

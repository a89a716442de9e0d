// Losing the X server. Xlib's own answer is exit() from inside whatever X
// call noticed, on the main thread, which tears the program's static objects
// down while the routine still runs on its own.
#pragma once

namespace platform {

// From now on a lost connection to the display calls `end_the_process`
// instead, on the thread that noticed. It is to end the process; should it
// return, the process ends with kExitFailed.
void on_display_lost(void (*end_the_process)());

}  // namespace platform

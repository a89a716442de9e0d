/*
 * Replaces Xlib's I/O error handler: a lost display is reported on stderr, the function given to
 * on_display_lost runs, and _exit follows.
 */
#include "platform/window/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "platform/window_seam.h"

namespace platform {
namespace {

void (*g_end_the_process)() = nullptr;

int on_io_error(Display*) {
  std::fputs("borvane: the connection to the display was lost\n", stderr);
  g_end_the_process();
  _exit(kExitFailed);  // Xlib would exit() on return
}

}  // namespace

// The function is stored before the handler is installed, so the handler never finds it null.
void on_display_lost(void (*end_the_process)()) {
  g_end_the_process = end_the_process;
  XSetIOErrorHandler(on_io_error);
}

}  // namespace platform

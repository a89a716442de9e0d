/* Destroys a window from another client, as a careless tool or a crashing
   window manager might: the window's own program is not asked.
   usage: destroy_window WINDOW-ID */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 2) return fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]), 2;
  Display* display = XOpenDisplay(NULL);
  if (!display) return fprintf(stderr, "no display\n"), 1;
  XDestroyWindow(display, (Window)strtoul(argv[1], NULL, 0));
  XCloseDisplay(display);
  return 0;
}

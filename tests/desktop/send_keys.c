/* Presses and releases keys in a window in one burst: every event goes out
   in a single flush, so the window receives them together however busy the
   machine is, where xdotool sends key after key and can be held up between
   them.
   usage: send_keys WINDOW-ID KEYSYM... (X keysym names: Return, x, ...) */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 3) return fprintf(stderr, "usage: %s WINDOW-ID KEYSYM...\n", argv[0]), 2;
  Display* display = XOpenDisplay(NULL);
  if (!display) return fprintf(stderr, "no display\n"), 1;
  XEvent event = {0};
  event.xkey.display = display;
  event.xkey.window = (Window)strtoul(argv[1], NULL, 0);
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.time = CurrentTime;
  event.xkey.same_screen = True;
  for (int i = 2; i < argc; ++i) {
    KeySym keysym = XStringToKeysym(argv[i]);
    KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (!keycode) return fprintf(stderr, "no key %s\n", argv[i]), 2;
    event.xkey.keycode = keycode;
    event.xkey.type = KeyPress;
    XSendEvent(display, event.xkey.window, False, NoEventMask, &event);
    event.xkey.type = KeyRelease;
    XSendEvent(display, event.xkey.window, False, NoEventMask, &event);
  }
  XCloseDisplay(display); /* flushes the whole burst at once */
  return 0;
}

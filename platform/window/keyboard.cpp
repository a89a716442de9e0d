#include "platform/window/keyboard.h"

#include <GL/freeglut.h>

namespace platform {

// FreeGLUT has no code for the Pause key (X11's Pause keysym is dropped
// before it reaches a callback); PauseKey sees that key, and Ctrl+Num Lock,
// its other form on a PC keyboard, arrives here.
KeyMeaning special_key_meaning(int key, int modifiers) {
  if (key == GLUT_KEY_F4 && (modifiers & GLUT_ACTIVE_ALT)) return KeyMeaning::kEnd;
  if (key == GLUT_KEY_NUM_LOCK && (modifiers & GLUT_ACTIVE_CTRL)) return KeyMeaning::kPause;
  return KeyMeaning::kNone;
}

}  // namespace platform

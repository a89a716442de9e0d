#include "platform/window/keyboard.h"

#include <GL/freeglut.h>

namespace platform {
namespace {

// Keys that only change what other keys mean; on their own they type
// nothing, not even a code without a byte.
bool is_modifier_or_lock(int key) {
  switch (key) {
    case GLUT_KEY_SHIFT_L:
    case GLUT_KEY_SHIFT_R:
    case GLUT_KEY_CTRL_L:
    case GLUT_KEY_CTRL_R:
    case GLUT_KEY_ALT_L:
    case GLUT_KEY_ALT_R:
    case GLUT_KEY_SUPER_L:
    case GLUT_KEY_SUPER_R:
    case GLUT_KEY_NUM_LOCK:
      return true;
    default:
      return false;
  }
}

}  // namespace

// FreeGLUT has no code for the Pause key (X11's Pause keysym is dropped
// before it reaches a callback); WindowWatch sees that key, and Ctrl+Num Lock,
// its other form on a PC keyboard, arrives here.
KeyMeaning special_key_meaning(int key, int modifiers) {
  if (key == GLUT_KEY_F4 && (modifiers & GLUT_ACTIVE_ALT)) return KeyMeaning::kEnd;
  if (key == GLUT_KEY_NUM_LOCK && (modifiers & GLUT_ACTIVE_CTRL)) return KeyMeaning::kPause;
  return is_modifier_or_lock(key) ? KeyMeaning::kNone : KeyMeaning::kKey;
}

}  // namespace platform

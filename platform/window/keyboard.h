// What the window's keys mean to the program. FreeGLUT reports keys that
// give one byte and "special" keys apart; the routine sees the first as their
// bytes and the second as keys without one.
#pragma once

namespace platform {

enum class KeyMeaning {
  kNone,   // a modifier or a lock key pressed alone: not a key to the routine
  kKey,    // arrows, function keys and the like: a key without a byte
  kEnd,    // Alt+F4
  kPause,  // Ctrl+Num Lock
};

// A special key (GLUT_KEY_*) with the modifiers held (GLUT_ACTIVE_*).
KeyMeaning special_key_meaning(int key, int modifiers);

}  // namespace platform

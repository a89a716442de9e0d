// What the window's keys mean to the program. FreeGLUT reports keys that
// give one byte and "special" keys apart; the routine only ever sees bytes.
#pragma once

namespace platform {

enum class KeyMeaning {
  kNone,          // arrows, function keys, lone modifiers: ignored
  kEnd,           // Alt+F4
  kPause,         // Ctrl+Num Lock
};

// A special key (GLUT_KEY_*) with the modifiers held (GLUT_ACTIVE_*).
KeyMeaning special_key_meaning(int key, int modifiers);

}  // namespace platform

// A key as the routine takes it. Most keys give a byte; arrows, function
// keys and the like give none, and still count for a wait that any key ends.
#pragma once

namespace platform {

struct KeyEvent {
  unsigned char byte = 0;  // 0 for a special key
  bool special = false;
  bool operator==(const KeyEvent&) const = default;
};

// The key typed with `byte`; byte 0 (Ctrl+Space) is a key of its own.
constexpr KeyEvent byte_key(unsigned char byte) { return {byte, false}; }
// A key that gives no byte.
constexpr KeyEvent special_key() { return {0, true}; }

}  // namespace platform

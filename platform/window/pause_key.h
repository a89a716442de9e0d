// The Pause key, which FreeGLUT never reports: its keysym has no GLUT code
// and no byte. X gives a window's key presses to every client that selects
// them on it, so a second connection of our own selects them and looks only
// for Pause. XCB rather than Xlib: a lost connection then only means that
// the key is no longer seen, where Xlib would end the process.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace platform {

class PauseKey {
 public:
  PauseKey() = default;
  PauseKey(const PauseKey&) = delete;
  PauseKey& operator=(const PauseKey&) = delete;
  ~PauseKey();

  // Watches the window of the current GL context, on the display of the
  // DISPLAY variable, which FreeGLUT has opened; only the first call counts.
  // Without a connection the key is simply never seen.
  void watch_current_window();
  // True when the Pause key went down since the last call. Never blocks.
  bool pressed();

 private:
  void ask_for_keymap();
  void take_keymap_reply();

  bool tried_ = false;
  xcb_connection_t* connection_ = nullptr;
  std::vector<uint8_t> pause_keycodes_;
  std::optional<unsigned> keymap_request_;  // a reply still to come
};

}  // namespace platform

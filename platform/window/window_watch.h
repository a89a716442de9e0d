// What FreeGLUT never reports of its window: the Pause key, whose keysym has
// no GLUT code and no byte, and the window's destruction by another client,
// which FreeGLUT ignores and which would leave the run waiting for keys that
// can no longer come. X gives a window's events to every client that selects
// them on it, so a second connection of our own selects them and looks only
// for these two. XCB rather than Xlib: a lost connection then only means
// that they are no longer seen, where Xlib would end the process.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace platform {

class WindowWatch {
 public:
  // What happened since the last look.
  struct Seen {
    bool pause = false;      // the Pause key went down
    bool destroyed = false;  // the window is gone
  };

  WindowWatch() = default;
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;
  ~WindowWatch();

  // Watches the window of the current GL context, on the display of the
  // DISPLAY variable, which FreeGLUT has opened; only the first call counts.
  // Without a connection nothing is ever seen.
  void watch_current_window();
  // Never blocks. Once the window is destroyed, every later look says so.
  Seen look();

 private:
  void ask_for_keymap();
  void take_keymap_reply();

  bool tried_ = false;
  bool destroyed_ = false;
  xcb_connection_t* connection_ = nullptr;
  std::vector<uint8_t> pause_keycodes_;
  std::optional<unsigned> keymap_request_;  // a reply still to come
};

}  // namespace platform

/*
 * Keeps a second XCB connection that selects key presses and structure notifications on the
 * current GLX drawable, and reports Pause presses and the window's destruction without blocking.
 * watch_current_window connects once, selects the events and sends a keyboard-mapping request.
 * Each later look first takes that reply if it has come, turning it into Pause keycodes, then
 * drains every queued event.
 */
#include "platform/window/window_watch.h"

#include <GL/glx.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply

#include <cstdlib>

namespace platform {

WindowWatch::~WindowWatch() {
  if (connection_) xcb_disconnect(connection_);
}

void WindowWatch::watch_current_window() {
  // tried_ is set before anything can fail, so a missing drawable or a failed connection is never
  // retried.
  if (tried_) return;
  tried_ = true;
  // FreeGLUT draws into its X window itself, so the current drawable is
  // that window.
  const auto window = static_cast<xcb_window_t>(glXGetCurrentDrawable());
  if (window == 0) return;
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
    return;
  }
  const uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
  ask_for_keymap();
  xcb_flush(connection_);
}

// Which keycodes give Pause is asked now and read when the answer is there,
// so that no tick waits for the server.
void WindowWatch::ask_for_keymap() {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  keymap_request_ =
      xcb_get_keyboard_mapping(connection_, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1)
          .sequence;
}

void WindowWatch::take_keymap_reply() {
  void* reply = nullptr;
  // Zero means the reply has not come yet, and the request is kept for the next look; otherwise
  // the request is finished whether a reply or an error came back.
  if (!xcb_poll_for_reply(connection_, *keymap_request_, &reply, nullptr)) return;
  keymap_request_.reset();
  if (!reply) return;
  auto* mapping = static_cast<xcb_get_keyboard_mapping_reply_t*>(reply);
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
  const int per_keycode = mapping->keysyms_per_keycode;
  // Keysyms come in rows of keysyms_per_keycode for consecutive keycodes from min_keycode; a zero
  // width gives no rows and so no division by zero.
  const int count = per_keycode ? xcb_get_keyboard_mapping_keysyms_length(mapping) / per_keycode : 0;
  const int min_keycode = xcb_get_setup(connection_)->min_keycode;
  pause_keycodes_.clear();
  // The key's own symbol, without modifiers: Ctrl+Pause is still the key.
  for (int i = 0; i < count; ++i)
    if (keysyms[i * per_keycode] == XK_Pause) pause_keycodes_.push_back(static_cast<uint8_t>(min_keycode + i));
  std::free(reply);
}

WindowWatch::Seen WindowWatch::look() {
  Seen seen;
  seen.destroyed = destroyed_;
  if (!connection_ || xcb_connection_has_error(connection_)) return seen;
  if (keymap_request_) take_keymap_reply();
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // The high bit only marks events sent with SendEvent, so it is masked off before the type is
    // compared.
    switch (event->response_type & 0x7F) {
      case XCB_KEY_PRESS: {
        const auto code = reinterpret_cast<xcb_key_press_event_t*>(event)->detail;
        for (uint8_t pause_code : pause_keycodes_) seen.pause = seen.pause || code == pause_code;
        break;
      }
      case XCB_DESTROY_NOTIFY:
        destroyed_ = seen.destroyed = true;
        break;
      case XCB_MAPPING_NOTIFY:
        if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request == XCB_MAPPING_KEYBOARD) {
          ask_for_keymap();
          xcb_flush(connection_);
        }
        break;
    }
    std::free(event);
  }
  return seen;
}

}  // namespace platform

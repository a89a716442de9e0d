/*
 * The routine's thread blocks in ask until the main thread answers or closes. Each change of the
 * open dialog or its answer moves the serial under the mutex, so the window's poll sees it.
 */
#include "platform/window/window_host.h"

namespace platform {

bool WindowHost::ask_to_continue(const std::string& caption, const std::string& text) {
  return ask(yes_no_dialog(caption, text)) == 0;
}

void WindowHost::show_critical_error(const std::string& caption, const std::string& message) {
  ask(ok_dialog(caption, message));
}

int WindowHost::ask(Dialog dialog) {
  std::unique_lock lock(mutex_);
  const int last_button = static_cast<int>(dialog.buttons.size()) - 1;
  // Once closed, every dialog is answered at once with its last button, -1 when it has none.
  if (closed_) return last_button;
  open_ = std::move(dialog);
  answer_.reset();
  ++serial_;
  answered_.wait(lock, [this] { return answer_.has_value() || closed_; });
  const int button = answer_.value_or(last_button);
  open_.reset();
  answer_.reset();
  // The serial moves again, so the window takes the box down.
  ++serial_;
  return button;
}

uint64_t WindowHost::serial() const {
  std::lock_guard lock(mutex_);
  return serial_;
}

std::optional<Dialog> WindowHost::open_dialog() const {
  std::lock_guard lock(mutex_);
  if (answer_) return std::nullopt;  // answered, the routine just not awake yet
  return open_;
}

bool WindowHost::asking() const {
  std::lock_guard lock(mutex_);
  return open_ && !answer_;
}

void WindowHost::answer(int button) {
  {
    std::lock_guard lock(mutex_);
    if (!open_ || answer_) return;
    answer_ = button;
    ++serial_;
  }
  answered_.notify_all();
}

void WindowHost::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    ++serial_;
  }
  answered_.notify_all();
}

}  // namespace platform

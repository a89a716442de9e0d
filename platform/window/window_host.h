// The routine's dialogs, shown by the window. The routine's thread asks and
// blocks; the main thread polls for the open dialog, draws it and answers.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/window/dialog.h"
#include "platform/window_seam.h"

namespace platform {

class WindowHost : public Host {
 public:
  // The routine's thread.
  bool ask_to_continue(const std::string& caption, const std::string& text) override;
  void show_critical_error(const std::string& caption, const std::string& message) override;

  // The main thread. Each new dialog gets a new serial number, so that the
  // window sees a change without comparing texts.
  uint64_t serial() const;
  std::optional<Dialog> open_dialog() const;
  // A dialog is open and unanswered: the routine waits for the answer.
  bool asking() const;
  void answer(int button);
  // The window is gone: the open dialog and every later one are answered at
  // once with their last button (No, or OK).
  void close();

 private:
  int ask(Dialog dialog);

  mutable std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<Dialog> open_;
  std::optional<int> answer_;
  uint64_t serial_ = 0;
  bool closed_ = false;
};

}  // namespace platform

// Whole runs of the routine without a window.
//
//   ScriptedHost   a platform::Host that records every dialog, with the
//                  screen as it stood when the dialog came, and answers Yes
//                  or No from a queue (No once the queue is empty).
//   run_routine_headless(options)
//                  resets every program-wide value, the error state, the
//                  keys and requests, the screen, the fonts and the files;
//                  makes a fresh scratch folder the current directory (with
//                  "DroidSansMono.ttf" copied in from BORVANE_TEST_FONT unless
//                  told not to), or with options.in_current_folder stays
//                  where the caller made ready; lets options.prepare put
//                  files there; runs
//                  the routine (MainProgram unless told otherwise) through
//                  platform::run_routine on a thread of its own, typing
//                  options.keys; presses a key once "Press any key to
//                  continue" shows on row 25; requests an end when
//                  options.end_when says so or after options.timeout; then
//                  returns the exit code, the last screen (and with
//                  options.record_screens every state it passed through), the
//                  dialogs and "Ammo.txt", and removes the scratch folder.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/run/host.h"
#include "platform/screen/text_screen.h"

namespace testing_support {

struct Dialog {
  bool critical = false;  // a "Critical Error" box rather than a Yes/No one
  std::string caption;
  std::string text;
  platform::ScreenSnapshot screen;  // as it stood when the dialog came
};

class ScriptedHost : public platform::Host {
 public:
  explicit ScriptedHost(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}
  bool ask_to_continue(const std::string& caption, const std::string& text) override;
  void show_critical_error(const std::string& caption, const std::string& message) override;
  std::vector<Dialog> dialogs() const;

 private:
  mutable std::mutex mutex_;
  std::deque<bool> answers_;
  std::vector<Dialog> dialogs_;
};

// The text of a screen row (1-based), all 80 cells.
std::string row_text(const platform::ScreenSnapshot& screen, int row);
// The same without the blanks at its end.
std::string trimmed_row_text(const platform::ScreenSnapshot& screen, int row);

// A fresh folder made the current directory; the old one is restored and the
// folder removed when it goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Copies the test font into the folder under the program's font name.
void copy_test_font(const std::filesystem::path& folder);

struct RunOptions {
  void (*routine)() = nullptr;  // nullptr: MainProgram
  std::string keys;             // typed at the start, one byte a key
  std::deque<bool> answers;     // for the dialogs, in order; then No
  bool font_in_folder = true;
  // Run where we are, in a folder the caller made ready (for a child that
  // has dropped its rights and can reach nothing else); no font is copied
  // and nothing is removed afterwards.
  bool in_current_folder = false;
  bool key_at_closing_prompt = true;
  std::function<void(const std::filesystem::path&)> prepare;
  // Polled every few milliseconds; true requests an end (the window closing).
  std::function<bool(const platform::ScreenSnapshot&)> end_when;
  std::chrono::milliseconds timeout{60000};
  bool record_screens = false;  // keep every state of the screen in order
};

struct RunResult {
  int exit_code = -1;
  bool timed_out = false;
  platform::ScreenSnapshot screen;
  std::vector<Dialog> dialogs;
  std::optional<std::string> ammo_txt;  // nullopt: no regular "Ammo.txt" was left
  std::vector<platform::ScreenSnapshot> screens;  // with record_screens
};

RunResult run_routine_headless(const RunOptions& options = {});

// Back to the state of a new process, with the given host installed.
void reset_platform_state(platform::Host* host);

}  // namespace testing_support

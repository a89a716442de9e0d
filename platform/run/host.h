// What the routine needs of whatever shows it: the window in the program,
// a scripted stand-in in the tests. Both calls block the routine's thread
// until the user has answered.
#pragma once

#include <string>

namespace platform {

class Host {
 public:
  virtual ~Host() = default;
  // A modal Yes/No box; true for Yes.
  virtual bool ask_to_continue(const std::string& caption, const std::string& text) = 0;
  // A modal box with OK.
  virtual void show_critical_error(const std::string& caption, const std::string& message) = 0;
};

// The host in use; without one installed, dialogs go to standard error and
// are answered No.
Host& host();
void install_host(Host* host);

}  // namespace platform

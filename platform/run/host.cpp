#include "platform/run/host.h"

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

// Without a window the dialogs go to standard error. Nobody can answer, so
// the run does not go on past an error.
class ConsoleHost : public Host {
 public:
  bool ask_to_continue(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s\n%s\n(no window: answered No)\n", caption.c_str(), text.c_str());
    return false;
  }
  void show_critical_error(const std::string& caption, const std::string& message) override {
    std::fprintf(stderr, "%s\n%s\n", caption.c_str(), message.c_str());
  }
};

ConsoleHost g_console_host;
std::atomic<Host*> g_host{&g_console_host};

}  // namespace

Host& host() { return *g_host.load(); }
void install_host(Host* h) { g_host.store(h ? h : &g_console_host); }

}  // namespace platform

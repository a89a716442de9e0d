#include "platform/run/fp_environment.h"

#include <signal.h>

#include <mutex>

#include "platform/run/signal_exit.h"

namespace platform {
namespace {

constexpr unsigned short kPrecisionControlMask = 0x0300;
constexpr unsigned short kPrecision64Bit = 0x0300;

void set_x87_control_word(unsigned short word) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fldcw %0" : : "m"(word));
#else
  (void)word;
#endif
}

// With every exception masked this signal does not come. Should it come, the
// dialog machinery is not safe to run inside a signal handler, so the message
// goes to standard error and the process ends at once.
void on_floating_point_signal(int) { exit_from_signal_handler("Critical Error\nDivision by zero\n"); }

}  // namespace

unsigned short x87_control_word() {
  unsigned short word = 0;
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("fnstcw %0" : "=m"(word));
#endif
  return word;
}

void prepare_floating_point() {
  // The control word belongs to the calling thread, so it is set on every
  // call; the signal handler belongs to the process and is installed once.
  set_x87_control_word(
      static_cast<unsigned short>((x87_control_word() & ~kPrecisionControlMask) | kPrecision64Bit));
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action = {};
    action.sa_handler = on_floating_point_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, nullptr);
  });
}

}  // namespace platform

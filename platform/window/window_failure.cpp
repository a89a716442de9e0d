#include "platform/window/window_failure.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/window_seam.h"

namespace platform {
namespace {

void (*g_end_the_process)() = nullptr;
void (*g_on_gone)() = nullptr;
unsigned long g_window = 0;
bool g_made = false;
bool g_ending = false;
std::string g_held_warnings;
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL};
struct sigaction g_before_making[std::size(kCrashSignals)];

// FreeGLUT's message, without the blanks it indents its internal errors
// with. Into a buffer, so that an error allocates nothing.
using Message = char[512];
const char* format_message(Message& text, const char* format, va_list arguments) {
  std::vsnprintf(text, sizeof text, format, arguments);
  const char* message = text;
  while (*message == ' ') ++message;
  return message;
}

void print_warnings(const char* warnings) { std::fprintf(stderr, "borvane: FreeGLUT: %s\n", warnings); }

void on_glut_warning(const char* format, va_list arguments) {
  Message text;
  const char* warning = format_message(text, format, arguments);
  if (g_made) return print_warnings(warning);
  if (!g_held_warnings.empty()) g_held_warnings += "; ";
  g_held_warnings += warning;
}

void on_glut_error(const char* format, va_list arguments) {
  Message text;
  window_failed(format_message(text, format, arguments));
}

// After the line that says why: the rest of the end is main's.
[[noreturn]] void end_in_order() {
  g_ending = true;
  if (g_end_the_process) g_end_the_process();
  _exit(kExitFailed);
}

bool about_the_window(const XErrorEvent& error) {
  return g_made && error.resourceid == g_window && (error.error_code == BadWindow || error.error_code == BadDrawable);
}

int on_x_error(Display* display, XErrorEvent* error) {
  if (g_ending) return 0;
  if (about_the_window(*error)) {
    g_on_gone();
    return 0;
  }
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  char why[320];
  std::snprintf(why, sizeof why, "X error %s on request %d.%d", text, error->request_code, error->minor_code);
  window_failed(why);
}

int on_x_io_error(Display*) {
  std::fputs("borvane: the connection to the display was lost\n", stderr);
  end_in_order();  // Xlib would exit() on return
}

// Only what is safe in a signal handler: the routine has not begun, so there
// is nothing to end in order.
void on_crash_while_making(int) {
  exit_from_signal_handler("borvane: the window cannot be made: the GL driver crashed\n");
}

}  // namespace

void route_window_failures(void (*end_the_process)()) {
  g_end_the_process = end_the_process;
  glutInitErrorFunc(on_glut_error);
  glutInitWarningFunc(on_glut_warning);
  XSetErrorHandler(on_x_error);
  XSetIOErrorHandler(on_x_io_error);
}

void window_making_begins() {
  struct sigaction action = {};
  action.sa_handler = on_crash_while_making;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &action, &g_before_making[i]);
}

void window_made(unsigned long window, void (*on_gone)()) {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &g_before_making[i], nullptr);
  g_window = window;
  g_on_gone = on_gone;
  g_made = true;
  // Warnings that came to nothing: the window is there all the same.
  if (!g_held_warnings.empty()) print_warnings(g_held_warnings.c_str());
  g_held_warnings.clear();
}

void window_ending() { g_ending = true; }

void window_failed(const char* why) {
  // FreeGLUT's warnings tell why a window cannot be made better than the
  // X error that follows them.
  const bool warned = !g_made && !g_held_warnings.empty();
  std::fprintf(stderr, "borvane: the window %s: %s%s%s\n", g_made ? "failed" : "cannot be made",
               warned ? g_held_warnings.c_str() : "", warned ? "; " : "", why);
  end_in_order();
}

void window_failed_by_exception() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    window_failed("out of memory");
  } catch (const std::exception& failure) {
    window_failed(failure.what());
  } catch (...) {
    window_failed("an unknown exception");
  }
}

}  // namespace platform

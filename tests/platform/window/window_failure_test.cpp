// What the window's callbacks throw, FreeGLUT cannot pass on: each ends the
// process in order instead, with one line that says why and exit code 1.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "platform/window/guarded_callback.h"
#include "platform/window/window_failure.h"

namespace platform {
namespace {

// Stands for main's end of the run, which halts the routine and closes its
// files: it must come after the line and before the exit.
void end_the_process() { std::fputs("ended in order\n", stderr); }

void runs_out_of_memory() { throw std::bad_alloc(); }
void fails_with_a_reason() { throw std::runtime_error("no rows to paint"); }
void throws_an_int() { throw 7; }
void sized(int, int) { throw std::bad_alloc(); }

struct ThrowingCallback {
  void (*call)();
  const char* line;
};

TEST(WindowFailureTest, WhatACallbackThrowsEndsTheProcessInOrder) {
  const ThrowingCallback cases[] = {
      {guarded<runs_out_of_memory>, "borvane: the window failed: out of memory\nended in order\n"},
      {guarded<fails_with_a_reason>, "borvane: the window failed: no rows to paint\nended in order\n"},
      {guarded<throws_an_int>, "borvane: the window failed: an unknown exception\nended in order\n"},
  };
  for (const ThrowingCallback& c : cases) {
    EXPECT_EXIT(
        {
          route_window_failures(end_the_process);
          window_made(1, nullptr);
          c.call();
        },
        testing::ExitedWithCode(1), std::string("^") + c.line + "$")
        << c.line;
  }
}

TEST(WindowFailureTest, ACallbackWithArgumentsIsGuardedAlike) {
  EXPECT_EXIT(
      {
        route_window_failures(end_the_process);
        window_made(1, nullptr);
        guarded<sized>(640, 400);
      },
      testing::ExitedWithCode(1), "^borvane: the window failed: out of memory\nended in order\n$");
}

TEST(WindowFailureTest, AFailureBeforeTheWindowIsMadeSaysItCannotBeMade) {
  EXPECT_EXIT(
      {
        route_window_failures(end_the_process);
        window_making_begins();
        window_failed("OpenGL 1.2 is needed to show the screen");
      },
      testing::ExitedWithCode(1),
      "^borvane: the window cannot be made: OpenGL 1.2 is needed to show the screen\nended in order\n$");
}

// The GL driver's crash while the window is being made is a window that
// cannot be made; once it is made, a crash is a crash again.
TEST(WindowFailureTest, ACrashWhileTheWindowIsMadeIsAWindowThatCannotBeMade) {
  for (int signal : {SIGSEGV, SIGBUS}) {
    EXPECT_EXIT(
        {
          window_making_begins();
          std::raise(signal);
        },
        testing::ExitedWithCode(1), "^borvane: the window cannot be made: the GL driver crashed\n$");
    EXPECT_EXIT(
        {
          window_making_begins();
          window_made(1, nullptr);
          std::raise(signal);
        },
        testing::KilledBySignal(signal), "");
  }
}

int g_calls = 0;
void counts() { ++g_calls; }

TEST(WindowFailureTest, ACallbackThatDoesNotThrowJustRuns) {
  guarded<counts>();
  guarded<counts>();
  EXPECT_EQ(g_calls, 2);
}

}  // namespace
}  // namespace platform

// A pause holds the routine at the end of its step: the next key resumes it,
// a request to end while it waits halts it.

#include "platform/run/step_control.h"

#include <gtest/gtest.h>

#include "platform/run/run_control.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

using testing_support::RunOptions;
using testing_support::RunResult;

// Pauses, presses what the case presses, and ends its first step.
void (*g_press)() = nullptr;

void paused_after_first_step() {
  platform::request_pause();
  g_press();
  platform::print_string("held", false);
  platform::end_of_step(1);
  platform::print_string(" then resumed", false);
  platform::end_of_step(2);
}

TEST(Pause, HoldsTheRunAtTheEndOfItsStepUntilTheNextKey) {
  struct Case {
    const char* what;
    void (*press)();
    bool ended_by_request;
    const char* row;
  };
  for (Case c : {Case{"a key with a byte", [] { platform::push_key('k'); }, false, "held then resumed"},
                 Case{"a key without one", [] { platform::push_special_key(); }, false, "held then resumed"},
                 Case{"no key", [] {}, true, "held"}}) {
    g_press = c.press;
    RunOptions options;
    options.routine = paused_after_first_step;
    options.timeout = std::chrono::milliseconds(400);
    RunResult result = testing_support::run_routine_headless(options);
    EXPECT_EQ(result.timed_out, c.ended_by_request) << c.what;
    EXPECT_EQ(result.exit_code, platform::kExitNormal) << c.what;
    EXPECT_EQ(testing_support::trimmed_row_text(result.screen, 1), c.row) << c.what;
  }
}

// The key that resumes is the pause's: the line editor after it never sees it.
TEST(Pause, TheKeyThatResumesIsTakenByThePause) {
  RunOptions options;
  options.routine = [] {
    platform::request_pause();
    platform::end_of_step(1);
    platform::KeyEvent left;
    platform::print_string(platform::take_key(left) ? "a key was left" : "no key left", false);
  };
  options.keys.push_back('7');
  RunResult result = testing_support::run_routine_headless(options);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(testing_support::trimmed_row_text(result.screen, 1), "no key left");
}

}  // namespace

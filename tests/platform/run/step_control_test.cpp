// A pause holds the routine at the end of its step: the next key resumes it,
// a request to end while it waits halts it.

#include "platform/run/step_control.h"

#include <gtest/gtest.h>

#include "platform/run/run_control.h"
#include "platform/screen/text_screen.h"
#include "platform/window_seam.h"
#include "support/scripted_host.h"

namespace {

using testing_support::RunOptions;
using testing_support::RunResult;

void paused_after_first_step() {
  platform::request_pause();
  platform::print_string("held", false);
  platform::end_of_step(1);
  platform::print_string(" then resumed", false);
  platform::end_of_step(2);
}

TEST(Pause, HoldsTheRunAtTheEndOfItsStepUntilTheNextKey) {
  struct Case {
    const char* keys;
    bool ended_by_request;
    const char* row;
  };
  for (Case c : {Case{"k", false, "held then resumed"}, Case{"", true, "held"}}) {
    RunOptions options;
    options.routine = paused_after_first_step;
    options.keys = c.keys;
    options.timeout = std::chrono::milliseconds(400);
    RunResult result = testing_support::run_routine_headless(options);
    EXPECT_EQ(result.timed_out, c.ended_by_request) << "keys \"" << c.keys << "\"";
    EXPECT_EQ(result.exit_code, platform::kExitNormal);
    EXPECT_EQ(testing_support::trimmed_row_text(result.screen, 1), c.row);
  }
}

// The key that resumes is the pause's: the line editor after it never sees it.
TEST(Pause, TheKeyThatResumesIsTakenByThePause) {
  RunOptions options;
  options.routine = [] {
    platform::request_pause();
    platform::end_of_step(1);
    unsigned char left;
    platform::print_string(platform::take_key(left) ? "a key was left" : "no key left", false);
  };
  options.keys.push_back('7');
  RunResult result = testing_support::run_routine_headless(options);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(testing_support::trimmed_row_text(result.screen, 1), "no key left");
}

}  // namespace

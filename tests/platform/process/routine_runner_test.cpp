/*
 * Runs small routines through the headless runner and checks what each leaves behind: its exit
 * code, the dialogs it raised and the text on the screen. The error tests show that a step keeps
 * only its first error, and that the answer to the Continue? dialog decides whether the run goes
 * on. They also show that fatal errors and anything thrown end the run with a critical box. The
 * closing-prompt tests show that end_program prints a prompt on row 25 and waits for a key pressed
 * from then on, while a request to end also stops that wait.
 */
#include "platform/process/routine_runner.h"

#include <gtest/gtest.h>

#include <ios>
#include <new>

#include "platform/process/end_program.h"
#include "platform/run/errors.h"
#include "platform/run/run_control.h"
#include "platform/run/step_control.h"
#include "platform/screen/screen_detail.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::run_routine_headless;
using testing_support::trimmed_row_text;

// Two errors in step 3, an operation after them, then step 4.
void two_errors_in_one_step() {
  // Overflow is error 6, the number the expected caption shows, so the illegal function call
  // raised later in the same step does not replace it.
  platform::raise_error(platform::kOverflow);
  platform::raise_error(platform::kIllegalFunctionCall);
  // Row 1 never shows this text in either answer's test, so whatever follows an error in the same
  // step is skipped.
  platform::print_string("skipped", true);
  platform::end_of_step(3);
  platform::print_string("next step", false);
  platform::end_of_step(4);
}

// answers holds the reply to each Continue? dialog, true for yes; the empty default suits routines
// that raise no such dialog.
RunResult run(void (*routine)(), std::deque<bool> answers = {}) {
  RunOptions options;
  options.routine = routine;
  options.answers = std::move(answers);
  return run_routine_headless(options);
}

TEST(ErrorModel, TheFirstErrorOfAStepWinsAndYesGoesOn) {
  RunResult result = run(two_errors_in_one_step, {true});
  EXPECT_EQ(result.exit_code, platform::kExitNormal);
  ASSERT_EQ(result.dialogs.size(), 1u);
  EXPECT_EQ(result.dialogs[0].caption, "Unhandled Error #6");
  EXPECT_EQ(result.dialogs[0].text, "Line: 3 (in main module)\nOverflow\nContinue?");
  EXPECT_EQ(trimmed_row_text(result.screen, 1), "next step");
}

TEST(ErrorModel, NoEndsTheRunAsAFailure) {
  RunResult result = run(two_errors_in_one_step, {false});
  EXPECT_EQ(result.exit_code, platform::kExitFailed);
  EXPECT_EQ(trimmed_row_text(result.screen, 1), "");
}

// Error 99 has no message, so the dialog puts Unprintable error in its place and keeps the usual
// line and Continue? prompt.
TEST(ErrorModel, ANumberWithoutAMessageIsUnprintable) {
  RunResult result = run([] {
    platform::raise_error(99);
    platform::end_of_step(1);
  });
  ASSERT_EQ(result.dialogs.size(), 1u);
  EXPECT_EQ(result.dialogs[0].text, "Line: 1 (in main module)\nUnprintable error\nContinue?");
}

TEST(ErrorModel, FatalErrorsShowTheCriticalBoxAndFail) {
  RunResult fatal = run([] { platform::fatal_error(platform::kDivisionByZero); });
  EXPECT_EQ(fatal.exit_code, platform::kExitFailed);
  ASSERT_EQ(fatal.dialogs.size(), 1u);
  EXPECT_TRUE(fatal.dialogs[0].critical);
  EXPECT_EQ(fatal.dialogs[0].caption, "Critical Error");
  EXPECT_EQ(fatal.dialogs[0].text, "Division by zero");

  // A bad_alloc escaping the routine becomes the Out of memory critical box; any other exception,
  // standard or not, shows Internal error instead.
  RunResult memory = run([] { throw std::bad_alloc(); });
  EXPECT_EQ(memory.exit_code, platform::kExitFailed);
  ASSERT_EQ(memory.dialogs.size(), 1u);
  EXPECT_EQ(memory.dialogs[0].text, "Out of memory");

  // Whatever else is thrown ends the run the same way, never in an abort.
  for (void (*routine)() : {+[] { throw std::ios_base::failure("read"); }, +[] { throw 1; }}) {
    RunResult unexpected = run(routine);
    EXPECT_EQ(unexpected.exit_code, platform::kExitFailed);
    ASSERT_EQ(unexpected.dialogs.size(), 1u);
    EXPECT_TRUE(unexpected.dialogs[0].critical);
    EXPECT_EQ(unexpected.dialogs[0].caption, "Critical Error");
    EXPECT_EQ(unexpected.dialogs[0].text, "Internal error");
  }
}

// request_end takes effect only at end_of_step, so the current step's text still lands, the run
// ends normally, and the second print never runs.
TEST(ErrorModel, ARequestToEndStopsAtTheEndOfTheStep) {
  RunResult result = run([] {
    platform::request_end();
    platform::print_string("this step finishes", false);
    platform::end_of_step(1);
    platform::print_string(" but not the next", false);
  });
  EXPECT_EQ(result.exit_code, platform::kExitNormal);
  EXPECT_EQ(trimmed_row_text(result.screen, 1), "this step finishes");
}

TEST(ClosingPrompt, WaitsForAKeyPressedAfterThePrompt) {
  RunOptions options;
  options.routine = [] {
    platform::print_string("kept", false);
    platform::push_key('a');  // pressed before the prompt: dropped
    platform::end_program();
  };
  // With this false the runner answers nothing at the prompt, so the timeout's request to end is
  // the only way out of the wait; the earlier key must not count.
  options.key_at_closing_prompt = false;
  options.timeout = std::chrono::milliseconds(400);
  RunResult result = run_routine_headless(options);
  EXPECT_TRUE(result.timed_out);  // only the request to end stopped the wait
  EXPECT_EQ(result.exit_code, platform::kExitNormal);
  EXPECT_EQ(trimmed_row_text(result.screen, 1), "kept");
  EXPECT_EQ(trimmed_row_text(result.screen, 25), "Press any key to continue");
  EXPECT_EQ(result.screen.cursor_row, 25);
  // Column 26 is one past the 25-character prompt, where the cursor rests while it waits.
  EXPECT_EQ(result.screen.cursor_column, 26);
}

// The key comes the moment the prompt is on the screen, before the routine
// has gone on to wait: it must end the wait all the same, and so must a key
// that gives no byte (an arrow, a function key).
void (*g_press)() = nullptr;

TEST(ClosingPrompt, AKeyPressedAsThePromptShowsIsKept) {
  for (void (*press)() : {+[] { platform::push_key('k'); }, +[] { platform::push_special_key(); }}) {
    g_press = press;
    RunOptions options;
    options.routine = [] {
      platform::watch_screen([](const platform::ScreenSnapshot& screen) {
        // The watcher presses once row 25 shows the prompt, so the key arrives before the wait
        // begins; the timeout only bounds a failure.
        if (trimmed_row_text(screen, 25) == "Press any key to continue") g_press();
      });
      platform::end_program();
    };
    options.key_at_closing_prompt = false;
    options.timeout = std::chrono::milliseconds(2000);
    RunResult result = run_routine_headless(options);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, platform::kExitNormal);
  }
}

// Left at its default, key_at_closing_prompt lets the runner answer the prompt, so end_program
// finishes normally without a timeout.
TEST(ClosingPrompt, AKeyEndsTheRunNormally) {
  RunOptions options;
  options.routine = [] { platform::end_program(); };
  RunResult result = run_routine_headless(options);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, platform::kExitNormal);
}

}  // namespace

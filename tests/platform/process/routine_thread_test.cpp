#include "platform/process/routine_thread.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/run/step_control.h"
#include "platform/screen/line_editor.h"
#include "support/scripted_host.h"

namespace {

class RoutineThreadEnd : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::reset_platform_state(nullptr); }
  void TearDown() override { testing_support::reset_platform_state(nullptr); }
};

TEST_F(RoutineThreadEnd, ARoutineWaitingForKeysHaltsAndGivesItsExitCode) {
  platform::RoutineThread routine([] {
    float answer;
    platform::input_values(answer);
  });
  EXPECT_EQ(routine.end(5), platform::kExitNormal);
  EXPECT_TRUE(routine.finished().load());
}

// Stuck in a system call, the routine never sees the request: the process
// ends without it, with the exit code of the end that was asked for.
TEST_F(RoutineThreadEnd, ARoutineStuckInTheSystemIsLeftBehind) {
  EXPECT_EXIT(
      {
        platform::RoutineThread routine([] {
          int never_written[2];
          if (pipe(never_written) != 0) return;
          char byte;
          ssize_t ignored = read(never_written[0], &byte, 1);
          (void)ignored;
        });
        routine.end(5);
      },
      ::testing::ExitedWithCode(5), "");
}

}  // namespace

// The crossing of keys and requests from the window's thread to the
// routine's. The window draws at once when the routine waits for a key, so
// the wait must be told exactly while it lasts.

#include "platform/run/run_control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/process/process_state.h"
#include "platform/run/attention.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

// Polls as the window's timer does, until the routine waits.
bool routine_waits_soon() {
  for (int i = 0; i < 2000 && !waiting_for_key(); ++i) std::this_thread::sleep_for(milliseconds(1));
  return waiting_for_key();
}

class RunControl : public ::testing::Test {
 protected:
  void SetUp() override { reset_process_state(); }
  void TearDown() override { reset_process_state(); }
};

TEST_F(RunControl, WaitingForKeyHoldsExactlyWhileTheWaitLasts) {
  EXPECT_FALSE(waiting_for_key());
  auto waited = std::async(std::launch::async, [] { return wait_for_key_or_end(); });
  EXPECT_TRUE(routine_waits_soon());
  push_key('a');
  EXPECT_EQ(waited.get(), byte_key('a'));
  EXPECT_FALSE(waiting_for_key());
}

// Byte 0 is a key of its own; a key without a byte is told apart from it.
TEST_F(RunControl, KeysComeInTheOrderTyped) {
  push_key('1');
  push_key('\0');
  push_special_key();
  push_key('2');
  for (KeyEvent key : {byte_key('1'), byte_key('\0'), special_key(), byte_key('2')})
    EXPECT_EQ(wait_for_key_or_end(), key);
  KeyEvent key;
  EXPECT_FALSE(take_key(key));
}

// However the wait began, an end asked for ends it, keys or not.
TEST_F(RunControl, ARequestToEndEndsTheWait) {
  auto waited = std::async(std::launch::async, [] { return wait_for_key_or_end(); });
  EXPECT_TRUE(routine_waits_soon());
  request_end();
  EXPECT_EQ(waited.get(), std::nullopt);
  EXPECT_FALSE(waiting_for_key());

  push_key('a');
  EXPECT_EQ(wait_for_key_or_end(), std::nullopt);  // an end already asked for wins over a key
}

TEST_F(RunControl, EachRequestRaisesAttentionUntilItIsCleared) {
  EXPECT_FALSE(attention());
  request_pause();
  EXPECT_TRUE(pause_requested());
  EXPECT_TRUE(attention());
  request_end();
  clear_pause();
  EXPECT_FALSE(pause_requested());
  EXPECT_TRUE(attention());  // the end still wants it
  EXPECT_TRUE(end_requested());
  reset_run_control();
  EXPECT_FALSE(end_requested());
  EXPECT_FALSE(attention());
}

}  // namespace
}  // namespace platform

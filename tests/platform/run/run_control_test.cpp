// The window draws at once when the routine waits for a key, so the wait
// must be told exactly while it lasts.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/run/run_control.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(RunControl, WaitingForKeyHoldsExactlyWhileWaitKeyWaits) {
  reset_run_control();
  EXPECT_FALSE(waiting_for_key());
  auto waited = std::async(std::launch::async, [] {
    unsigned char key = 0;
    return wait_key(key, milliseconds(5000)) ? key : 0;
  });
  for (int i = 0; i < 2000 && !waiting_for_key(); ++i) std::this_thread::sleep_for(milliseconds(1));
  EXPECT_TRUE(waiting_for_key());
  push_key('a');
  EXPECT_EQ(waited.get(), 'a');
  EXPECT_FALSE(waiting_for_key());

  unsigned char key;
  EXPECT_FALSE(wait_key(key, milliseconds(1)));  // a timeout ends the wait too
  EXPECT_FALSE(waiting_for_key());
}

}  // namespace
}  // namespace platform

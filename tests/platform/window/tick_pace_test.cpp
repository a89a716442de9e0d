// The window draws what changed as soon as the routine waits, and only now
// and then while it works; it looks every few milliseconds from a key or a
// change until things have been quiet for a while, and rarely otherwise.

#include <gtest/gtest.h>

#include "platform/window/tick_pace.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(TickPace, DrawsWhenTheRoutineWaitsOrTheScreenFallsTooFarBehind) {
  struct Look {
    int at_ms;
    bool moved;
    bool waits;
    bool draw;
    int next_ms;
  };
  const TickPace::Clock::time_point start{};
  TickPace pace;
  EXPECT_EQ(pace.next(start), TickPace::kIdle);
  pace.stir(start);  // a key
  const Look looks[] = {
      {2, false, false, false, 2},  // nothing printed yet: nothing to draw
      {4, true, true, true, 2},     // the echo, and the routine waits again: drawn
      {6, false, true, false, 2},   // drawn already
      {8, true, false, false, 2},   // Enter: the routine prints as it works ...
      {20, false, false, false, 2}, // ... or works without printing ...
      {57, true, false, false, 2},  // ... 49 ms undrawn ...
      {58, true, false, true, 2},   // ... 50 ms: drawn while it works
      {60, false, false, false, 2},
      {62, true, false, false, 2},  // the last line of the list ...
      {64, true, true, true, 2},    // ... and the prompt, where it waits: drawn
      {313, false, true, false, 2}, // a quarter second after the last change ...
      {314, false, true, false, 20},// ... the idle pace
      {400, true, true, true, 2},   // a change by itself (a dialog) quickens it again
  };
  for (const Look& look : looks) {
    const auto now = start + milliseconds(look.at_ms);
    EXPECT_EQ(pace.draw_now(now, look.moved, look.waits), look.draw) << "at " << look.at_ms << " ms";
    EXPECT_EQ(pace.next(now), milliseconds(look.next_ms)) << "at " << look.at_ms << " ms";
  }
}

}  // namespace
}  // namespace platform

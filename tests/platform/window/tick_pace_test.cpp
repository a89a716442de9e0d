// The window draws once the screen has held still from one look to the
// next, or when a screen that keeps changing has gone undrawn too long; it
// looks every few milliseconds from a key or a change until things have been
// quiet for a while, and rarely otherwise.

#include <gtest/gtest.h>

#include "platform/window/tick_pace.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(TickPace, DrawsWhenTheScreenHoldsStillOrFallsTooFarBehind) {
  struct Look {
    int at_ms;
    bool moved;
    bool draw;
    int next_ms;
  };
  const TickPace::Clock::time_point start{};
  TickPace pace;
  EXPECT_EQ(pace.next(start), TickPace::kIdle);
  pace.stir(start);  // a key
  const Look looks[] = {
      {2, false, false, 2},    // nothing printed yet: nothing to draw
      {4, true, false, 2},     // the echo: wait for the screen to hold still
      {6, false, true, 2},     // held still: draw
      {8, false, false, 2},    // drawn already
      {10, true, false, 2},    // the routine starts printing ...
      {30, true, false, 2},    // ... and goes on ...
      {59, true, false, 2},    // ... 49 ms undrawn ...
      {60, true, true, 2},     // ... 50 ms: drawn though still moving
      {62, true, false, 2},    // a new stretch undrawn
      {64, false, true, 2},    // the prompt, held still: drawn
      {311, false, false, 2},  // a quarter second after the last change ...
      {312, false, false, 20}, // ... the idle pace
      {400, true, false, 2},   // a change by itself (a dialog) quickens it again
      {402, false, true, 2},
  };
  for (const Look& look : looks) {
    const auto now = start + milliseconds(look.at_ms);
    EXPECT_EQ(pace.draw_now(now, look.moved), look.draw) << "at " << look.at_ms << " ms";
    EXPECT_EQ(pace.next(now), milliseconds(look.next_ms)) << "at " << look.at_ms << " ms";
  }
}

}  // namespace
}  // namespace platform

/*
 * A movement makes the pace busy and starts the wait for a draw, which comes at once when the
 * routine waits, else after kLongestUndrawn.
 */
#include "platform/window/tick_pace.h"

namespace platform {

void TickPace::stir(Clock::time_point now) { busy_until_ = now + kBusyFor; }

bool TickPace::draw_now(Clock::time_point now, bool moved, bool routine_waits) {
  if (moved) {
    stir(now);
    if (!undrawn_since_) undrawn_since_ = now;
  }
  if (!undrawn_since_ || (!routine_waits && now - *undrawn_since_ < kLongestUndrawn)) return false;
  undrawn_since_.reset();
  return true;
}

std::chrono::milliseconds TickPace::next(Clock::time_point now) const {
  return now < busy_until_ ? kBusy : kIdle;
}

}  // namespace platform

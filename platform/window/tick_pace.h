// How often the window looks at the screen and the dialogs. Idle, rarely,
// so that waiting for a key costs next to nothing; from a key, a click or a
// change on, every few milliseconds, so that what the routine prints next
// (an echo, the closing prompt after the listing) is drawn about as soon as
// it is there, until things have been quiet for a while.
#pragma once

#include <chrono>

namespace platform {

class TickPace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kIdle{20};
  static constexpr std::chrono::milliseconds kBusy{2};
  // Long enough to cover the work after Enter on a slow machine.
  static constexpr std::chrono::milliseconds kBusyFor{250};

  // A key, a click or a change seen on the screen.
  void stir(Clock::time_point now) { busy_until_ = now + kBusyFor; }
  std::chrono::milliseconds next(Clock::time_point now) const { return now < busy_until_ ? kBusy : kIdle; }

 private:
  Clock::time_point busy_until_{};
};

}  // namespace platform

// When the window looks at the screen and the dialogs, and when it draws
// them. Idle, it looks rarely, so that waiting for a key costs next to
// nothing; from a key, a click or a change on, every few milliseconds, until
// things have been quiet for a while, so that what the routine prints last
// (an echo, the closing prompt after the listing) is seen about as soon as
// it is there. It draws as soon as the routine waits (for a key, or for the
// answer to a dialog), having printed all it will for now; while the routine
// works it draws only now and then: a frame then would take the processor
// from the work it shows (the software rasteriser runs on every core).
#pragma once

#include <chrono>
#include <optional>

namespace platform {

class TickPace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kIdle{20};
  static constexpr std::chrono::milliseconds kBusy{2};
  // Long enough to cover the work after Enter on a slow machine.
  static constexpr std::chrono::milliseconds kBusyFor{250};
  // A screen that changes while the routine works is still drawn this often.
  static constexpr std::chrono::milliseconds kLongestUndrawn{50};

  // A key or a click: the screen is about to change.
  void stir(Clock::time_point now);
  // A look: whether the screen or the dialog moved since the last one, and
  // whether the routine now waits. True when the picture should be drawn.
  bool draw_now(Clock::time_point now, bool moved, bool routine_waits);
  // How long until the next look.
  std::chrono::milliseconds next(Clock::time_point now) const;

 private:
  Clock::time_point busy_until_{};
  std::optional<Clock::time_point> undrawn_since_;
};

}  // namespace platform

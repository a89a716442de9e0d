// When the window looks at the screen and the dialogs, and when it draws
// them. Idle, it looks rarely, so that waiting for a key costs next to
// nothing; from a key, a click or a change on, every few milliseconds, until
// things have been quiet for a while, so that what the routine prints next
// (an echo, the closing prompt after the listing) is seen about as soon as
// it is there. It draws once the screen has held still from one look to the
// next, or when what it shows has fallen too far behind: a frame drawn while
// the routine is still printing would take the processor (the software
// rasteriser runs on every core) from the work it shows.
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
  // A screen that keeps changing is still drawn this often.
  static constexpr std::chrono::milliseconds kLongestUndrawn{50};

  // A key or a click: the screen is about to change.
  void stir(Clock::time_point now);
  // A look: whether the screen or the dialog moved since the last one. True
  // when the picture should be drawn now.
  bool draw_now(Clock::time_point now, bool moved);
  // How long until the next look.
  std::chrono::milliseconds next(Clock::time_point now) const;

 private:
  Clock::time_point busy_until_{};
  std::optional<Clock::time_point> undrawn_since_;
};

}  // namespace platform

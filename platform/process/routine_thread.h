// The routine on a thread of its own, and the end of the process around it.
// An end asked for from outside (the window closed, the display lost) gives
// the routine a moment to halt at the end of its step or in its wait; one
// stuck in the system past that moment is left behind, and the process ends
// without it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// The routine's moment to halt. With the closing of the files after it, the
// process ends within 2 s of the request.
constexpr std::chrono::milliseconds kHaltGrace{1500};
constexpr std::chrono::milliseconds kCloseGrace{200};

class RoutineThread {
 public:
  // Starts run_routine(routine).
  explicit RoutineThread(void (*routine)());
  ~RoutineThread();
  RoutineThread(const RoutineThread&) = delete;
  RoutineThread& operator=(const RoutineThread&) = delete;

  // Set once the routine has halted and closed its files; for the window,
  // which polls it.
  const std::atomic<bool>& finished() const { return finished_; }

  // Asks the routine to end, waits kHaltGrace for it and returns its exit
  // code. A routine still running then does not return: the files are
  // closed and the process ends at once with `overdue_exit_code`.
  int end(int overdue_exit_code);

  // Ends the process at once with `exit_code`, without the routine: its
  // files are closed (unless another thread holds them past kCloseGrace)
  // and nothing is torn down under it.
  [[noreturn]] void abandon(int exit_code);

 private:
  std::mutex mutex_;
  std::condition_variable halted_;
  std::atomic<bool> finished_{false};
  int exit_code_ = 0;
  std::thread thread_;
};

}  // namespace platform

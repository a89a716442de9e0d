#include "platform/process/routine_thread.h"

#include <unistd.h>

#include "platform/files/file_output.h"
#include "platform/process/routine_runner.h"
#include "platform/run/run_control.h"

namespace platform {

RoutineThread::RoutineThread(void (*routine)()) {
  thread_ = std::thread([this, routine] {
    const int exit_code = run_routine(routine);
    {
      std::lock_guard lock(mutex_);
      exit_code_ = exit_code;
      finished_.store(true);
    }
    halted_.notify_all();
  });
}

RoutineThread::~RoutineThread() {
  if (thread_.joinable()) thread_.join();
}

int RoutineThread::end(int overdue_exit_code) {
  request_end();
  std::unique_lock lock(mutex_);
  // Joining would wait for as long as the system call it is stuck in.
  if (!halted_.wait_for(lock, kHaltGrace, [this] { return finished_.load(); })) abandon(overdue_exit_code);
  const int exit_code = exit_code_;
  lock.unlock();
  thread_.join();
  return exit_code;
}

void RoutineThread::abandon(int exit_code) {
  // The static objects it uses must not be torn down under it, so the
  // process ends without running them down.
  close_all_files_unless_stuck(kCloseGrace);
  _exit(exit_code);
}

}  // namespace platform

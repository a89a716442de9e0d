#include "platform/run/run_control.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/run/errors.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
std::deque<unsigned char> g_keys;
std::atomic<bool> g_end{false};
std::atomic<bool> g_pause{false};
std::atomic<bool> g_waiting{false};

}  // namespace

void push_key(unsigned char byte) {
  {
    std::lock_guard lock(g_mutex);
    g_keys.push_back(byte);
  }
  g_changed.notify_all();
}

bool take_key(unsigned char& byte) {
  std::lock_guard lock(g_mutex);
  if (g_keys.empty()) return false;
  byte = g_keys.front();
  g_keys.pop_front();
  return true;
}

bool wait_key(unsigned char& byte, std::chrono::milliseconds timeout) {
  std::unique_lock lock(g_mutex);
  g_waiting.store(true);
  g_changed.wait_for(lock, timeout, [] { return !g_keys.empty() || g_end.load(); });
  g_waiting.store(false);
  if (g_end.load() || g_keys.empty()) return false;
  byte = g_keys.front();
  g_keys.pop_front();
  return true;
}

bool waiting_for_key() { return g_waiting.load(); }

void discard_keys() {
  std::lock_guard lock(g_mutex);
  g_keys.clear();
}

void request_end() {
  {
    std::lock_guard lock(g_mutex);
    g_end.store(true);
  }
  raise_attention();
  g_changed.notify_all();
}

bool end_requested() { return g_end.load(); }

void request_pause() {
  g_pause.store(true);
  raise_attention();
}
bool pause_requested() { return g_pause.load(); }
void clear_pause() {
  g_pause.store(false);
  refresh_attention();
}

void reset_run_control() {
  {
    std::lock_guard lock(g_mutex);
    g_keys.clear();
    g_end.store(false);
    g_pause.store(false);
  }
  refresh_attention();
}

}  // namespace platform

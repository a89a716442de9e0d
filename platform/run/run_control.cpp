/*
 * A key queue and a waiting flag shared between the window's thread, which pushes keys and asks to
 * end or pause, and the routine's thread, which takes keys or blocks for them. One mutex guards
 * the queue, and a condition variable wakes waiters on each push and on an end request. The end
 * and pause requests are bits of the attention word, not state of this file.
 */
#include "platform/run/run_control.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/run/attention.h"

namespace platform {
namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
std::deque<KeyEvent> g_keys;
std::atomic<bool> g_waiting{false};

}  // namespace

namespace {

void push(KeyEvent key) {
  {
    std::lock_guard lock(g_mutex);
    g_keys.push_back(key);
  }
  g_changed.notify_all();
}

}  // namespace

void push_key(unsigned char byte) { push(byte_key(byte)); }
void push_special_key() { push(special_key()); }

bool take_key(KeyEvent& key) {
  std::lock_guard lock(g_mutex);
  if (g_keys.empty()) return false;
  key = g_keys.front();
  g_keys.pop_front();
  return true;
}

std::optional<KeyEvent> wait_for_key_or_end() {
  std::unique_lock lock(g_mutex);
  g_waiting.store(true);
  // The predicate is checked under the lock before sleeping, so a key pushed or an end requested
  // before the wait began is seen at once.
  g_changed.wait(lock, [] { return !g_keys.empty() || end_requested(); });
  g_waiting.store(false);
  // An end wins over queued keys, which stay in the queue.
  if (end_requested()) return std::nullopt;
  const KeyEvent key = g_keys.front();
  g_keys.pop_front();
  return key;
}

bool waiting_for_key() { return g_waiting.load(); }

void discard_keys() {
  std::lock_guard lock(g_mutex);
  g_keys.clear();
}

void request_end() {
  {
    // Under the lock, so that a wait that has just found no end cannot miss
    // the wake-up.
    std::lock_guard lock(g_mutex);
    raise_attention(AttentionReason::kEnd);
  }
  g_changed.notify_all();
}

bool end_requested() { return attention_for(AttentionReason::kEnd); }

void request_pause() { raise_attention(AttentionReason::kPause); }
bool pause_requested() { return attention_for(AttentionReason::kPause); }
void clear_pause() { clear_attention(AttentionReason::kPause); }

void reset_run_control() {
  {
    std::lock_guard lock(g_mutex);
    g_keys.clear();
    clear_attention(AttentionReason::kEnd);
  }
  clear_pause();
}

}  // namespace platform

// The keys and requests that cross from the window's thread to the routine's:
// the window pushes keys and asks to end or to pause; the routine takes them.
#pragma once

#include <optional>

#include "platform/run/key_event.h"

namespace platform {

// Keys typed, for the routine to take in order: one that gives a byte, and
// one that gives none (an arrow, a function key), which ends a wait for any
// key and types nothing.
void push_key(unsigned char byte);
void push_special_key();

// Closing the window or Alt+F4; the Pause key or Ctrl+Num Lock.
void request_end();
void request_pause();

// True while the routine waits for a key: until one comes it prints nothing
// more, so the window may draw what it has printed at once.
bool waiting_for_key();

// The next key pushed, if any.
bool take_key(KeyEvent& key);
// Blocks until a key comes or an end is requested: the key, or nothing once
// an end is requested. waiting_for_key() holds meanwhile.
std::optional<KeyEvent> wait_for_key_or_end();
void discard_keys();

bool end_requested();

// The routine waits at the end of its step for the next key.
bool pause_requested();
void clear_pause();

void reset_run_control();

}  // namespace platform

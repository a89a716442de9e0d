// Keys and requests that cross from the window's thread to the routine's.
#pragma once

#include <chrono>

namespace platform {

// Keys: one byte each. The window pushes; the line editor and the closing
// prompt take them.
void push_key(unsigned char byte);
bool take_key(unsigned char& byte);
// Waits up to the timeout; false on timeout or when an end is requested.
bool wait_key(unsigned char& byte, std::chrono::milliseconds timeout);
// True while the routine is inside wait_key: until a key comes it prints
// nothing more, so the window may draw what it has printed at once.
bool waiting_for_key();
void discard_keys();

// Closing the window or Alt+F4.
void request_end();
bool end_requested();

// The Pause key: the routine waits at the end of its step for the next key.
void request_pause();
bool pause_requested();
void clear_pause();

void reset_run_control();

}  // namespace platform

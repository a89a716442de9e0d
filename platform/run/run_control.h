// Keys and requests that cross from the window's thread to the routine's.
#pragma once

#include <optional>

namespace platform {

// Keys: one byte each. The window pushes; the line editor and the closing
// prompt take them.
void push_key(unsigned char byte);
bool take_key(unsigned char& byte);
// Blocks until a key comes or an end is requested: the key, or nothing once
// an end is requested.
std::optional<unsigned char> wait_for_key_or_end();
// True while the routine is inside wait_for_key_or_end: until a key comes it
// prints nothing more, so the window may draw what it has printed at once.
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

// The routine's side of the keys and requests that cross from the window's
// thread; the window's side (pushing keys, asking to end or to pause, whether
// the routine waits) is in the window's seam.
#pragma once

#include <optional>

#include "platform/run/key_event.h"

namespace platform {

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

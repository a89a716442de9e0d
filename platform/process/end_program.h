// The end of a run: the closing prompt on row 25 and the wait for a key.
#pragma once

namespace platform {

// Closes every file, shows "Press any key to continue" on a cleared row 25,
// waits for a key pressed from then on (or a request to end) and halts the
// routine's thread with exit code 0. Does not return.
[[noreturn]] void end_program();

}  // namespace platform

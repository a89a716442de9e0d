// The floating-point set-up of the routine: x87 arithmetic with a 64-bit
// significand, rounding to nearest and every exception masked.
#pragma once

namespace platform {

// Sets the calling thread's x87 precision control to a 64-bit significand
// (leaving rounding and masks as they are) and, once per process, installs
// the handler that turns a floating-point exception signal into the fatal
// "Division by zero". The routine calls it before its first step.
void prepare_floating_point();

// The x87 control word as it is now (0 where there is no x87 unit).
unsigned short x87_control_word();

}  // namespace platform

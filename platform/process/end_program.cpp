#include "platform/process/end_program.h"

#include "platform/files/file_output.h"
#include "platform/run/run_control.h"
#include "platform/run/step_control.h"
#include "platform/screen/text_screen.h"

namespace platform {

void end_program() {
  close_all_files();
  set_view_print(kScreenRows, kScreenRows);
  print_string("", true);  // scrolls the one-row area: row 25 becomes blank
  // Keys pressed before now are dropped before the prompt shows, so that a
  // key pressed once it is visible always counts.
  discard_keys();
  print_string("Press any key to continue", false);
  wait_for_key();  // or a request to end, which halts all the same
  halt_program_thread(kExitNormal);
}

}  // namespace platform

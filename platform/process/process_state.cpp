/*
 * Returns each platform module to its start in turn: errors, run control, files, the screen and
 * its watcher, fonts, and the host.
 */
#include "platform/process/process_state.h"

#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/run/run_control.h"
#include "platform/screen/screen_detail.h"

namespace platform {

void reset_process_state() {
  reset_error_state();
  reset_run_control();
  close_all_files();
  watch_screen(nullptr);
  reset_text_screen();
  reset_fonts();
  install_host(nullptr);
}

}  // namespace platform

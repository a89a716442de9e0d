/*
 * Acts between the routine's steps when attention is set: an end request halts with code 0, a
 * pending error opens the Continue? dialog, and a pause waits for a key. Every halt is a thrown
 * ProgramHalt that unwinds the routine's thread back to run_routine.
 */
#include "platform/run/step_control.h"

#include <string>

#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/run/run_control.h"

namespace platform {
namespace {

void halt_if_end_requested() {
  if (end_requested()) halt_program_thread(kExitNormal);
}

void show_pending_error(unsigned step, int number) {
  std::string caption = "Unhandled Error #" + std::to_string(number);
  std::string text =
      "Line: " + std::to_string(step) + " (in main module)\n" + error_message(number) + "\nContinue?";
  bool yes = host().ask_to_continue(caption, text);
  // An end requested while the dialog was open halts with code 0, whatever the answer was.
  halt_if_end_requested();
  if (!yes) halt_program_thread(kExitFailed);
  reset_error_state();
}

}  // namespace

void statement_hook(unsigned step) {
  halt_if_end_requested();
  if (int number = pending_error_number()) show_pending_error(step, number);
  if (pause_requested()) {
    wait_for_key();
    clear_pause();
  }
}

void halt_program_thread(int exit_code) { throw ProgramHalt{exit_code}; }

void fatal_error(int number, const char* caption) {
  host().show_critical_error(caption, error_message(number));
  halt_program_thread(kExitFailed);
}

KeyEvent wait_for_key() {
  const auto key = wait_for_key_or_end();
  if (!key) halt_program_thread(kExitNormal);
  return *key;
}

}  // namespace platform

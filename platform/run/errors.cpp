#include "platform/run/errors.h"

#include <atomic>
#include <string>

#include "platform/run/host.h"
#include "platform/run/run_control.h"

namespace platform {

namespace detail {
std::atomic<int> pending_error{0};
std::atomic<bool> attention{false};
}  // namespace detail

namespace {

auto& g_pending_error = detail::pending_error;


struct Message {
  int number;
  const char* text;
};

constexpr Message kMessages[] = {
    {1, "NEXT without FOR"},
    {2, "Syntax error"},
    {3, "RETURN without GOSUB"},
    {4, "Out of DATA"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {8, "Label not defined"},
    {9, "Subscript out of range"},
    {10, "Duplicate definition"},
    {11, "Division by zero"},
    {12, "Illegal in direct mode"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {16, "String formula too complex"},
    {17, "Cannot continue"},
    {18, "Function not defined"},
    {19, "No RESUME"},
    {20, "RESUME without error"},
    {24, "Device timeout"},
    {25, "Device fault"},
    {26, "FOR without NEXT"},
    {27, "Out of paper"},
    {28, "Out of stack space"},
    {29, "WHILE without WEND"},
    {30, "WEND without WHILE"},
    {33, "Duplicate label"},
    {35, "Subprogram not defined"},
    {37, "Argument-count mismatch"},
    {38, "Array not defined"},
    {40, "Variable required"},
    {50, "FIELD overflow"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {56, "FIELD statement active"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {69, "Communication-buffer overflow"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {72, "Disk-media error"},
    {73, "Feature unavailable"},
    {74, "Rename across disks"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {258, "Invalid handle"},
};

}  // namespace

const char* error_message(int number) {
  for (const Message& m : kMessages)
    if (m.number == number) return m.text;
  return "Unprintable error";
}

void raise_error(int number) {
  int none = 0;
  g_pending_error.compare_exchange_strong(none, number);
  raise_attention();
}

void raise_attention() { detail::attention.store(true); }

void refresh_attention() {
  // Cleared first, then raised again if any source is still set: a source
  // raised meanwhile raises the flag after this store, so it is never lost.
  detail::attention.store(false);
  if (error_pending() || end_requested() || pause_requested()) raise_attention();
}

static void wait_out_pause() {
  unsigned char key;
  while (!wait_key(key, std::chrono::milliseconds(100)))
    if (end_requested()) halt_program_thread(kExitNormal);
  clear_pause();
}

void statement_hook(unsigned step) {
  if (end_requested()) halt_program_thread(kExitNormal);
  if (int number = g_pending_error.load()) {
    std::string caption = "Unhandled Error #" + std::to_string(number);
    std::string text = "Line: " + std::to_string(step) + " (in main module)\n" + error_message(number) +
                       "\nContinue?";
    bool yes = host().ask_to_continue(caption, text);
    if (end_requested()) halt_program_thread(kExitNormal);
    if (!yes) halt_program_thread(kExitFailed);
    g_pending_error.store(0);
    refresh_attention();
  }
  if (pause_requested()) wait_out_pause();
}

void halt_program_thread(int exit_code) { throw ProgramHalt{exit_code}; }

void fatal_error(int number, const char* caption) {
  host().show_critical_error(caption, error_message(number));
  halt_program_thread(kExitFailed);
}

void reset_error_state() {
  g_pending_error.store(0);
  refresh_attention();
}

}  // namespace platform

/*
 * Maps error numbers to their messages and keeps the one pending error of a step. raise_error and
 * reset_error_state set and clear it together with the kError bit of the attention word that
 * end_of_step tests. The first error of a step wins because only a zero is ever overwritten.
 * statement_hook reads the number after the step and, after a Yes in the dialog, clears both.
 */
#include "platform/run/errors.h"

namespace platform {
namespace {

struct Message {
  int number;
  const char* text;
};

// Not every number up to 76 has an entry; the gaps, such as 15 or 21, fall through to the fallback
// text of error_message.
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

// A linear scan of the table; zero or any number without an entry gives "Unprintable error".
const char* error_message(int number) {
  for (const Message& m : kMessages)
    if (m.number == number) return m.text;
  return "Unprintable error";
}

void raise_error(int number) {
  // The exchange succeeds only while the pending number is 0, so a second error in the same step
  // leaves the first in place; the attention bit is raised either way.
  int none = 0;
  detail::pending_error.compare_exchange_strong(none, number);
  raise_attention(AttentionReason::kError);
}

void reset_error_state() {
  detail::pending_error.store(0);
  clear_attention(AttentionReason::kError);
}

}  // namespace platform

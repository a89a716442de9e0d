// Text file output by file number: each write is one system write, made at
// once, so that whatever was written stays in the file however the run ends.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace platform {

// Creates or empties the file and opens it for writing as `file_number`;
// others may read and write it meanwhile. A regular file is locked against
// other copies of the program first, until it is closed: one locked by
// another run is error 70 and stays as it was. Never waits: a FIFO without a
// reader is error 68. Errors 53, 68, 70, 76.
void open_file_for_output(std::string_view name, int file_number);

// A write past the file size limit, or into a pipe or FIFO whose reader has
// gone, by default ends the process with a signal: no dialog, and the window
// gone with it. Ignored, the same write returns EFBIG or EPIPE and fails as a
// full disk does, with error 75 and the dialog, and what went out before
// stays. The signals are the process's, not a file's: they are ignored once,
// by the first open at the latest, so that every user of the file output
// meets the same failures; the program does so at its start, before the GL
// driver writes its shader cache. The display's socket is written too; a
// lost X server then gives Xlib EPIPE, which it reports as a lost display.
void ignore_signals_of_stopped_writes();

// One system write of the text's bytes (none for an empty text), then CR LF
// when line_end is set. Errors 52, 70, 75; a write that the system stops
// part way (past the file size limit, a reader gone) is 75 too, and keeps
// what went out before.
void print_to_file(int file_number, std::string_view text, bool line_end);

// n blanks inside a write to a file; none when n is below 0.
std::string spc_spaces(int n);

void close_all_files();

// For the end of a process whose routine did not halt: closes every file
// unless a write, stuck in the system, still holds the table after `wait`;
// the system closes them with the process then.
void close_all_files_unless_stuck(std::chrono::milliseconds wait);

}  // namespace platform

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

// One system write of the text's bytes (none for an empty text), then CR LF
// when line_end is set. Errors 52, 70, 75; a write that the system stops
// part way (past the file size limit, a reader gone) is 75 too, and keeps
// what went out before, since the process ignores SIGPIPE and SIGXFSZ from
// the first open on.
void print_to_file(int file_number, std::string_view text, bool line_end);

// n blanks inside a write to a file; none when n is below 0.
std::string spc_spaces(int n);

void close_all_files();

// For the end of a process whose routine did not halt: closes every file
// unless a write, stuck in the system, still holds the table after `wait`;
// the system closes them with the process then.
void close_all_files_unless_stuck(std::chrono::milliseconds wait);

}  // namespace platform

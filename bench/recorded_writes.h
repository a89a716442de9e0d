// The system writes of a stretch of the program, as they were made: every
// write(2) of the code linked into the bench passes through here (the bench
// is linked with --wrap=write), and while a recording runs each one is kept.
#pragma once

#include <string>
#include <vector>

// Each write's bytes, one entry a write, in order.
using RecordedWrites = std::vector<std::string>;

// Runs `work` and returns the writes it made.
RecordedWrites record_writes(void (*work)());

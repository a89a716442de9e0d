/*
 * Each write's bytes are copied as requested, before the real write is made, and its result is
 * returned unchanged.
 */
#include "recorded_writes.h"

#include <unistd.h>

#include <cstddef>

namespace {

RecordedWrites* g_recording = nullptr;

}  // namespace

extern "C" ssize_t __real_write(int fd, const void* bytes, std::size_t count);

extern "C" ssize_t __wrap_write(int fd, const void* bytes, std::size_t count) {
  if (g_recording) g_recording->emplace_back(static_cast<const char*>(bytes), count);
  return __real_write(fd, bytes, count);
}

RecordedWrites record_writes(void (*work)()) {
  RecordedWrites writes;
  // Recording lasts only while work runs.
  g_recording = &writes;
  work();
  g_recording = nullptr;
  return writes;
}

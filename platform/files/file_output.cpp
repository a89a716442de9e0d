#include "platform/files/file_output.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/run/errors.h"

namespace platform {
namespace {

constexpr int kLargestFileNumber = 255;
constexpr int kClosed = -1;

// The descriptor of each file number, kClosed for one not open; a table,
// since the file numbers are few and every piece of the list looks its
// number up. The lock lets the end of the process close the files while
// another thread might still hold the table.
std::mutex g_mutex;
std::array<int, kLargestFileNumber + 1> g_files = [] {
  std::array<int, kLargestFileNumber + 1> closed;
  closed.fill(kClosed);
  return closed;
}();

bool is_file_number(int file_number) { return file_number >= 1 && file_number <= kLargestFileNumber; }

int open_error(int error) {
  switch (error) {
    case EACCES:
    case EROFS:
    case EPERM:
    case ETXTBSY:
      return kPermissionDenied;
    case ENOENT:  // with O_CREAT only a missing folder on the way gives these
    case ENOTDIR:
      return kPathNotFound;
    case ENODEV:
    case ENXIO:
      return kDeviceUnavailable;
    default:
      return kFileNotFound;
  }
}

// Opens for writing without emptying and without waiting: a FIFO without a
// reader fails at once instead of holding the run in open(). Writes wait as
// usual afterwards. -1 with errno set on failure.
int open_for_writing(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// A list in a regular file belongs to one run: the file is locked before it
// is emptied, and the lock lasts as long as the file is open, so that a
// second copy of the program neither empties nor mixes into a list being
// written. Devices and FIFOs hold no list and are left as they are. 0, or
// the error number.
int claim_and_empty(int fd) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return kFileNotFound;
  if (!S_ISREG(status.st_mode)) return 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return kPermissionDenied;  // in use by another run
    // A file system without locks still takes the list, unguarded.
    if (errno != ENOLCK && errno != EINVAL && errno != EOPNOTSUPP) return open_error(errno);
  }
  if (::ftruncate(fd, 0) != 0) return open_error(errno);
  return 0;
}

int write_error(int error) { return error == EACCES || error == EPERM ? kPermissionDenied : kPathFileAccessError; }

bool write_all(int fd, std::string_view bytes, int& error) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (n == 0) {
      error = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void ignore_signals_of_stopped_writes() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
  });
}

void open_file_for_output(std::string_view name, int file_number) {
  if (error_pending()) return;
  if (!is_file_number(file_number)) {
    raise_error(kBadFileNameOrNumber);
    return;
  }
  std::lock_guard lock(g_mutex);
  if (g_files[file_number] != kClosed) {
    raise_error(kFileAlreadyOpen);
    return;
  }
  if (name.empty()) {
    raise_error(kFileNotFound);
    return;
  }
  ignore_signals_of_stopped_writes();
  const int fd = open_for_writing(std::string(name));
  if (fd < 0) {
    raise_error(open_error(errno));
    return;
  }
  if (int error = claim_and_empty(fd)) {
    ::close(fd);  // and with it the lock, if it was had
    raise_error(error);
    return;
  }
  g_files[file_number] = fd;
}

void print_to_file(int file_number, std::string_view text, bool line_end) {
  if (error_pending()) return;
  std::lock_guard lock(g_mutex);
  const int fd = is_file_number(file_number) ? g_files[file_number] : kClosed;
  if (fd == kClosed) {
    raise_error(kBadFileNameOrNumber);
    return;
  }
  // The line end goes out in the same write; a piece without one, as most
  // are, is written from where it lies.
  int error = 0;
  const bool written = line_end ? write_all(fd, std::string(text).append("\r\n"), error) : write_all(fd, text, error);
  if (!written) raise_error(write_error(error));
}

std::string spc_spaces(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

namespace {

void close_each_file() {
  for (int& fd : g_files) {
    if (fd != kClosed) ::close(fd);
    fd = kClosed;
  }
}

}  // namespace

void close_all_files() {
  std::lock_guard lock(g_mutex);
  close_each_file();
}

void close_all_files_unless_stuck(std::chrono::milliseconds wait) {
  // Polled rather than a timed mutex, whose lock ThreadSanitizer cannot see.
  const auto give_up = std::chrono::steady_clock::now() + wait;
  std::unique_lock lock(g_mutex, std::defer_lock);
  while (!lock.try_lock()) {
    if (std::chrono::steady_clock::now() >= give_up) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close_each_file();
}

}  // namespace platform

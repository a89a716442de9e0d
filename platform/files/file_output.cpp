#include "platform/files/file_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "platform/run/errors.h"

namespace platform {
namespace {

// File number -> descriptor. The lock lets the end of the process close the
// files while another thread might still hold the table.
std::mutex g_mutex;
std::map<int, int> g_files;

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

void open_file_for_output(std::string_view name, int file_number) {
  if (error_pending()) return;
  if (file_number < 1 || file_number > 255) {
    raise_error(kBadFileNameOrNumber);
    return;
  }
  std::lock_guard lock(g_mutex);
  if (g_files.count(file_number)) {
    raise_error(kFileAlreadyOpen);
    return;
  }
  if (name.empty()) {
    raise_error(kFileNotFound);
    return;
  }
  std::string path(name);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    raise_error(open_error(errno));
    return;
  }
  g_files[file_number] = fd;
}

void print_to_file(int file_number, std::string_view text, bool line_end) {
  if (error_pending()) return;
  std::lock_guard lock(g_mutex);
  auto file = g_files.find(file_number);
  if (file == g_files.end()) {
    raise_error(kBadFileNameOrNumber);
    return;
  }
  // The line end goes out in the same write; a piece without one, as most
  // are, is written from where it lies.
  std::string with_line_end;
  if (line_end) with_line_end.append(text).append("\r\n");
  int error = 0;
  if (!write_all(file->second, line_end ? std::string_view(with_line_end) : text, error))
    raise_error(write_error(error));
}

std::string spc_spaces(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

void close_all_files() {
  std::lock_guard lock(g_mutex);
  for (auto& [number, fd] : g_files) ::close(fd);
  g_files.clear();
}

}  // namespace platform

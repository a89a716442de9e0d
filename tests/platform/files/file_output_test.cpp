/*
 * Checks numbered output files. open_file_for_output creates or empties a file under a number,
 * print_to_file writes each piece straight through (ending it with CR LF when asked), and
 * close_all_files releases every file. Each failure becomes a pending error with its own number,
 * and every operation does nothing while an error is pending, so tests clear the error, as a Yes
 * answer would, before the next step. Ordinary files keep an exclusive flock until they are
 * closed, while devices are not locked. Cases that need their own resource limits, or that would
 * otherwise die from a signal, run in a forked child.
 */
#include "platform/files/file_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "platform/run/errors.h"
#include "support/scripted_host.h"
#include "support/text_file.h"

namespace {

using testing_support::read_file;

class FileOutput : public ::testing::Test {
 protected:
  // Resetting on both sides keeps open files and pending errors from passing from one test to the
  // next.
  void SetUp() override { testing_support::reset_platform_state(nullptr); }
  void TearDown() override { testing_support::reset_platform_state(nullptr); }
  testing_support::ScratchFolder folder;
};

TEST_F(FileOutput, CreatesOrEmptiesAndWritesEachPieceWithCrLf) {
  {
    std::FILE* old = std::fopen("Ammo.txt", "w");
    std::fputs("old content", old);
    std::fclose(old);
  }
  platform::open_file_for_output("Ammo.txt", 1);
  EXPECT_EQ(read_file("Ammo.txt"), "");
  platform::print_to_file(1, "a", false);
  platform::print_to_file(1, "", false);
  EXPECT_EQ(read_file("Ammo.txt"), "a");  // each write is in the file at once
  platform::print_to_file(1, std::string("b").append(platform::spc_spaces(3)), true);
  platform::print_to_file(1, "", true);
  platform::close_all_files();
  // The pieces add up to "a", then "b" with three spaces and CR LF, then an empty piece with its
  // own CR LF.
  EXPECT_EQ(read_file("Ammo.txt"), "ab   \r\n\r\n");
  EXPECT_FALSE(platform::error_pending());
}

// A negative count gives no spaces rather than an error.
TEST_F(FileOutput, SpacesAreNoneBelowZero) {
  EXPECT_EQ(platform::spc_spaces(-2), "");
  EXPECT_EQ(platform::spc_spaces(0), "");
  EXPECT_EQ(platform::spc_spaces(2), "  ");
}

// A missing folder in the path is reported differently from a folder standing at the file's name
// in the next test.
TEST_F(FileOutput, AMissingFolderIsPathNotFound) {
  platform::open_file_for_output("no-such-folder/Ammo.txt", 1);
  EXPECT_EQ(platform::pending_error_number(), platform::kPathNotFound);
}

TEST_F(FileOutput, AFolderInTheWayIsFileNotFound) {
  std::filesystem::create_directory("Ammo.txt");
  platform::open_file_for_output("Ammo.txt", 1);
  EXPECT_EQ(platform::pending_error_number(), platform::kFileNotFound);
}

// After the failed open, number 1 was never taken, so a write to it is refused.
TEST_F(FileOutput, AWriteAfterAFailedOpenIsBadFileNumber) {
  platform::open_file_for_output("no-such-folder/Ammo.txt", 1);
  platform::reset_error_state();  // Yes in the dialog
  platform::print_to_file(1, "line", true);
  EXPECT_EQ(platform::pending_error_number(), platform::kBadFileNameOrNumber);
}

// /dev/full opens without error, so the failure shows only at the write.
TEST_F(FileOutput, AFullDeviceIsPathFileAccessError) {
  platform::open_file_for_output("/dev/full", 1);
  ASSERT_FALSE(platform::error_pending());
  platform::print_to_file(1, "x", true);
  EXPECT_EQ(platform::pending_error_number(), platform::kPathFileAccessError);
}

// Nothing is created, and the earlier error is kept rather than replaced.
TEST_F(FileOutput, OperationsWaitOutAPendingError) {
  platform::raise_error(platform::kOverflow);
  platform::open_file_for_output("Ammo.txt", 1);
  EXPECT_FALSE(std::filesystem::exists("Ammo.txt"));
  EXPECT_EQ(platform::pending_error_number(), platform::kOverflow);
}

// The second open is refused before it touches b.txt.
TEST_F(FileOutput, ANumberAlreadyOpenIsRefused) {
  platform::open_file_for_output("a.txt", 1);
  platform::open_file_for_output("b.txt", 1);
  EXPECT_EQ(platform::pending_error_number(), platform::kFileAlreadyOpen);
  EXPECT_FALSE(std::filesystem::exists("b.txt"));
}

// Runs `writes` in a child process, whose limits and signal dispositions are
// its own, and says how the child ended: "error N" for the error its writes
// left pending (0 for none), or the signal that ended it.
std::string outcome_in_child(const std::function<void()>& writes) {
  // The child ends with _exit, carrying its pending error number as the exit status for
  // WEXITSTATUS to read.
  const pid_t child = fork();
  if (child == 0) {
    writes();
    _exit(platform::pending_error_number());
  }
  int status = 0;
  // A failed fork or wait reports "no child", which matches no expected outcome.
  if (child < 0 || waitpid(child, &status, 0) != child) return "no child";
  if (WIFSIGNALED(status)) return std::string("ended by signal: ") + strsignal(WTERMSIG(status));
  return "error " + std::to_string(WEXITSTATUS(status));
}

// The child's file size is limited to 10 bytes. "error 75" means the child returned normally with
// the access error that the test's name refers to, instead of being ended by a signal. The first
// 10 bytes stay in the file.
TEST_F(FileOutput, AWritePastTheFileSizeLimitIsPathFileAccessErrorAndKeepsWhatFitted) {
  const std::string outcome = outcome_in_child([] {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 10;
    // 255 stands apart from any error outcome, so the check fails visibly if the limit cannot be
    // set.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(255);  // "error 255": no limit to write past
    platform::open_file_for_output("Ammo.txt", 1);
    platform::print_to_file(1, "0123456789abcdef", true);
  });
  EXPECT_EQ(outcome, "error 75");
  EXPECT_EQ(read_file("Ammo.txt"), "0123456789");
}

// The non-blocking reader lets the open succeed. Closing it before the write leaves the pipe
// without a reader. The child keeps any signal from ending the test process itself.
TEST_F(FileOutput, AWriteAfterTheReaderHasGoneIsPathFileAccessError) {
  ASSERT_EQ(mkfifo("Ammo.txt", 0666), 0);
  const std::string outcome = outcome_in_child([] {
    const int reader = open("Ammo.txt", O_RDONLY | O_NONBLOCK);
    platform::open_file_for_output("Ammo.txt", 1);
    close(reader);
    platform::print_to_file(1, "line", true);
  });
  EXPECT_EQ(outcome, "error 75");
}

// Binary mode keeps the content byte for byte.
void write_file(const char* name, const std::string& content) { std::ofstream(name, std::ios::binary) << content; }

// Another copy of the program, as far as the file is concerned: its own open
// file with the lock taken.
class OtherCopy {
 public:
  // LOCK_NB makes flock fail at once when another holder has the lock, instead of waiting for it.
  // A failed open leaves locked_ false.
  explicit OtherCopy(const char* name) : fd_(open(name, O_WRONLY | O_CLOEXEC)) {
    locked_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  // Closing the descriptor releases its flock.
  ~OtherCopy() {
    if (fd_ >= 0) close(fd_);
  }
  bool locked() const { return locked_; }

 private:
  int fd_;
  bool locked_ = false;
};

// The refused open leaves the other run's content untouched, and the write that follows cannot
// reach the file either.
TEST_F(FileOutput, AFileInUseByAnotherRunIsPermissionDeniedAndLeftAsItWas) {
  write_file("Ammo.txt", "the other run's list");
  {
    OtherCopy other("Ammo.txt");
    ASSERT_TRUE(other.locked());
    platform::open_file_for_output("Ammo.txt", 1);
    EXPECT_EQ(platform::pending_error_number(), platform::kPermissionDenied);
    EXPECT_EQ(read_file("Ammo.txt"), "the other run's list");
    platform::reset_error_state();  // Yes: the run goes on without the file
    platform::print_to_file(1, "line", true);
    EXPECT_EQ(platform::pending_error_number(), platform::kBadFileNameOrNumber);
    EXPECT_EQ(read_file("Ammo.txt"), "the other run's list");
    platform::reset_error_state();
  }
  // Once the other run has let go, the file is this run's.
  platform::open_file_for_output("Ammo.txt", 1);
  EXPECT_FALSE(platform::error_pending());
  EXPECT_EQ(read_file("Ammo.txt"), "");
}

// Another flock fails while the file is open and succeeds once it is closed.
TEST_F(FileOutput, TheFileStaysLockedUntilItIsClosed) {
  platform::open_file_for_output("Ammo.txt", 1);
  platform::print_to_file(1, "a", true);
  EXPECT_FALSE(OtherCopy("Ammo.txt").locked());
  platform::close_all_files();
  EXPECT_TRUE(OtherCopy("Ammo.txt").locked());
  EXPECT_EQ(read_file("Ammo.txt"), "a\r\n");
}

// An ordinary open of a FIFO for writing waits for a reader. This test expects an immediate
// device-unavailable error instead.
TEST_F(FileOutput, AFifoWithoutAReaderIsDeviceUnavailableAtOnce) {
  ASSERT_EQ(mkfifo("Ammo.txt", 0666), 0);
  std::future<int> opened = std::async(std::launch::async, [] {
    platform::open_file_for_output("Ammo.txt", 1);
    return platform::pending_error_number();
  });
  const bool answered = opened.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // Opening a reader releases an open that is stuck, so the future can finish and the test does
  // not hang on it.
  if (!answered) close(open("Ammo.txt", O_RDONLY | O_NONBLOCK));  // lets a blocked open go
  ASSERT_TRUE(answered) << "the open waited for a reader";
  EXPECT_EQ(opened.get(), platform::kDeviceUnavailable);
}

TEST_F(FileOutput, AFifoWithAReaderGetsTheWrites) {
  ASSERT_EQ(mkfifo("Ammo.txt", 0666), 0);
  // The reader is opened first so that the write end finds it.
  const int reader = open("Ammo.txt", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  platform::open_file_for_output("Ammo.txt", 1);
  platform::print_to_file(1, "line", true);
  EXPECT_FALSE(platform::error_pending());
  char got[16] = {};
  // The 6 bytes are "line" and CR LF.
  EXPECT_EQ(read(reader, got, sizeof got), 6);
  EXPECT_STREQ(got, "line\r\n");
  close(reader);
}

// Two numbers on the same device both open, because devices take no lock.
TEST_F(FileOutput, DevicesAreNotLocked) {
  platform::open_file_for_output("/dev/null", 1);
  platform::open_file_for_output("/dev/null", 2);
  platform::print_to_file(2, "x", true);
  EXPECT_FALSE(platform::error_pending());
}

// A write that never comes back (a FIFO whose reader stopped reading) holds
// the table; the end of the process must not wait for it.
TEST_F(FileOutput, ClosingAtTheEndDoesNotWaitForAStuckWrite) {
  ASSERT_EQ(mkfifo("Ammo.txt", 0666), 0);
  const int reader = open("Ammo.txt", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  platform::open_file_for_output("Ammo.txt", 1);
  std::atomic<bool> written{false};
  // A 1 MiB write is more than the pipe holds, so the thread blocks inside write until the pipe is
  // drained.
  std::thread writer([&] {
    platform::print_to_file(1, std::string(1 << 20, 'x'), false);  // more than the pipe holds
    written = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the writer is in write() now

  std::future<void> closed = std::async(std::launch::async, [] {
    platform::close_all_files_unless_stuck(std::chrono::milliseconds(100));
  });
  const bool returned = closed.wait_for(std::chrono::seconds(5)) == std::future_status::ready;

  // Draining lets the blocked write finish so the writer can be joined. Joining it while it is
  // still blocked would hang the test.
  std::vector<char> drain(65536);
  while (!written) {
    if (read(reader, drain.data(), drain.size()) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  writer.join();
  // The close call has to finish before the reader is closed.
  closed.wait();
  close(reader);
  EXPECT_TRUE(returned) << "the end waited for the write";
  EXPECT_FALSE(platform::error_pending());
}

}  // namespace

#include "platform/files/file_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/run/errors.h"
#include "support/scripted_host.h"

namespace {

using testing_support::read_file;

class FileOutput : public ::testing::Test {
 protected:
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
  EXPECT_EQ(read_file("Ammo.txt"), "ab   \r\n\r\n");
  EXPECT_FALSE(platform::error_pending());
}

TEST_F(FileOutput, SpacesAreNoneBelowZero) {
  EXPECT_EQ(platform::spc_spaces(-2), "");
  EXPECT_EQ(platform::spc_spaces(0), "");
  EXPECT_EQ(platform::spc_spaces(2), "  ");
}

TEST_F(FileOutput, AMissingFolderIsPathNotFound) {
  platform::open_file_for_output("no-such-folder/Ammo.txt", 1);
  EXPECT_EQ(platform::pending_error_number(), platform::kPathNotFound);
}

TEST_F(FileOutput, AFolderInTheWayIsFileNotFound) {
  std::filesystem::create_directory("Ammo.txt");
  platform::open_file_for_output("Ammo.txt", 1);
  EXPECT_EQ(platform::pending_error_number(), platform::kFileNotFound);
}

TEST_F(FileOutput, AWriteAfterAFailedOpenIsBadFileNumber) {
  platform::open_file_for_output("no-such-folder/Ammo.txt", 1);
  platform::reset_error_state();  // Yes in the dialog
  platform::print_to_file(1, "line", true);
  EXPECT_EQ(platform::pending_error_number(), platform::kBadFileNameOrNumber);
}

TEST_F(FileOutput, AFullDeviceIsPathFileAccessError) {
  platform::open_file_for_output("/dev/full", 1);
  ASSERT_FALSE(platform::error_pending());
  platform::print_to_file(1, "x", true);
  EXPECT_EQ(platform::pending_error_number(), platform::kPathFileAccessError);
}

TEST_F(FileOutput, OperationsWaitOutAPendingError) {
  platform::raise_error(platform::kOverflow);
  platform::open_file_for_output("Ammo.txt", 1);
  EXPECT_FALSE(std::filesystem::exists("Ammo.txt"));
  EXPECT_EQ(platform::pending_error_number(), platform::kOverflow);
}

TEST_F(FileOutput, ANumberAlreadyOpenIsRefused) {
  platform::open_file_for_output("a.txt", 1);
  platform::open_file_for_output("b.txt", 1);
  EXPECT_EQ(platform::pending_error_number(), platform::kFileAlreadyOpen);
  EXPECT_FALSE(std::filesystem::exists("b.txt"));
}

}  // namespace

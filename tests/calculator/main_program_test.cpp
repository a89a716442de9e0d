/*
 * Runs the whole routine headless through run_routine_headless, with scripted keys, dialog
 * answers, folder preparation and a condition to end on. It then checks the screens, Ammo.txt, the
 * error dialogs, the exit code and the comparative value the run leaves. The cases cover the help
 * screen, how the answer is rescaled, ending the run at the question, a missing font or folder,
 * and an Ammo.txt that cannot be written.
 */
#include "calculator/main_program.h"

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/program_values.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"
#include "support/text_file.h"

namespace {

using testing_support::Dialog;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::run_routine_headless;
using testing_support::trimmed_row_text;

void write_file(const std::filesystem::path& path, const std::string& content) {
  // Binary mode writes the content byte for byte.
  std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> help_text_rows() {
  // A missing golden file gives no rows, and the size check then fails.
  const auto text = testing_support::read_file(std::filesystem::path(BORVANE_SOURCE_DIR) / "tests/golden/help_text.txt");
  std::vector<std::string> rows;
  std::istringstream lines(text.value_or(""));
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  return rows;
}

std::string dialog_text(int step, const char* message) {
  // The dialog text the tests expect: the step number with "(in main module)", the message, then
  // "Continue?".
  return "Line: " + std::to_string(step) + " (in main module)\n" + message + "\nContinue?";
}

TEST(MainProgram, ShowsTheHelpTextAndTheAnswerOnRows1To20) {
  RunOptions options;
  options.keys = "7\r";
  options.record_screens = true;
  RunResult run = run_routine_headless(options);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.dialogs.empty());

  // The screen as the question left it, before the catalogue's running count.
  const platform::ScreenSnapshot* answered = nullptr;
  for (const auto& screen : run.screens)
    if (screen.cursor_row == 21 && screen.cursor_column == 1) {
      answered = &screen;
      break;
    }
  ASSERT_NE(answered, nullptr);
  // The help text as the tests keep it, one row a line, the desktop tests'
  // too: rows 1 to 18, the question's row below them.
  const std::vector<std::string> help_text = help_text_rows();
  // The help text fills exactly rows 1 to 18, so row 19 holds the question and the typed answer.
  ASSERT_EQ(help_text.size(), 18u);
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(trimmed_row_text(*answered, row), help_text[row - 1]) << row;
  EXPECT_EQ(trimmed_row_text(*answered, 19), " Comparative Value 7");
  EXPECT_EQ(trimmed_row_text(*answered, 20), "");

  EXPECT_EQ(answered->palette[1], 0xFFFFFFFFu);
  for (const platform::Cell& cell : answered->cells) {
    // Every cell uses foreground 0 on background 1; an assertion stops the check at the first cell
    // that differs.
    ASSERT_EQ(cell.foreground, 0);
    ASSERT_EQ(cell.background, 1);
  }
  // A loaded font gives a handle of 32 or more and cells 22 high; the built-in font, in a later
  // test, gives 8 by 16.
  EXPECT_GE(answered->font_handle, 32);
  EXPECT_EQ(answered->cell_height, 22);
  EXPECT_GT(answered->cell_width, 0);
  EXPECT_EQ(trimmed_row_text(run.screen, 25), "Press any key to continue");
  EXPECT_TRUE(run.ammo_txt.has_value());
}

struct RescaleCase {
  const char* keys;
  uint32_t bits;
};

class Rescaling : public ::testing::TestWithParam<RescaleCase> {};

TEST_P(Rescaling, DividesTheAnswerInDoublePrecision) {
  RunOptions options;
  // Enter follows the typed answer, so an empty answer is just Enter.
  options.keys = std::string(GetParam().keys) + "\r";
  RunResult run = run_routine_headless(options);
  EXPECT_EQ(run.exit_code, 0);
  // Comparing bits demands the exact single, not one close to it.
  EXPECT_EQ(std::bit_cast<uint32_t>(RunSequence.ComparativeValue), GetParam().bits);
}

// "", "0", "-0", "-", ".", "-." and "0.000" leave the same bits as "10.5", so an empty or zero
// answer takes the default. "-10.5" differs from "10.5" only in the sign bit.
INSTANTIATE_TEST_SUITE_P(Answers, Rescaling,
                         ::testing::Values(RescaleCase{"", 0x3F16C20C}, RescaleCase{"0", 0x3F16C20C},
                                           RescaleCase{"-0", 0x3F16C20C}, RescaleCase{"-", 0x3F16C20C},
                                           RescaleCase{".", 0x3F16C20C}, RescaleCase{"-.", 0x3F16C20C},
                                           RescaleCase{"0.000", 0x3F16C20C}, RescaleCase{"10.5", 0x3F16C20C},
                                           RescaleCase{"1", 0x3D65B9FA}, RescaleCase{"100", 0x40B3794B},
                                           RescaleCase{"7", 0x3EC902BB}, RescaleCase{"-10.5", 0xBF16C20C}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MainProgram, AnEndAtTheQuestionLeavesAnEmptyAmmoTxt) {
  RunOptions options;
  options.prepare = [](const std::filesystem::path& folder) { write_file(folder / "Ammo.txt", "old"); };
  // The run ends as soon as row 19 shows the question with nothing typed yet.
  options.end_when = [](const platform::ScreenSnapshot& screen) {
    return trimmed_row_text(screen, 19) == " Comparative Value";
  };
  RunResult run = run_routine_headless(options);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.dialogs.empty());
  // Ammo.txt is already empty at that point, so the file was opened and emptied before the
  // question; row 25 shows no closing prompt.
  EXPECT_EQ(run.ammo_txt, "");
  EXPECT_EQ(trimmed_row_text(run.screen, 25), "");
}

TEST(MainProgram, AMissingFontStopsBeforeTheScreenIsClearedAndNoKeepsAmmoTxt) {
  RunOptions options;
  options.font_in_folder = false;
  options.answers = {false};
  options.prepare = [](const std::filesystem::path& folder) { write_file(folder / "Ammo.txt", "previous run"); };
  RunResult run = run_routine_headless(options);
  // No at the font error ends the run with exit code 1, error 258 at step 5.
  EXPECT_EQ(run.exit_code, 1);
  ASSERT_EQ(run.dialogs.size(), 1u);
  EXPECT_EQ(run.dialogs[0].caption, "Unhandled Error #258");
  EXPECT_EQ(run.dialogs[0].text, dialog_text(5, "Invalid handle"));
  // The dialog appears over the start-up screen, with background 0 and row 1 blank, and Ammo.txt
  // keeps its old content, so the file is opened after the font step.
  EXPECT_EQ(run.dialogs[0].screen.cells[0].background, 0);  // still the start-up screen
  EXPECT_EQ(trimmed_row_text(run.dialogs[0].screen, 1), "");
  EXPECT_EQ(run.ammo_txt, "previous run");
}

TEST(MainProgram, WithYesAfterAMissingFontTheRunGoesOnInTheStartUpFont) {
  RunOptions options;
  options.font_in_folder = false;
  // Yes at the same error lets the run finish in the built-in 8 by 16 font, on the cleared screen
  // with background 1.
  options.answers = {true};
  options.keys = "\r";
  RunResult run = run_routine_headless(options);
  EXPECT_EQ(run.exit_code, 0);
  ASSERT_EQ(run.dialogs.size(), 1u);
  EXPECT_EQ(run.screen.font_handle, platform::kBuiltInFontHandle);
  EXPECT_EQ(run.screen.cell_width, 8);
  EXPECT_EQ(run.screen.cell_height, 16);
  EXPECT_EQ(run.screen.cells[0].background, 1);
  EXPECT_EQ(trimmed_row_text(run.screen, 25), "Press any key to continue");
}

TEST(MainProgram, FindsTheFontInTheSystemFontFolder) {
  RunOptions options;
  options.font_in_folder = false;
  options.keys = "\r";
  options.prepare = [](const std::filesystem::path& folder) {
    // The system font path is made under the scratch folder, and the run finds the font there with
    // no dialog.
    std::filesystem::create_directories(folder / "C:/Windows/Fonts");
    std::filesystem::copy_file(BORVANE_TEST_FONT, folder / "C:/Windows/Fonts/DroidSansMono.ttf");
  };
  RunResult run = run_routine_headless(options);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.dialogs.empty());
  EXPECT_EQ(run.screen.font_handle, 32);
  EXPECT_EQ(run.screen.cell_height, 22);
}

TEST(MainProgram, AMissingFolderIsError76AtStep6) {
  RunOptions options;
  // The first Yes answers the missing-font dialog, and No then ends the run at the file error.
  options.answers = {true, false};
  // The program's folder itself is gone: neither the font nor the file is there.
  options.prepare = [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); };
  RunResult run = run_routine_headless(options);
  EXPECT_EQ(run.exit_code, 1);
  ASSERT_EQ(run.dialogs.size(), 2u);
  EXPECT_EQ(run.dialogs[1].caption, "Unhandled Error #76");
  EXPECT_EQ(run.dialogs[1].text, dialog_text(6, "Path not found"));
}

// A read-only mode bit does not stop root from writing, so when the tests run
// as root the run goes on in a child process under an unprivileged user. The
// child can reach nothing of ours once it has dropped its rights (the build
// folder may sit in a home folder only root may enter): its folder, with the
// font and the file, is made before and handed to it.
TEST(MainProgram, AReadOnlyAmmoTxtIsError70AtStep6) {
  // Only used when running as root, as the user and group for the child process.
  constexpr uid_t kNobody = 65534;
  testing_support::ScratchFolder folder;
  testing_support::copy_test_font(folder.path());
  write_file(folder.path() / "Ammo.txt", "kept");
  // Mode 0444 makes Ammo.txt read-only for every user.
  ASSERT_EQ(chmod((folder.path() / "Ammo.txt").c_str(), 0444), 0);
  const bool as_root = geteuid() == 0;
  if (as_root) {
    // The folder, font and file are handed to the unprivileged user so the child can still reach
    // them after giving up its rights.
    for (const char* name : {".", "DroidSansMono.ttf", "Ammo.txt"})
      ASSERT_EQ(chown((folder.path() / name).c_str(), kNobody, kNobody), 0) << name;
  }

  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_ends[0]);
    // Groups and gid are dropped before uid, because once the uid is changed the process can no
    // longer change its gid; any failure exits with 3.
    if (as_root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    RunOptions options;
    options.in_current_folder = true;
    RunResult run = run_routine_headless(options);
    std::string report = run.dialogs.empty() ? "no dialog" : run.dialogs[0].caption + "|" + run.dialogs[0].text;
    report += "|" + run.ammo_txt.value_or("missing");
    ssize_t written = write(pipe_ends[1], report.data(), report.size());
    // The child exits with the run's own code, or with 4 if the report did not fully reach the
    // pipe.
    _exit(written == static_cast<ssize_t>(report.size()) ? run.exit_code : 4);
  }
  // The parent closes its write end so that read returns 0 once the child exits, and does not wait
  // forever.
  close(pipe_ends[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Step 6 fails with error 70, and the read-only file keeps its content.
  EXPECT_EQ(report, "Unhandled Error #70|" + dialog_text(6, "Permission denied") + "|kept");
}

}  // namespace

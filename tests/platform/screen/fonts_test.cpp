#include "platform/screen/fonts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <random>
#include <thread>
#include <tuple>

#include "platform/run/errors.h"
#include "platform/screen/screen_detail.h"
#include "platform/screen/text_screen.h"
#include "support/scripted_host.h"

namespace {

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::reset_platform_state(nullptr); }
  void TearDown() override { testing_support::reset_platform_state(nullptr); }
};

TEST_F(Fonts, LoadsFromTheFileAndMeasuresTheCell) {
  int handle = platform::load_font(BORVANE_TEST_FONT, 22, "MONOSPACE, BOLD, ITALIC");
  ASSERT_EQ(handle, 32);
  const platform::LoadedFont* font = platform::find_font(handle);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pixel_height, 22);
  EXPECT_EQ(font->cell_width, 13);  // a monospace "W" advances 0.6 em
  EXPECT_TRUE(font->monospace && font->bold && font->italic && !font->underline);
  EXPECT_EQ(font->file_bytes.size(), std::filesystem::file_size(BORVANE_TEST_FONT));
  EXPECT_EQ(platform::load_font(BORVANE_TEST_FONT, 16, "monospace"), 33);  // the lowest free handle
}

TEST_F(Fonts, SelectingMakesItTheScreenFont) {
  int handle = platform::load_font(BORVANE_TEST_FONT, 22, "MONOSPACE");
  platform::select_font(handle);
  platform::ScreenSnapshot screen = platform::snapshot_screen();
  EXPECT_EQ(screen.font_handle, handle);
  EXPECT_EQ(screen.cell_width, 13);
  EXPECT_EQ(screen.cell_height, 22);
  platform::select_font(platform::kBuiltInFontHandle);
  EXPECT_EQ(platform::snapshot_screen().cell_width, 8);
}

TEST_F(Fonts, AnUnknownHandleIsInvalidAndKeepsTheScreenFont) {
  platform::select_font(-1);
  EXPECT_EQ(platform::pending_error_number(), platform::kInvalidHandle);
  EXPECT_EQ(platform::snapshot_screen().font_handle, platform::kBuiltInFontHandle);
}

TEST_F(Fonts, AFontWithoutMonospaceCannotBeTheScreenFont) {
  platform::select_font(platform::load_font(BORVANE_TEST_FONT, 22, "BOLD"));
  EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall);
}

TEST_F(Fonts, FailuresGiveNoHandle) {
  testing_support::ScratchFolder folder;
  std::ofstream("broken.ttf") << "not a font";
  EXPECT_EQ(platform::load_font("missing.ttf", 22, "MONOSPACE"), -1);
  EXPECT_EQ(platform::load_font("broken.ttf", 22, "MONOSPACE"), -1);
  EXPECT_EQ(platform::load_font("", 22, "MONOSPACE"), -1);
  EXPECT_EQ(platform::load_font(BORVANE_TEST_FONT, 2049, "MONOSPACE"), -1);
  EXPECT_FALSE(platform::error_pending());
}

TEST_F(Fonts, BadArgumentsAreIllegalFunctionCalls) {
  for (auto [height, options] : {std::pair{0, "MONOSPACE"}, {-3, ""}, {22, "MONOSPACE, MONOSPACE"},
                                 {22, "BOLD,"}, {22, "HEAVY"}, {22, "BOLD ITALIC"}}) {
    EXPECT_EQ(platform::load_font(BORVANE_TEST_FONT, height, options), -1);
    EXPECT_EQ(platform::pending_error_number(), platform::kIllegalFunctionCall) << height << " " << options;
    platform::reset_error_state();
  }
  EXPECT_EQ(platform::load_font(BORVANE_TEST_FONT, 22, " bold ,Italic,underline, DontBlend,UNICODE , monospace"),
            32);
}

// Files in the font's place that are no font the screen can use. Each must
// give no handle, and selecting that no-handle must then be "Invalid handle",
// exactly as for a missing font, beside the program or in the system folder.
struct FontFault {
  const char* name;
  void (*make)(const std::filesystem::path& file);
};

void PrintTo(const FontFault& fault, std::ostream* out) { *out << fault.name; }

std::string test_font_bytes() {
  std::ifstream in(BORVANE_TEST_FONT, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <size_t kLength>
void truncated_font(const std::filesystem::path& file) {
  std::string bytes = test_font_bytes();
  ASSERT_LT(kLength, bytes.size());
  std::ofstream(file, std::ios::binary) << bytes.substr(0, kLength);
}

const FontFault kFontFaults[] = {
    {"Directory", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
    {"Fifo", [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }},
    // Endless bytes: read to the end, it would take all memory.
    {"Device", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    // Reading a process's memory at offset 0 fails with EIO, as a bad disk would.
    {"ReadError", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/proc/self/mem", file); }},
    {"Empty", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary).flush(); }},
    {"RandomBytes",
     [](const std::filesystem::path& file) {
       std::mt19937 random(9);
       std::string bytes(65536, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       std::ofstream(file, std::ios::binary) << bytes;
     }},
    // The real font followed by a hole, past any size a font file has.
    {"Oversize",
     [](const std::filesystem::path& file) {
       std::ofstream(file, std::ios::binary) << test_font_bytes();
       std::filesystem::resize_file(file, (uintmax_t{256} << 20) + 1);
     }},
    // At the end of the header, inside the glyph locations, and at three
    // places in the glyph table, the last 62 bytes short of its end.
    {"CutAt12", truncated_font<12>},
    {"CutAt7000", truncated_font<7000>},
    {"CutAt20000", truncated_font<20000>},
    {"CutAt106000", truncated_font<106000>},
    {"CutAt106300", truncated_font<106300>},
};

class FontFaults : public Fonts, public ::testing::WithParamInterface<std::tuple<FontFault, const char*>> {};

TEST_P(FontFaults, GiveNoHandleAndThenInvalidHandle) {
  const auto& [fault, place] = GetParam();
  testing_support::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / place;
  std::filesystem::create_directories(file.parent_path());
  fault.make(file);
  if (HasFatalFailure()) return;

  // A FIFO blocks an open that waits for a writer; that must not happen, and
  // should it, opening the other end lets the test end.
  std::packaged_task<int()> load([] { return platform::load_font("DroidSansMono.ttf", 22, "MONOSPACE, BOLD, ITALIC"); });
  std::future<int> handle = load.get_future();
  std::thread loader(std::move(load));
  const bool answered = handle.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  if (!answered && std::filesystem::is_fifo(file)) close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
  loader.join();
  ASSERT_TRUE(answered) << "load_font blocked";

  EXPECT_EQ(handle.get(), -1);
  EXPECT_FALSE(platform::error_pending());
  platform::select_font(-1);
  EXPECT_EQ(platform::pending_error_number(), platform::kInvalidHandle);
  EXPECT_EQ(platform::snapshot_screen().font_handle, platform::kBuiltInFontHandle);
}

INSTANTIATE_TEST_SUITE_P(
    BesideAndInTheSystemFolder, FontFaults,
    ::testing::Combine(::testing::ValuesIn(kFontFaults),
                       ::testing::Values("DroidSansMono.ttf", "C:/Windows/Fonts/DroidSansMono.ttf")),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param)[0] == 'C' ? "InTheSystemFolder" : "Beside");
    });

}  // namespace

#include "platform/screen/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/run/errors.h"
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

}  // namespace

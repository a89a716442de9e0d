// A result file in a scratch folder, opened as the run sequence opens it,
// and the program-wide values the line pieces read.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/catalogue_loader.h"
#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "platform/files/file_output.h"
#include "platform/run/errors.h"
#include "platform/run/host.h"
#include "platform/screen/line_editor.h"
#include "support/scripted_host.h"

inline float single_from_bits(uint32_t bits) { return std::bit_cast<float>(bits); }
inline uint32_t bits_of(float value) { return std::bit_cast<uint32_t>(value); }

// The comparative value that typing `answer` at the question leaves: the
// single the line editor stores for it, rescaled by the run's own step.
// ComparativeValue is left as it was.
inline float rescaled(std::string_view answer) {
  const float before = RunSequence.ComparativeValue;
  RunSequence.ComparativeValue = platform::entry_value(answer);
  rescale_comparative_value();
  const float after = RunSequence.ComparativeValue;
  RunSequence.ComparativeValue = before;
  return after;
}

// The default answer 10.5 after its rescaling.
inline constexpr uint32_t kDefaultComparativeValueBits = 0x3F16C20C;

// Answers every error dialog as told and keeps their captions.
class AnsweringHost : public platform::Host {
 public:
  bool ask_to_continue(const std::string& caption, const std::string& text) override {
    captions.push_back(caption);
    texts.push_back(text);
    return answer_yes;
  }
  void show_critical_error(const std::string& caption, const std::string&) override { captions.push_back(caption); }

  bool answer_yes = true;
  std::vector<std::string> captions;
  std::vector<std::string> texts;
};

class ResultFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::reset_platform_state(&host_);
    folder_ = std::filesystem::temp_directory_path() /
              ("borvane-result-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    path_ = folder_ / "Ammo.txt";
    RunSequence.OutFileNumber = 1;
    platform::open_file_for_output(path_.string(), 1);
    ASSERT_FALSE(platform::error_pending());
    RunSequence.Pi = single_from_bits(0x40490FDB);
    RunSequence.ComparativeValue = single_from_bits(kDefaultComparativeValueBits);
    Loader.NameWidth = 40;
  }

  void TearDown() override {
    testing_support::reset_platform_state(nullptr);
    std::filesystem::remove_all(folder_);
  }

  std::string written() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  AnsweringHost host_;
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

// The listing against the walk it replaces, which tested every row at every
// class and diameter step: the same file, the same screen and the same error
// dialogs, at several comparative values and on a catalogue of awkward rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculator/file_row_writer.h"
#include "calculator/listing_loop.h"
#include "calculator/listing_steps.h"
#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "calculator/result_file_fixture.h"
#include "platform/screen/text_screen.h"
#include "support/golden_file.h"
#include "support/scripted_host.h"
#include "support/text_file.h"

namespace {

// ------------------------------------------------ the walk over every place

namespace every_place {

void ListingLoop() {
  for (Listing.ClassIndex = 1; Listing.ClassIndex <= 6; Listing.ClassIndex = Listing.ClassIndex + 1) {
    for (Listing.DiameterStep = 1; Listing.DiameterStep <= 300; Listing.DiameterStep = Listing.DiameterStep + 1)
      for (Listing.CartIndex = 1; Listing.CartIndex <= Catalogue.AmmoCount; Listing.CartIndex = Listing.CartIndex + 1)
        if (select_row(static_cast<std::size_t>(Listing.CartIndex))) FileRowWriter();
    end_class();
  }
}

}  // namespace every_place

// ---------------------------------------------------------- what a run shows

struct Outcome {
  std::string file;
  std::vector<std::string> dialogs;  // caption and text of each, in order
  std::vector<std::string> screen_rows;
  int cursor_row = 0, cursor_column = 0;
  float class_index = 0, diameter_step = 0;
};

// Runs `prepare` and then `listing` on a fresh process state, into "Ammo.txt"
// in a scratch folder, every dialog answered Yes.
template <typename Prepare>
Outcome run_listing(Prepare prepare, void (*listing)()) {
  AnsweringHost host;
  testing_support::reset_platform_state(&host);
  Outcome outcome;
  {
    testing_support::ScratchFolder folder;
    open_output_file();
    set_constants();
    prepare();
    listing();
    platform::close_all_files();
    outcome.file = testing_support::read_file(folder.path() / "Ammo.txt").value_or("(no file)");
  }
  for (std::size_t i = 0; i < host.captions.size(); ++i) outcome.dialogs.push_back(host.captions[i] + "|" + host.texts[i]);
  const platform::ScreenSnapshot screen = platform::snapshot_screen();
  for (int row = 1; row <= platform::kScreenRows; ++row) outcome.screen_rows.push_back(testing_support::row_text(screen, row));
  outcome.cursor_row = screen.cursor_row;
  outcome.cursor_column = screen.cursor_column;
  outcome.class_index = Listing.ClassIndex;
  outcome.diameter_step = Listing.DiameterStep;
  platform::install_host(nullptr);
  return outcome;
}

void expect_same(const Outcome& listed, const Outcome& walked) {
  EXPECT_TRUE(listed.file == walked.file) << "the files differ; sizes " << listed.file.size() << " and "
                                          << walked.file.size();
  EXPECT_EQ(listed.dialogs, walked.dialogs);
  EXPECT_EQ(listed.screen_rows, walked.screen_rows);
  EXPECT_EQ(listed.cursor_row, walked.cursor_row);
  EXPECT_EQ(listed.cursor_column, walked.cursor_column);
  EXPECT_EQ(listed.class_index, walked.class_index);
  EXPECT_EQ(listed.diameter_step, walked.diameter_step);
}

// ------------------------------------------------------------------- tests

// The built-in catalogue, loaded by the run's own steps after `answer`.
auto built_in_after(float answer) {
  return [answer] {
    RunSequence.ComparativeValue = answer;
    rescale_comparative_value();
    run_catalogue_loader();
  };
}

TEST(ListingWalk, BuiltInCatalogueAtSeveralComparativeValues) {
  // 38.67 widens one wound column, 56.96 one dice column; 3.4E38 leaves the
  // range of the dice fields and brings error dialogs on every line.
  for (float answer : {10.5f, 7.0f, 1.0f, 100.0f, -10.5f, 38.67f, 56.96f, 3.4E38f}) {
    SCOPED_TRACE(answer);
    Outcome listed = run_listing(built_in_after(answer), ListingLoop);
    Outcome walked = run_listing(built_in_after(answer), every_place::ListingLoop);
    expect_same(listed, walked);
    EXPECT_EQ(listed.dialogs.empty(), answer != 3.4E38f);
    EXPECT_GT(listed.file.size(), 49000u);
  }
}

TEST(ListingWalk, BuiltInCatalogueAtTheDefaultGivesTheGoldenFile) {
  EXPECT_TRUE(testing_support::is_golden_file(run_listing(built_in_after(10.5f), ListingLoop).file));
}

// Rows at the edges of the steps and classes, with neighbours of the same
// place, each row named by its number so that the order shows in the file.
void load_awkward_catalogue() {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  const float diameters[] = {0.0f,  single_from_bits(0x3DCCCCCD), std::nextafter(0.1f, 0.0f), 10.9f, 10.82f,
                             7.6f,  7.65f,  30.0999965667724609375f, 30.09999847412109375f, 12.7f,
                             -5.0f, nan,    infinity,  1e30f,  2.7f,  26.7f, 0.15f, 29.99f};
  const float classes[] = {1, 2, 3, 4, 5, 6, 0, 7, 2.5f, -1, nan, std::nextafter(6.0f, 7.0f), 1, 2, 6};
  for (auto* array : catalogue_number_arrays()) array->assign(501, 0.0f);
  Catalogue.AmmoName.assign(501, "");
  std::mt19937 random(11);
  std::uniform_real_distribution<float> any_diameter(0.0f, 31.0f);
  std::size_t row = 1;
  for (; row <= 499; ++row) {
    Catalogue.AmmoDiameter[row] = row % 3 == 0 ? any_diameter(random) : diameters[random() % std::size(diameters)];
    Catalogue.AmmoClass[row] = classes[random() % std::size(classes)];
    Catalogue.AmmoName[row] = "row " + std::to_string(row);
    Catalogue.AmmoWorkEnergy[row] = static_cast<float>(row * 7 % 3000);
    Catalogue.AmmoVelocity[row] = static_cast<float>(row % 900);
    Catalogue.AmmoBulletWeight[row] = static_cast<float>(row % 50) / 4.0f;
    Catalogue.AmmoBulletFactor[row] = static_cast<float>(row % 4) / 2.0f;
    Catalogue.AmmoYear[row] = row % 5 == 0 ? 1890.0f : 1950.0f;
    Catalogue.AmmoDataCount[row] = static_cast<float>(row % 4);
  }
  Catalogue.AmmoCount = 499;
  Loader.NameWidth = 40;
  RunSequence.ComparativeValue = single_from_bits(kDefaultComparativeValueBits);
}

TEST(ListingWalk, AwkwardCatalogue) {
  Outcome listed = run_listing(load_awkward_catalogue, ListingLoop);
  Outcome walked = run_listing(load_awkward_catalogue, every_place::ListingLoop);
  expect_same(listed, walked);
  // Some rows are listed and some are not.
  EXPECT_GT(listed.file.size(), 100u * 128u);
  EXPECT_LT(listed.file.size(), 400u * 128u);
}

TEST(ListingWalk, RowsPastTheCountAreNotVisited) {
  auto load_with_count = [](float count) {
    return [count] {
      load_awkward_catalogue();
      Catalogue.AmmoCount = count;
    };
  };
  for (float count : {0.0f, 1.0f, 2.5f, 17.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(count);
    expect_same(run_listing(load_with_count(count), ListingLoop),
                run_listing(load_with_count(count), every_place::ListingLoop));
  }
}

}  // namespace

/*
 * Runs the whole routine once: MainProgram prepares floating point, the screen and font, the
 * result file and the constants, shows the help text, asks for the comparative value, rescales it,
 * loads the catalogue, writes the listing and ends the program. The pieces share RunSequence: the
 * screen set-up stores the font handle it then selects, the file number set here is what the
 * result writer rounds to find its file, and Pi is read by the density and estimator formulas.
 * Every action closes with end_of_step at its Step number.
 */
#include "calculator/main_program.h"

#include <string_view>

#include "calculator/catalogue_loader.h"
#include "calculator/listing_loop.h"
#include "calculator/program_values.h"
#include "calculator/step_numbers.h"
#include "platform/files/file_output.h"
#include "platform/process/end_program.h"
#include "platform/run/step_control.h"
#include "platform/run/fp_environment.h"
#include "platform/screen/fonts.h"
#include "platform/screen/line_editor.h"
#include "platform/screen/text_screen.h"

namespace {

using platform::end_of_step;

// Some steps share a number: the two font names, the file number and the
// opening of the file, the two constants, the clearing of the screen and
// every row of the help text, the question and its answer.
enum Step : unsigned {
  kPaletteStep = step_numbers::kMainProgram.first,
  kColoursStep,
  kFontNamesStep,
  kFontLoadStep,
  kFontSelectStep,
  kOutputFileStep,
  kReadPositionStep,
  kConstantsStep,
  kHelpTextStep,
  kQuestionStep,
  kDefaultValueStep,
  kRescaleStep,
  kEmptyLineStep,
  kBulletTypeStep,
  kCatalogueStep,
  kListingStep,
  kEndStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kMainProgram, kAfterLastStep));

// Eighteen rows, printed one per row by show_help_text after the screen is cleared.
constexpr std::string_view HelpText[] = {
    " Borvane",
    "",
    " This software calculates weapon damage and penetration on the base of",
    " muzzle energy and bullet diameter. It will generate a list with hundreds",
    " of ammo types based on a comparative value.",
    "",
    " Example 1: In Mongoose Traveller an Assault Rifle does 3D6 damage",
    " 3D x 3.5 = 10.5. So the comparative value you should use is 10.5.",
    "",
    " Example 2: In Call of Cthulhu an M16A2 does 2D6 damage",
    " 2D x 3.5 = 7. So the comparative value you should use is 7.",
    "",
    " If your game system uses other damage dice use the following values",
    " 1d20 = 10.5, 1d12 = 6.5, 1d10 = 5.5, 1d8 = 4.5, 1d6 = 3.5, 1d4 = 2.5",
    "",
    " The results will be written into a file named Ammo.txt",
    " Penetration is shown in the FFS format (1-Nil, 2-4-6).",
    "",
};

constexpr float kDefaultComparativeValue = 10.5f;
constexpr double kFirstDivisor = 1.9811;
constexpr double kSecondDivisor = 9.0;

// The text goes out without a line end, and the line end follows as a separate empty print, so an
// empty text still moves to the next row.
void print_row(std::string_view text) {
  platform::print_fit_check(text);
  platform::print_string(text, false);
  platform::print_string("", true);
}

void set_up_screen() {
  platform::set_palette_colour(1, platform::pack_rgb32(255, 255, 255));
  end_of_step(kPaletteStep);
  platform::set_text_colours(0, 1);
  end_of_step(kColoursStep);
  RunSequence.FontFile = "DroidSansMono.ttf";
  end_of_step(kFontNamesStep);
  RunSequence.FontOptions = "MONOSPACE, BOLD, ITALIC";
  end_of_step(kFontNamesStep);
  RunSequence.FontHandle = platform::load_font(RunSequence.FontFile, 22, RunSequence.FontOptions);
  end_of_step(kFontLoadStep);
  platform::select_font(RunSequence.FontHandle);
  end_of_step(kFontSelectStep);
}

void show_help_text() {
  platform::clear_screen();
  end_of_step(kHelpTextStep);
  for (std::string_view row : HelpText) {
    print_row(row);
    end_of_step(kHelpTextStep);
  }
}

void ask_comparative_value() {
  platform::print_string(" Comparative Value ", false);
  end_of_step(kQuestionStep);
  platform::input_values(RunSequence.ComparativeValue);
  end_of_step(kQuestionStep);
}

}  // namespace

// The number 1 is both stored and passed literally; the result writer finds the file only through
// OutFileNumber, so the two must change together.
void open_output_file() {
  RunSequence.OutFileNumber = 1;
  end_of_step(kOutputFileStep);
  platform::open_file_for_output("Ammo.txt", 1);
  end_of_step(kOutputFileStep);
}

void set_constants() {
  RunSequence.CatalogueReadPosition = 0;
  end_of_step(kReadPositionStep);
  RunSequence.Pi = 3.1415927f;
  end_of_step(kConstantsStep);
  RunSequence.GrainsToGrams = .06479891f;
  end_of_step(kConstantsStep);
}

void rescale_comparative_value() {
  if (RunSequence.ComparativeValue == 0) RunSequence.ComparativeValue = kDefaultComparativeValue;
  end_of_step(kDefaultValueStep);
  // Each division is done in double and rounded to single once. Example: the default 10.5 over
  // 1.9811 and then over 9 gives about 0.5889.
  RunSequence.ComparativeValue =
      static_cast<float>(static_cast<double>(RunSequence.ComparativeValue) / kFirstDivisor / kSecondDivisor);
  end_of_step(kRescaleStep);
}

void run_catalogue_loader() {
  RunSequence.CurBulletType = 1;
  end_of_step(kBulletTypeStep);
  CatalogueLoader();
  end_of_step(kCatalogueStep);
}

// The listing runs only after the loader has filled the catalogue, since the listing's row index
// is built from the catalogue's rows when ListingLoop starts.
void work_after_answer() {
  rescale_comparative_value();
  print_row("");
  end_of_step(kEmptyLineStep);
  run_catalogue_loader();
  ListingLoop();
  end_of_step(kListingStep);
}

void MainProgram() {
  // Comes before any other step, so every later calculation runs in the prepared floating-point
  // environment.
  platform::prepare_floating_point();
  set_up_screen();
  open_output_file();
  set_constants();
  show_help_text();
  ask_comparative_value();
  work_after_answer();
  platform::end_program();
}

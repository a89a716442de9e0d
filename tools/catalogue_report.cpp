// Loads a catalogue text and lists it at the default comparative value, both
// by the run's own steps, and prints the statistics of the load and of
// "Ammo.txt". It checks nothing: the tests hold the figures the built-in
// catalogue must give. With --rows it prints one line of outcomes per row,
// for choosing the values of rows in a catalogue being made.
//
//   catalogue_report [rows file] [--rows]
//
// Without a rows file it reports on the built-in text.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "calculator/catalogue_data.h"
#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/main_program.h"
#include "calculator/program_values.h"
#include "calculator/wound_multiplier.h"
#include "platform/files/data_reader.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/process/process_state.h"
#include "platform/run/errors.h"
#include "platform/run/fp_environment.h"
#include "platform/screen/line_editor.h"
#include "platform/screen/text_screen.h"
#include "support/rows_listed_alone.h"
#include "support/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 12;
constexpr float kDefaultAnswer = 10.5f;

// ---------------------------------------------------------------- the text

// The rows file holds one row a line; the program holds them joined.
std::string joined_rows(const std::string& rows) {
  std::string text;
  for (char c : rows)
    if (c != '\n' && c != '\r') text += c;
  return text;
}

// The eleven numbers of a row as the reader gives them, before the loader
// converts or completes anything.
struct RawRow {
  float item[kItems - 1] = {};
  std::string name;
};

std::vector<RawRow> read_raw_rows(std::string_view text) {
  std::vector<RawRow> rows(1);  // row n at index n
  int64_t position = 0;
  while (position < static_cast<int64_t>(text.size())) {
    RawRow row;
    for (float& value : row.item) value = platform::read_data_number(text, position);
    row.name = platform::read_data_string(text, position);
    rows.push_back(row);
    if (row.name == "X") break;
  }
  return rows;
}

// --------------------------------------------------------- the program run

// A fresh process state and the run's own steps from the opening of
// "Ammo.txt" in `folder` to the end of the list, the answer the default.
std::string run_into(const fs::path& folder) {
  reset_program_values();
  platform::reset_process_state();
  fs::current_path(folder);
  open_output_file();
  set_constants();
  RunSequence.ComparativeValue = kDefaultAnswer;
  work_after_answer();
  platform::close_all_files();
  return testing_support::read_file(folder / "Ammo.txt").value_or("");
}

// What the listing leaves behind for one row, and the answers from which its
// columns reach 100 dice.
struct Outcome : testing_support::ListedRow {
  int dice_overflow_cv = 0;   // hundredths: the first answer giving 100 dice
  int wound_overflow_cv = 0;  // the same for the wound column; 0 for multiplier 1
};

// With the current row's values in place: does the dice column (or the
// wound column) reach 100 dice when `hundredths` / 100 is typed?
bool reaches_hundred(int hundredths, bool wound) {
  char answer[16];
  std::snprintf(answer, sizeof answer, "%d.%02d", hundredths / 100, hundredths % 100);
  RunSequence.ComparativeValue = platform::entry_value(answer);
  rescale_comparative_value();
  DamageModel();
  DiceRounding(Damage.DamageDice);
  if (!wound) return Dice.DiceCount >= 100;
  WoundMultiplierTable();
  WoundDiceColumn();
  return Dice.DiceCount >= 100;
}

int first_hundred(bool wound) {
  int low = 1050, high = 100000;
  if (!reaches_hundred(high, wound)) return 0;
  while (low < high) {
    int mid = (low + high) / 2;
    if (reaches_hundred(mid, wound))
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

// Row n at index n, index 0 unused.
std::vector<Outcome> outcomes_by_row(const fs::path& scratch) {
  const float listed_at = RunSequence.ComparativeValue;
  std::vector<Outcome> outcomes(1);
  testing_support::list_each_row_alone(scratch, [&](std::size_t, const std::string& line) {
    Outcome& o = outcomes.emplace_back(Outcome{testing_support::listed_row(line)});
    o.dice_overflow_cv = first_hundred(false);
    o.wound_overflow_cv = o.wound_mult == 1.0f ? 0 : first_hundred(true);
    RunSequence.ComparativeValue = listed_at;
  });
  return outcomes;
}

// ------------------------------------------------------------- the report

void print_figure(const std::string& what, double value) { std::printf("%-44s %14.9g\n", what.c_str(), value); }

void print_counts(const std::string& what, const std::map<std::string, int>& counts) {
  for (const auto& [key, count] : counts) print_figure(what + " " + key, count);
}

void print_loader(const std::string& text, const std::vector<RawRow>& raw) {
  std::puts("--- text and loader");
  print_figure("text bytes", text.size());
  print_figure("rows read", raw.size() - 1);
  print_figure("AmmoCount", Catalogue.AmmoCount);
  print_figure("read position after loading", RunSequence.CatalogueReadPosition);
  int completed = 0, grains = 0, estimated = 0, lack_w = 0, lack_v = 0, e_without_v = 0;
  std::map<std::string, int> data_counts;
  for (size_t n = 1; n + 1 < raw.size(); ++n) {
    float v = raw[n].item[8], e = raw[n].item[9], w = raw[n].item[10];
    if (e == 0 && v > 0 && w > 0) ++completed;
    if (w > 89) ++grains;
    bool complete = v > 0 && w > 0;  // the energy is given or completed
    if (!complete) {
      ++estimated;
      lack_w += w == 0;
      lack_v += v == 0;
      e_without_v += e > 0 && v == 0;
    }
    data_counts[std::to_string(static_cast<int>(Catalogue.AmmoDataCount[n]))]++;
  }
  print_figure("energies completed", completed);
  print_figure("weights in grains", grains);
  print_figure("rows estimated", estimated);
  print_figure("estimated without weight", lack_w);
  print_figure("estimated without velocity", lack_v);
  print_figure("estimated with energy, no velocity", e_without_v);
  print_counts("data count", data_counts);
}

std::string dice_ending(const std::string& field) {
  if (field.rfind(" 1D-", 0) == 0) return field;
  std::string ending = field.substr(3);
  return ending == "  " ? "blank" : ending;
}

void print_file(const std::string& file) {
  std::puts("--- Ammo.txt at 10.5");
  std::vector<std::string> lines = testing_support::lines_of(file);
  print_figure("file bytes", file.size());
  print_figure("file lines", lines.size());
  size_t result_lines = 0, lines_126 = 0;
  std::map<std::string, int> endings, bands;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    ++result_lines;
    lines_126 += line.size() == 126;
    endings[dice_ending(line.substr(40, 5))]++;
    std::string band = line.substr(line.size() - 8);
    bands[band.substr(1, band.find_last_not_of(' '))]++;
  }
  print_figure("result lines", result_lines);
  print_figure("result lines of 126 characters", lines_126);
  print_counts("dice", endings);
  print_counts("band", bands);
  if (lines.size() < 2) return;
  std::printf("first line\n    %s\n", lines.front().c_str());
  std::printf("last result line\n    %s\n", lines[lines.size() - 2].c_str());
}

// The row of the largest value of `field`, and that value.
template <typename Field>
void print_largest(const std::string& what, const std::vector<Outcome>& outcomes, Field field, bool smallest = false) {
  size_t at = 1;
  for (size_t n = 2; n < outcomes.size(); ++n)
    if (smallest ? field(outcomes[n]) < field(outcomes[at]) : field(outcomes[n]) > field(outcomes[at])) at = n;
  if (at >= outcomes.size()) return;
  print_figure(what, field(outcomes[at]));
  print_figure("  its row", at);
}

// The row whose column reaches 100 dice at the smallest answer, and that answer.
template <typename Field>
void print_first_overflow(const std::string& what, const std::vector<Outcome>& outcomes, Field field) {
  size_t at = 0;
  for (size_t n = 1; n < outcomes.size(); ++n)
    if (field(outcomes[n]) && (!at || field(outcomes[n]) < field(outcomes[at]))) at = n;
  if (!at) return;
  print_figure(what, field(outcomes[at]) / 100.0);
  print_figure("  its row", at);
}

void print_rows(const std::vector<Outcome>& outcomes) {
  std::puts("--- rows");
  std::map<std::string, int> mults;
  for (size_t n = 1; n < outcomes.size(); ++n) {
    const Outcome& o = outcomes[n];
    char key[16];
    std::snprintf(key, sizeof key, "%g%s", o.wound_mult, o.wound_mult == 1 && o.caliber < 0.34f ? " E" : "");
    mults[key]++;
  }
  print_counts("wound multiplier", mults);
  print_largest("largest DamageDice", outcomes, [](const Outcome& o) { return o.damage_dice; });
  print_largest("smallest density", outcomes, [](const Outcome& o) { return o.density; }, true);
  print_largest("largest density", outcomes, [](const Outcome& o) { return o.density; });
  print_largest("largest energy", outcomes, [](const Outcome& o) { return o.energy; });
  print_largest("largest weight (g)", outcomes, [](const Outcome& o) { return o.bullet_weight; });
  print_largest("largest velocity", outcomes, [](const Outcome& o) { return o.velocity; });
  print_first_overflow("first answer giving a wound column 100 dice", outcomes,
                       [](const Outcome& o) { return o.wound_overflow_cv; });
  print_first_overflow("first answer giving a dice column 100 dice", outcomes,
                       [](const Outcome& o) { return o.dice_overflow_cv; });
}

void print_each_row(const std::vector<Outcome>& outcomes) {
  std::puts("row\tclass\tstep\tdiameter\tenergy\tfactor\tdice\tpips\tmult\tcaliber\tdensity\tband\tdice_cv\twound_cv\tline");
  for (size_t n = 1; n < outcomes.size(); ++n) {
    const Outcome& o = outcomes[n];
    std::printf("%zu\t%g\t%g\t%.9g\t%.9g\t%.9g\t%.9g\t%.9g\t%g\t%.9g\t%.9g\t%s\t%d\t%d\t%s\n", n,
                Catalogue.AmmoClass[n], platform::floor_single(10.0f * o.diameter), o.diameter, o.energy,
                o.bullet_factor, o.damage_dice, 3.5f * o.damage_dice, o.wound_mult, o.caliber, o.density,
                o.band.c_str(), o.dice_overflow_cv, o.wound_overflow_cv, o.line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::prepare_floating_point();
  std::string rows_file;
  bool per_row = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--rows")
      per_row = true;
    else
      rows_file = fs::absolute(arg).string();
  }
  const std::string text =
      rows_file.empty() ? std::string(CatalogueData) : joined_rows(testing_support::read_file(rows_file).value_or(""));

  const fs::path folder = fs::temp_directory_path() / ("borvane-catalogue-report-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::vector<RawRow> raw = read_raw_rows(text);
  CatalogueData = text;
  const std::string file = run_into(folder);
  const std::vector<Outcome> outcomes = outcomes_by_row(folder / "row.txt");
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);

  if (per_row) {
    print_each_row(outcomes);
    return 0;
  }
  print_loader(text, raw);
  print_file(file);
  print_rows(outcomes);
  return 0;
}

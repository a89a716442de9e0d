// Loads a catalogue text through the program's own loader, lists it at the
// default comparative value through the program's own listing, and prints
// every statistic of the load and of "Ammo.txt" beside the figure the
// catalogue must give. With --rows it prints one line of outcomes per row,
// for choosing the values of rows that miss a figure.
//
//   catalogue_report [rows file] [--rows]
//
// Without a rows file it reports on the built-in text.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "calculator/catalogue_data.h"
#include "calculator/catalogue_loader.h"
#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/energy_density.h"
#include "calculator/listing_loop.h"
#include "calculator/program_values.h"
#include "calculator/wound_multiplier.h"
#include "platform/files/data_reader.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/errors.h"
#include "platform/run/fp_environment.h"
#include "platform/screen/text_screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 12;
constexpr uint32_t kDefaultComparativeValueBits = 0x3F16C20C;

// ---------------------------------------------------------------- the text

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// The run sequence's values before the loader, on a fresh process state.
void load_catalogue(std::string_view text) {
  reset_program_values();
  platform::reset_error_state();
  platform::reset_text_screen();
  CatalogueData = text;
  CatalogueReadPosition = 0;
  Pi = 3.1415927f;
  GrainsToGrams = .06479891f;
  ComparativeValue = std::bit_cast<float>(kDefaultComparativeValueBits);
  CurBulletType = 1;
  CatalogueLoader();
}

std::string list_into(const fs::path& file) {
  OutFileNumber = 1;
  platform::open_file_for_output(file.string(), 1);
  ListingLoop();
  platform::close_all_files();
  return read_file(file);
}

std::vector<std::string> split_lines(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(file.substr(start, end - start));
  return lines;
}

// What the listing leaves behind for one row.
struct Outcome {
  std::string line;
  float damage_dice = 0, wound_mult = 0, caliber = 0, density = 0, factor = 0, energy = 0, diameter = 0;
  std::string band;
  int dice_overflow_cv = 0;   // hundredths: first comparative value giving 100 dice
  int wound_overflow_cv = 0;  // the same for the wound column; 0 for multiplier 1
};

void swap_rows(size_t a, size_t b) {
  for (auto* array : catalogue_number_arrays())
    std::swap((*array)[a], (*array)[b]);
  std::swap(AmmoName[a], AmmoName[b]);
}

// The comparative value as the run sequence rescales an answer of cv/100.
float rescaled(int hundredths) {
  float answer = static_cast<float>(hundredths / 100.0);
  return static_cast<float>(static_cast<double>(answer) / 1.9811 / 9.0);
}

// With the current row's values in place: does the dice column (or the
// wound column) reach 100 dice at this comparative value?
bool reaches_hundred(int hundredths, bool wound) {
  ComparativeValue = rescaled(hundredths);
  DamageModel();
  DiceRounding(DamageDice);
  if (!wound) return DiceCount >= 100;
  WoundMultiplierTable();
  WoundDiceColumn();
  return DiceCount >= 100;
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

// Each row listed alone, as row 1 of a one-row catalogue, so that the
// listing's values after the run are that row's.
std::vector<Outcome> outcomes_by_row(const fs::path& scratch) {
  const size_t count = static_cast<size_t>(AmmoCount);
  std::vector<Outcome> outcomes(count + 1);
  for (size_t n = 1; n <= count; ++n) {
    swap_rows(1, n);
    AmmoCount = 1;
    ComparativeValue = std::bit_cast<float>(kDefaultComparativeValueBits);
    std::vector<std::string> lines = split_lines(list_into(scratch));
    Outcome& o = outcomes[n];
    for (const std::string& line : lines)
      if (!line.empty()) o.line = line;
    o.damage_dice = DamageDice;
    o.wound_mult = WoundMult;
    o.caliber = CurCaliberInch;
    o.density = EnergyDensity;
    o.factor = CurBulletFactor;
    o.energy = CurEnergy;
    o.diameter = CurDiameter;
    o.band = PenText;
    platform::open_file_for_output(scratch.string(), 1);
    o.dice_overflow_cv = first_hundred(false);
    o.wound_overflow_cv = WoundMult == 1.0f ? 0 : first_hundred(true);
    platform::close_all_files();
    AmmoCount = static_cast<float>(count);
    swap_rows(1, n);
  }
  ComparativeValue = std::bit_cast<float>(kDefaultComparativeValueBits);
  return outcomes;
}

// ------------------------------------------------------------- the report

int misses = 0;

void report(const std::string& what, double value, double target) {
  bool ok = value == target;
  if (!ok) ++misses;
  std::printf("%-44s %14.6g %14.6g %s\n", what.c_str(), value, target, ok ? "ok" : "MISS");
}

void report_text(const std::string& what, const std::string& value, const std::string& target) {
  bool ok = value == target;
  if (!ok) ++misses;
  std::printf("%-44s %s\n    %s\n    %s\n", what.c_str(), ok ? "ok" : "MISS", value.c_str(), target.c_str());
}

template <typename Key>
void report_counts(const std::string& what, const std::map<Key, int>& counts,
                   const std::vector<std::pair<Key, int>>& targets) {
  for (const auto& [key, target] : targets) {
    auto found = counts.find(key);
    report(what + " " + key, found == counts.end() ? 0 : found->second, target);
  }
  for (const auto& [key, value] : counts) {
    bool listed = std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.first == key; });
    if (!listed) report(what + " " + key + " (unexpected)", value, 0);
  }
}

void report_loader(const std::string& text, const std::vector<RawRow>& raw) {
  std::puts("--- text and loader");
  report("text bytes", text.size(), 27622);
  report("rows read", raw.size() - 1, 390);
  report("AmmoCount", AmmoCount, 389);
  report("read position after loading", CatalogueReadPosition, 27622);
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
    data_counts[std::to_string(static_cast<int>(AmmoDataCount[n]))]++;
  }
  report("energies completed", completed, 166);
  report("weights in grains", grains, 24);
  report("rows estimated", estimated, 63);
  report("estimated without weight", lack_w, 58);
  report("estimated without velocity", lack_v, 58);
  report("estimated with energy, no velocity", e_without_v, 6);
  report_counts<std::string>("data count", data_counts, {{"0", 48}, {"1", 13}, {"2", 168}, {"3", 160}});
}

std::string dice_ending(const std::string& field) {
  if (field.rfind(" 1D-", 0) == 0) return field;
  std::string ending = field.substr(3);
  return ending == "  " ? "blank" : ending;
}

void report_file(const std::string& file) {
  std::puts("--- Ammo.txt at 10.5");
  std::vector<std::string> lines = split_lines(file);
  report("file bytes", file.size(), 49804);
  report("file lines", lines.size(), 395);
  size_t result_lines = 0, lines_126 = 0;
  std::map<std::string, int> endings, bands;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    ++result_lines;
    lines_126 += line.size() == 126;
    endings[dice_ending(line.substr(40, 5))]++;
    std::string band = line.substr(118);
    bands[band.substr(1, band.find_last_not_of(' '))]++;
  }
  report("result lines", result_lines, 389);
  report("result lines of 126 characters", lines_126, 389);
  report_counts<std::string>("dice", endings,
                             {{"blank", 145}, {"+2", 89}, {"+1", 54}, {"-1", 39}, {"+3", 13},
                              {" 1D-1", 32}, {" 1D-2", 10}, {" 1D-3", 3}, {" 1D-4", 4}});
  report_counts<std::string>("band", bands,
                             {{"Nil", 125}, {"1-Nil", 106}, {"2-4-6", 60}, {"2-3-Nil", 46}, {"2-3-4", 24},
                              {"2-Nil", 21}, {"2-2-3", 5}, {"2-2-2", 2}});
  if (lines.size() < 2) return;
  report_text("first line", lines.front(),
              "     2.7 mm Kolibri              1914    1D-4 / 1D-4  2.70mm  0.2g 200m/s      4.0J 3 "
              "[IBA    7% SAPI   1% ESAPI   1%] Nil    ");
  report_text("last result line", lines[lines.size() - 2],
              "TRAV 12.7 x 76 conical bullet 1850       2D+2 / 4D+2 12.70mm 38.5g 300m/s  2,010.0J 1 "
              "[IBA   88% SAPI  14% ESAPI  12%] 1-Nil  ");
}

void report_rows(const std::vector<Outcome>& outcomes) {
  std::puts("--- rows");
  std::map<std::string, int> mults;
  float max_dice = 0, min_density = INFINITY, max_density = 0, max_energy = 0, max_weight = 0, max_velocity = 0;
  size_t max_dice_row = 0, min_density_row = 0, max_density_row = 0, max_energy_row = 0;
  int first_dice_cv = 1 << 30, first_wound_cv = 1 << 30;
  size_t first_dice_row = 0, first_wound_row = 0;
  for (size_t n = 1; n < outcomes.size(); ++n) {
    const Outcome& o = outcomes[n];
    char key[16];
    std::snprintf(key, sizeof key, "%g%s", o.wound_mult, o.wound_mult == 1 && o.caliber < 0.34f ? " E" : "");
    mults[key]++;
    if (o.damage_dice > max_dice) max_dice = o.damage_dice, max_dice_row = n;
    if (o.density < min_density) min_density = o.density, min_density_row = n;
    if (o.density > max_density) max_density = o.density, max_density_row = n;
    if (o.energy > max_energy) max_energy = o.energy, max_energy_row = n;
    max_weight = std::max(max_weight, AmmoBulletWeight[n]);
    max_velocity = std::max(max_velocity, AmmoVelocity[n]);
    if (o.dice_overflow_cv && o.dice_overflow_cv < first_dice_cv) first_dice_cv = o.dice_overflow_cv, first_dice_row = n;
    if (o.wound_overflow_cv && o.wound_overflow_cv < first_wound_cv)
      first_wound_cv = o.wound_overflow_cv, first_wound_row = n;
  }
  report_counts<std::string>("wound multiplier", mults,
                             {{"0.5", 61}, {"1 E", 94}, {"1", 58}, {"1.5", 54}, {"1.6", 66}, {"1.8", 22},
                              {"1.9", 20}, {"2", 14}});
  report("largest DamageDice (x100, rounded)", std::round(max_dice * 100), 1838);
  report("row of the largest DamageDice", max_dice_row, 272);
  report("row of the smallest density", min_density_row, 106);
  report("row of the largest density", max_density_row, 272);
  report("smallest density", min_density, std::bit_cast<float>(0x40625A8Au));
  report("largest density", max_density, 322288.75);
  report("row of the largest energy", max_energy_row, 297);
  report("largest weight (g, x10 rounded)", std::round(max_weight * 10), 2094);
  report("largest velocity", max_velocity, 4500);
  report("first wound column of 100 dice (cv x100)", first_wound_cv, 3867);
  report("its row", first_wound_row, 297);
  report("first dice column of 100 dice (cv x100)", first_dice_cv, 5696);
  report("its row", first_dice_row, 272);
}

void print_rows(const std::vector<Outcome>& outcomes) {
  std::puts("row\tclass\tstep\tdiameter\tenergy\tfactor\tdice\tpips\tmult\tcaliber\tdensity\tband\tdice_cv\twound_cv\tline");
  for (size_t n = 1; n < outcomes.size(); ++n) {
    const Outcome& o = outcomes[n];
    std::printf("%zu\t%g\t%g\t%.9g\t%.9g\t%.9g\t%.9g\t%.9g\t%g\t%.9g\t%.9g\t%s\t%d\t%d\t%s\n", n, AmmoClass[n],
                platform::floor_single(10.0f * o.diameter), o.diameter, o.energy, o.factor, o.damage_dice,
                3.5f * o.damage_dice, o.wound_mult, o.caliber, o.density, o.band.c_str(), o.dice_overflow_cv,
                o.wound_overflow_cv, o.line.c_str());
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
      rows_file = arg;
  }
  std::string text = rows_file.empty() ? std::string(CatalogueData) : joined_rows(read_file(rows_file));

  fs::path folder = fs::temp_directory_path() / ("borvane-catalogue-report-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::vector<RawRow> raw = read_raw_rows(text);
  load_catalogue(text);
  std::string file = list_into(folder / "Ammo.txt");
  std::vector<Outcome> outcomes = outcomes_by_row(folder / "row.txt");
  fs::remove_all(folder);

  if (per_row) {
    print_rows(outcomes);
    return 0;
  }
  report_loader(text, raw);
  report_file(file);
  report_rows(outcomes);
  std::printf("--- %d statistics missed\n", misses);
  return misses == 0 ? 0 : 1;
}

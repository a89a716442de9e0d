/*
 * Lists each catalogue row alone by swapping it into row 1, setting the count to 1 and running
 * ListingLoop into a scratch file as file number 1. The row is then swapped back and the count
 * restored before the visitor runs, but the files stay open until after it. This way listed_row
 * can still copy the listing's global results for that row. rows_listed_alone collects those
 * copies so that row n sits at index n.
 */
#include "support/rows_listed_alone.h"

#include <utility>

#include "calculator/damage_model.h"
#include "calculator/energy_density.h"
#include "calculator/listing_loop.h"
#include "calculator/program_values.h"
#include "calculator/wound_multiplier.h"
#include "platform/files/file_output.h"
#include "support/text_file.h"

namespace testing_support {

namespace {

void swap_rows(std::size_t a, std::size_t b) {
  // Every numeric array and the name array must be swapped together, or the row listed alone would
  // mix fields from two rows.
  for (auto* array : catalogue_number_arrays()) std::swap((*array)[a], (*array)[b]);
  std::swap(Catalogue.AmmoName[a], Catalogue.AmmoName[b]);
}

// The one result line among the empty lines that close the classes.
std::string result_line(const std::filesystem::path& file) {
  for (const std::string& line : lines_of(read_file(file).value_or("")))
    if (!line.empty()) return line;
  return "";
}

}  // namespace

void list_each_row_alone(const std::filesystem::path& scratch,
                         const std::function<void(std::size_t row, const std::string& line)>& visit) {
  // AmmoCount is a float, so n is compared as a float, and the saved count is put back right after
  // the listing.
  const float count = Catalogue.AmmoCount;
  for (std::size_t n = 1; static_cast<float>(n) <= count; ++n) {
    RunSequence.OutFileNumber = 1;
    platform::open_file_for_output(scratch.string(), 1);
    swap_rows(1, n);
    Catalogue.AmmoCount = 1;
    ListingLoop();
    Catalogue.AmmoCount = count;
    swap_rows(1, n);
    // Both swaps are undone before visit, so the catalogue is already as it was; for n = 1 both
    // swaps change nothing.
    visit(n, result_line(scratch));
    platform::close_all_files();
  }
}

ListedRow listed_row(const std::string& line) {
  return {line,
          Listed.CurDiameter, Listed.CurVelocity, Listed.CurBulletWeight, Listed.CurEnergy, Listed.CurBulletFactor,
          Damage.StruckArea, Damage.DamagePoints, Damage.DamageDice,
          Wound.CurCaliberInch, Wound.WoundMult,
          Armour.EnergyDensity, Armour.PenText};
}

std::vector<ListedRow> rows_listed_alone(const std::filesystem::path& scratch) {
  // Starts with one default row so each row n lands at index n.
  std::vector<ListedRow> rows(1);
  list_each_row_alone(scratch, [&](std::size_t, const std::string& line) { rows.push_back(listed_row(line)); });
  return rows;
}

}  // namespace testing_support

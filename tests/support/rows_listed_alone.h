// Each row of the loaded catalogue listed alone by the program's own listing,
// so that what the listing leaves behind is that row's: the Cur* values, the
// damage, the wound multiplier, the density and the band.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// For each row n of the catalogue, in catalogue order: the row is listed as
// the one row of a catalogue, at the current comparative value, into
// `scratch` as file number 1; then `visit(n, line)` runs with the row's line
// (without its CR LF), the listing's values still the row's and the file
// still open. No file may be open before; all are closed afterwards, and the
// catalogue is as it was.
void list_each_row_alone(const std::filesystem::path& scratch,
                         const std::function<void(std::size_t row, const std::string& line)>& visit);

// What the listing leaves behind for one row.
struct ListedRow {
  std::string line;  // without its CR LF
  // CurDiameter, CurVelocity, CurBulletWeight, CurEnergy, CurBulletFactor
  float diameter = 0, velocity = 0, bullet_weight = 0, energy = 0, bullet_factor = 0;
  float struck_area = 0, damage_points = 0, damage_dice = 0;
  float caliber = 0, wound_mult = 0;
  float density = 0;
  std::string band;
};

// What the listing has left behind, with the row's line: for a visit.
ListedRow listed_row(const std::string& line);

// Row n at index n, index 0 unused.
std::vector<ListedRow> rows_listed_alone(const std::filesystem::path& scratch);

}  // namespace testing_support

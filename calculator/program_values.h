// The routine's program-wide values: every one starts at 0 or empty, and each
// is set by the step that owns it. Values used by one step only are declared
// beside that step.
//
// Each file's values are one struct with one instance: a value is written
// once, as a member with its start, and reset_program_values() gives each
// instance a fresh struct, so that no value can be left out. Each struct
// compares whole, for the test of the reset.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Set by the run sequence.
struct RunValues {
  std::string FontFile;
  std::string FontOptions;
  int32_t FontHandle = 0;
  float OutFileNumber = 0;
  int64_t CatalogueReadPosition = 0;
  float Pi = 0;
  float GrainsToGrams = 0;
  float ComparativeValue = 0;
  float CurBulletType = 0;

  bool operator==(const RunValues&) const = default;
};
extern RunValues RunSequence;

// The catalogue, filled by the loader: parallel arrays, row n at index n,
// index 0 unused. They do not exist until the loader creates them with 501
// entries.
struct CatalogueValues {
  float AmmoCount = 0;
  std::vector<float> AmmoDiameter;
  std::vector<float> AmmoCaseLength;
  std::vector<float> AmmoClass;
  std::vector<float> AmmoFormCode;
  std::vector<float> AmmoBulletType;
  std::vector<float> AmmoSpecialFlag;
  std::vector<float> AmmoPenetration;
  std::vector<float> AmmoBulletFactor;
  std::vector<float> AmmoVelocity;
  std::vector<float> AmmoEnergy;
  std::vector<float> AmmoBulletWeight;
  std::vector<std::string> AmmoName;
  std::vector<float> AmmoWorkEnergy;
  std::vector<float> AmmoYear;
  std::vector<float> AmmoDataCount;

  bool operator==(const CatalogueValues&) const = default;
};
extern CatalogueValues Catalogue;

// Every numeric catalogue array: the eleven items in record order, then the
// three the loader adds.
std::array<std::vector<float>*, 14> catalogue_number_arrays();

// The cartridge being listed, set by the listing for the line writer.
struct ListedValues {
  float CurDiameter = 0;
  float CurClass = 0;
  float CurEnergy = 0;
  float CurVelocity = 0;
  float CurBulletWeight = 0;
  std::string CurName;
  float CurBulletFactor = 0;
  float CurDataCount = 0;

  bool operator==(const ListedValues&) const = default;
};
extern ListedValues Listed;

// Every value of the routine back to 0 or empty, the arrays gone: the state
// of a new process, for tests that run the routine more than once.
void reset_program_values();

// The routine's program-wide values: every one starts at 0 or empty, and each
// is set by the step that owns it. Values used by one step only are declared
// beside that step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Set by the run sequence.
extern std::string FontFile;
extern std::string FontOptions;
extern int32_t FontHandle;
extern float OutFileNumber;
extern int64_t CatalogueReadPosition;
extern float Pi;
extern float GrainsToGrams;
extern float ComparativeValue;
extern float CurBulletType;

// Set by the catalogue loader.
extern float FileOutput;
extern float AmmoCount;

// The catalogue: parallel arrays, row n at index n, index 0 unused. They do
// not exist until the loader creates them with 501 entries.
extern std::vector<float> AmmoDiameter;
extern std::vector<float> AmmoCaseLength;
extern std::vector<float> AmmoClass;
extern std::vector<float> AmmoFormCode;
extern std::vector<float> AmmoBulletType;
extern std::vector<float> AmmoSpecialFlag;
extern std::vector<float> AmmoPenetration;
extern std::vector<float> AmmoBulletFactor;
extern std::vector<float> AmmoVelocity;
extern std::vector<float> AmmoEnergy;
extern std::vector<float> AmmoBulletWeight;
extern std::vector<std::string> AmmoName;
extern std::vector<float> AmmoWorkEnergy;
extern std::vector<float> AmmoYear;
extern std::vector<float> AmmoDataCount;

// Every numeric catalogue array: the eleven items in record order, then the
// three the loader adds.
std::array<std::vector<float>*, 14> catalogue_number_arrays();

// The cartridge being listed, set by the listing for the line writer.
extern float CurDiameter;
extern float CurClass;
extern float CurEnergy;
extern float CurVelocity;
extern float CurBulletWeight;
extern std::string CurName;
extern float CurBulletFactor;
extern float CurDataCount;

// Every value of the routine back to 0 or empty, the arrays gone: the state
// of a new process, for tests that run the routine more than once. The values
// that one step owns are reset by that step's own file, from here.
void reset_program_values();

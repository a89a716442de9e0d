#include "calculator/file_row_writer.h"

#include "calculator/catalogue_loader.h"
#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/energy_density.h"
#include "calculator/program_values.h"
#include "calculator/result_file.h"
#include "calculator/step_numbers.h"
#include "calculator/wound_multiplier.h"
#include "platform/files/file_output.h"
#include "platform/numbers/arithmetic.h"
#include "platform/run/step_control.h"

namespace {

enum Step : unsigned {
  kNameColumnStep = step_numbers::kFileRowWriter.first,
  kFiguresFieldStep,
  kAfterLastStep,
};
static_assert(step_numbers::fits(step_numbers::kFileRowWriter, kAfterLastStep));

}  // namespace

// The name and its padding are one step: a failed name drops its blanks too.
static void name_column() {
  float padding = Loader.NameWidth - static_cast<float>(Listed.CurName.size());
  write_result_piece(Listed.CurName);
  write_result_piece(platform::spc_spaces(platform::round_to_int16(padding)));
  platform::end_of_step(kNameColumnStep);
}

static void figures_field() {
  write_result_formatted(FiguresTemplate, {Listed.CurDiameter, Listed.CurBulletWeight, Listed.CurVelocity,
                                           Listed.CurEnergy, Listed.CurDataCount});
  platform::end_of_step(kFiguresFieldStep);
}

void FileRowWriter() {
  // Nothing is written until the damage is known; from the name on, every
  // piece goes out as soon as it is formed.
  DamageModel();
  DiceRounding(Damage.DamageDice);
  WoundMultiplierTable();
  name_column();
  DiceField();
  WoundDiceColumn();
  figures_field();
  EnergyDensityStep();
  PenetrationBandTable();
  armour_field();
  penetration_column();
}

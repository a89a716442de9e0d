// One reset brings every program-wide value of the routine back to its start,
// whatever a run before it left behind: the calculator's twin of the
// platform's process-state test.

#include "calculator/program_values.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "calculator/catalogue_loader.h"
#include "calculator/damage_model.h"
#include "calculator/dice_rounding.h"
#include "calculator/energy_density.h"
#include "calculator/energy_estimator.h"
#include "calculator/listing_loop.h"
#include "calculator/wound_multiplier.h"

namespace {

// A value unlike any start, which is always 0 or empty.
template <class T>
T dirty() {
  if constexpr (std::is_arithmetic_v<T>)
    return T{7};
  else if constexpr (std::is_same_v<T, std::string>)
    return "dirty";
  else
    return T{dirty<typename T::value_type>()};  // an array of one entry
}

// Initialises a member of any type with a value unlike its start.
struct Dirty {
  template <class T>
  operator T() const {
    return dirty<T>();
  }
};

// How many members the group has: the most initialisers it takes. None of
// its members is itself a struct, so each initialiser is one member.
template <class Group, class... Initialisers>
constexpr std::size_t member_count() {
  if constexpr (requires { Group{Initialisers{}..., Dirty{}}; })
    return member_count<Group, Initialisers..., Dirty>();
  else
    return sizeof...(Initialisers);
}

template <class Group, std::size_t... Member>
Group dirtied(std::index_sequence<Member...>) {
  return Group{(static_cast<void>(Member), Dirty{})...};
}

// The group with every member changed from its start, a member added later
// included, without naming one.
template <class Group>
Group dirtied() {
  return dirtied<Group>(std::make_index_sequence<member_count<Group>()>());
}

// Every group of program-wide values. A group added to the routine belongs
// here too.
template <class Visit>
void for_each_group(Visit visit) {
  visit(RunSequence, "RunSequence");
  visit(Catalogue, "Catalogue");
  visit(Listed, "Listed");
  visit(Loader, "Loader");
  visit(Estimator, "Estimator");
  visit(Listing, "Listing");
  visit(Damage, "Damage");
  visit(Dice, "Dice");
  visit(Wound, "Wound");
  visit(Armour, "Armour");
}

TEST(ProgramValues, OneResetBringsBackEveryValueAsInANewProcess) {
  for_each_group([](auto& group, const char* name) {
    using Group = std::remove_reference_t<decltype(group)>;
    group = dirtied<Group>();
    ASSERT_FALSE(group == Group{}) << name << " was not changed";
  });

  reset_program_values();

  for_each_group([](const auto& group, const char* name) {
    using Group = std::remove_cvref_t<decltype(group)>;
    EXPECT_TRUE(group == Group{}) << name << " keeps a value of the run before";
  });
}

}  // namespace

#pragma once
#include <string_view>
// The built-in catalogue text: 12 comma-terminated items a row, ending with
// the row named "X". A view, so that tests can point the loader elsewhere.
extern std::string_view CatalogueData;

#include "calculator/catalogue_data.h"
// Placeholder until the catalogue's rows land: the end row alone.
std::string_view CatalogueData = "0,0,0,0,0,0,0,0,0,0,0,\"X\",";

#include "calculator/catalogue_loader.h"
// Placeholder until the loader lands.
void CatalogueLoader() {}

#pragma once
// Reads the built-in catalogue into the catalogue arrays.
void CatalogueLoader();

#pragma once
// Opens the shipped command catalogue for viewer tests. Kept apart because the catalogue's
// data-set headers and the viewer's headers both name a TBookmark.
#include <string>

// Builds the catalogue from the shipped script in Folder (created if missing).
void Open_Shipped_Catalogue(const std::string& Folder);
void Close_Shipped_Catalogue();

#pragma once
// How the playlist page edits an item of the template import (810, 831): the import family
// installs the editor at start-up; without one the page reports the wizard not built yet.
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// True when the user confirmed; Content then holds the item's new lines.
using TImport_Item_Editor = std::function<bool(std::uint32_t Command, std::vector<std::string>& Content)>;

// Installs the editor; returns the one it replaces.
TImport_Item_Editor Set_Import_Item_Editor(TImport_Item_Editor Editor);
const TImport_Item_Editor& Import_Item_Editor();

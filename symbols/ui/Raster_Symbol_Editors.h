#pragma once
// The raster symbol editor and its copy dialog are windows of their own; the raster symbol
// picker reaches them through this registry, which their library fills at start-up through
// Register_Raster_Symbol_Editors. Until then "Edit" and "Copy Then Edit" of the picker report
// Raster_Symbol_Editor_Not_Built as a failure and change no file. Main thread only.

#include <functional>
#include <string>

struct TRaster_Symbol_Editors {
    // The editor on one bitmap file; true when it saved the symbol.
    std::function<bool(const std::string& FileName)> Edit;
    // The copy dialog: the number of the symbol to copy (preset with Source); true on OK.
    std::function<bool(int& Source)> Ask_Copy_Source;
};

inline constexpr const char* Raster_Symbol_Editor_Not_Built = "the raster symbol editor is not built yet";

// Installs the editors and answers those replaced.
TRaster_Symbol_Editors Register_Raster_Symbol_Editors(TRaster_Symbol_Editors Editors);
const TRaster_Symbol_Editors& Raster_Symbol_Editors();
bool Raster_Symbol_Editors_Registered();

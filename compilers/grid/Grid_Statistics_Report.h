#pragma once
// The statistics report of a grid file: the statistics of the grid as a UTF-8, tab-separated
// text file beside it (the grid's name with ".txt"), written through the atomic-replace helper
// and opened with the system's viewer unless the run is a batch run. Nothing is written when
// the grid cannot be loaded.

#include <string>

// False when the grid cannot be loaded or the file cannot be written.
bool Grid_Statistics_Report(const std::string& Grid_File_Name);

#pragma once
// Conversion of a legacy ".grd" grid into a grid file by the console converter GrdUpgrader.

#include <string>

// folder + "GrdUpgrader", else folder + "Converter_Tool/GRDStandalone/GrdUpgrader", else "".
std::string Find_Grd_Upgrader(const std::string& folder);

// Converts source into target; true when target is ready to load. message receives the text to
// show in every case: the reuse notice, the converter's output and the failure texts. A target
// that already holds a file is reused without running anything. Never raises.
bool Run_Grd_Upgrader(const std::string& source, const std::string& target, const std::string& converter,
                      std::string& message, int timeout_ms);

#pragma once
// Conversion of a legacy version-15 ".mod" solid model into a solid file by the console
// converter ModUpgrader.

#include <cstdint>
#include <string>

// Folder + "ModUpgrader", else Folder + "Converter_Tool/MODStandalone/ModUpgrader", else "".
std::string Find_Mod_Upgrader(const std::string& Folder);

// Target = the full path of Source with the extension ".VnMod"; emptied when the conversion
// fails. Message as Run_Mod_Upgrader gives it.
bool Convert_Legacy_Solid(const std::string& Source, const std::string& Converter, std::string& Target,
                          std::string& Message, std::uint32_t Timeout);

// Converts Source into Target; true on success or when Target already holds a converted file
// (reused without running anything). Message receives the reuse notice, or the converter's
// output followed by the failure text. Never raises.
bool Run_Mod_Upgrader(const std::string& Source, const std::string& Target, const std::string& Converter,
                      std::string& Message, std::uint32_t Timeout);

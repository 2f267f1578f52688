#pragma once
// The kinds of project lookup table, by the names of their row tables.

#include <string>

constexpr int kMiscTableTypeCount = 21;
extern const char* const MiscTableTypeNames[kMiscTableTypeCount];

// True when the name is one of MiscTableTypeNames (without case).
bool IsMiscTableType(const std::string& Name);

#pragma once
// The settings section of each hydrochemistry command's nitrate options (INCLUDE_NITRATE,
// NITRATE_COLUMN, NITRATE_AS_NO3): the option page that binds them and the ion builder that
// reads them ask the same function. Empty for a command without nitrate options. Pure.

#include <string>

std::string Hydrochem_Nitrate_Section(int Command);

#pragma once
// AtdUpgrader: a legacy datasheet (".atd") into the datasheet file (".VnDat"). The legacy file is
// an XML header (root HEADER, up to the first "</HEADER>") and, from the next line on, the rows
// as tab-separated fields that may be quoted. Every column and row is kept; legacy column types
// are mapped to the current ones, the row-enabled "Use" column is put first, and number-format
// and coordinate settings missing from the header are filled in (the number format from the
// user's regional settings, the coordinates from the program's defaults: UTM zone 13, WGS 84).
//
// The text's encoding: a byte-order mark decides; without one the code page given, 0 meaning
// Windows ANSI (1252). The header must not declare a document type or entities.

#include "core/Zap_Types.h"

#include <string>

// True when the file is in place; every failure is one error message of the result (which may
// be absent), and the output is then not created.
bool Convert_ATD_To_VnDat(const std::string& input, const std::string& output, TZap_Conversion_Result* result,
                          int code_page);

#pragma once
// KvclUpgrader: a legacy command script (".kvcl") into a command script (".VnCmd") and, beside
// it, a review report (the output's name with the extension ".conversion.txt") that lists name
// changes, conversions and disabled lines, line by line. Settings lines ("DEFINE:", "COLOR:")
// gather under the next "EXECUTE:" or "DATASHEET:" item; command names are resolved against the
// current names; whatever has no current form stays in the script as disabled comment lines, so
// nothing of the legacy script is lost.
//
// Both files are written under temporary names and each is placed by a move that never replaces
// a file: an output or report that exists before the run fails it before anything is written,
// and a failed run leaves neither file.

#include "core/Zap_Types.h"

#include <string>
#include <vector>

// True when the command script and the report are in place; every failure is one error message
// of the result (which may be absent).
bool Convert_Kvcl_To_VnCmd(const std::string& input, const std::string& output, TZap_Conversion_Result* result);

// The report's name for an output: its extension replaced by ".conversion.txt".
std::string Kvcl_Report_File(const std::string& output);

// Appends "<kind> line <n>: <text>".
void Report_Line(std::vector<std::string>& report, int line_number, const std::string& kind, const std::string& text);
// The settings line of a "DEFINE:" or "COLOR:" line: SECTION KEY and the value if any (section
// and key in capitals). False when the section or the key is missing.
bool Parse_Setting_Statement(const std::string& line, std::string& setting);

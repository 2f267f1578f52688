#pragma once
// Where the import family's findings go: the operation's error object (Global_Error_Obj, the
// project's "ImportError.log" during an import) or, without one, the program's log as
// "<caption> <text>". Never raises.

#include "settings/ErrorObj.h"

#include <string>
#include <vector>

void Report_Reader_Error(TErrorSeverity Severity, const std::string& Caption, const std::string& Text);
// "Line contents = " + lineText + "\r\n" + message when lineText is given, else the message;
// an error when isError, otherwise a warning.
void Report_Import_Error(const std::string& Caption, const std::string& LineText, bool IsError, const std::string& Message);
// The line's entries in single quotes (embedded quotes doubled), joined by ", ", trailing blank
// entries left out; reported as a warning.
void Report_Line_Error(const std::string& Caption, const std::vector<std::string>& Line, const std::string& Message);
std::string Line_Error_Text(const std::vector<std::string>& Line);

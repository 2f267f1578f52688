#pragma once
// The content of a report-text item (1095): one "REPORT_TEXT=" line per paragraph, its text as
// UTF-8 in standard Base64, then "REPORT_BOLD=" and "REPORT_CENTER=" with 1 or 0. Readers also
// take a Base64 value continued on the following lines, blank lines anywhere and the lines in
// any order.

#include <string>
#include <vector>

// The decoded paragraphs, one per REPORT_TEXT line; raises Exception "Invalid report text
// content." for any other line.
std::vector<std::string> Parse_Report_Text(const std::vector<std::string>& Lines);
// The paragraphs joined with CR LF.
std::string Report_Text_Of(const std::vector<std::string>& Lines);
// The content lines of paragraphs and the two flags.
std::vector<std::string> Report_Text_Lines(const std::vector<std::string>& Paragraphs, bool Bold, bool Centred);
// True when one line is Key + "=1" (a whole line, without case).
bool Content_Flag_On(const std::vector<std::string>& Lines, const std::string& Key);

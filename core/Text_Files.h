#pragma once
// Logged routines for plain files: text as line lists or one string, text appended to a log-like
// file, numbers one per line, a tab report and literal replacements, XML documents; and the
// lenient number parsers that accept digit-group separators.
//
// A line list is a std::vector<std::string> of UTF-8 lines. Text files are read as UTF-8 unless
// a byte-order mark (UTF-8, UTF-16) says otherwise; lines end at CR, LF or CR LF; files are
// written as UTF-8 with CR LF after every line. Whole files (text lists, strings, numeric text,
// XML) are replaced atomically, so a failed save keeps the old file.
// Each logged routine adds the messages of its outcome to the optional result record and sets
// its Success to that outcome.

#include "core/Conversions.h"
#include "core/Zap_Types.h"
#include "platform/MemoryStream.h"

#include <QStringConverter>

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

using TText_Lines = std::vector<std::string>;

// ---- Lenient number parsing

// Removes the group separator wherever it stands before the last decimal separator (all of
// them when there is none). Unchanged when the group separator is empty or equals the decimal.
std::string Remove_Group_Separators(const std::string& text, const std::string& groupSeparator,
                                    const std::string& decimalSeparator);
// Removes every ",", "'" and blank.
std::string Remove_Integer_Separators(const std::string& text);
// Trimmed text read with the format's decimal separator (no grouping); when that fails, once
// more without the group separators, if removing them changed anything.
bool Try_Str_To_Float_Lenient(const std::string& text, double& value, const TFormatSettings& format);
bool Try_Str_To_Float_Local(const std::string& text, double& value);
bool Try_Str_To_Int_Lenient(const std::string& text, int& value);
double Str_To_Float_Or_Fmt(const std::string& text, double def, const TFormatSettings& format);
double Str_To_Float_Or(const std::string& text, double def);
int Str_To_Int_Or(const std::string& text, int def);

// ---- Logged text files

// Called for each line (numbered from 1); clearing carryOn stops the reading.
using TText_Line_Callback = std::function<void(const std::string& line, int lineNumber, bool& carryOn)>;

bool Clear_Text_File(const std::string& fileName, TZap_Conversion_Result* result = nullptr);
// Appends the lines of text (split at CR, LF or CR LF), and an empty line with addBlankLine.
// An empty text succeeds without touching the file.
bool Append_Text_Lines(const std::string& fileName, const std::string& text, bool addBlankLine,
                       TZap_Conversion_Result* result = nullptr);
bool Save_Text_List(const std::string& fileName, const TText_Lines* list, TZap_Conversion_Result* result = nullptr);
// With an encoding the file starts with its byte-order mark; without one it is UTF-8 without.
bool Save_Text_List_Encoded(const std::string& fileName, const TText_Lines* list,
                            std::optional<QStringConverter::Encoding> encoding,
                            TZap_Conversion_Result* result = nullptr);
bool Save_Text_Array(const std::string& fileName, const std::vector<std::string>& lines,
                     std::optional<QStringConverter::Encoding> encoding, TZap_Conversion_Result* result = nullptr);
// Writes the contents as they are (no line ends added).
bool Save_Text_String(const std::string& fileName, const std::string& contents,
                      std::optional<QStringConverter::Encoding> encoding, TZap_Conversion_Result* result = nullptr);
// The lines each followed by CR LF with keepLineBreaks, else run together. An existing file
// that cannot be read raises EFOpenError / EReadError.
bool Load_Text_String(const std::string& fileName, std::string& text, bool keepLineBreaks,
                      TZap_Conversion_Result* result = nullptr);
bool Load_Text_List(const std::string& fileName, TText_Lines* list, TZap_Conversion_Result* result = nullptr);
// The first maxLines lines at most.
bool Load_Text_Head(const std::string& fileName, TText_Lines* list, int maxLines,
                    TZap_Conversion_Result* result = nullptr);
bool Read_Text_Lines(const std::string& fileName, const TText_Line_Callback& onLine,
                     TZap_Conversion_Result* result = nullptr);
// A report of the tab characters of each line, replacing the stream's contents.
bool Write_Text_Scan_Report(const std::string& fileName, TMemoryStream* output, TZap_Conversion_Result* result = nullptr);
// The file's lines with each (search, replacement) pair applied ignoring case, in order, into
// the stream; a pair with an empty side is skipped. The file is not changed.
bool Apply_Replacement_Pairs(const std::string& fileName, TMemoryStream* output, const std::vector<std::string>& searches,
                             const std::vector<std::string>& replacements, TZap_Conversion_Result* result = nullptr);

// ---- Numeric text files

// The trimmed text up to its first tab, line feed, carriage return or blank.
std::string First_Text_Token(const std::string& text);
// The first token read in the user's format, else in the invariant one.
bool Parse_Leading_Number(const std::string& text, double& value);
// One number at the start of every non-blank line; at least minCount of them when above 0.
bool Load_Numeric_Text(const std::string& fileName, std::vector<double>& values, int minCount,
                       TZap_Conversion_Result* result = nullptr);
// Each value through the format mask ("0.00") in the invariant format, one a line.
bool Save_Numeric_Text(const std::string& fileName, const std::vector<double>& values, const std::string& formatMask,
                       TZap_Conversion_Result* result = nullptr);
// Each value with its own mask, the single mask, or "0.###############"; then a blank and its
// label when the label is not empty.
bool Save_Labelled_Numeric_Text(const std::string& fileName, const std::vector<double>& values,
                                const std::vector<std::string>& labels, const std::vector<std::string>& formatMasks,
                                TZap_Conversion_Result* result = nullptr);

// ---- XML files

// A document that does not parse is a failure, named with the parser's reason and offset.
bool Load_Xml_Document_Logged(const std::string& fileName, pugi::xml_document* document,
                              TZap_Conversion_Result* result = nullptr);
bool Save_Xml_Document_Logged(const pugi::xml_document* document, const std::string& fileName,
                              TZap_Conversion_Result* result = nullptr);

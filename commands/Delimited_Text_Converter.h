#pragma once
// Delimited text (tabs, commas, semicolons or runs of blanks between the fields, title rows or
// none, rows of unequal length) normalised into plain CSV before an import reads it: one
// comma between fields, every row as wide as the widest, fields quoted only where CSV needs it
// (a comma, a double quote or a line break; inner quotes doubled), blank lines dropped.
//
// The input is read as UTF-8 unless a byte-order mark names UTF-16; text that is not valid
// UTF-8 is read as Latin-1. The output is UTF-8 without a mark, every line ended by CR LF.
// Failures are error messages in the result record and a false result, with nothing written;
// only an input file that cannot be read raises (EFOpenError). A file output is replaced
// atomically.

#include "core/Zap_Types.h"

#include <string>
#include <vector>

class TStream;

enum TZap_Text_Delimiter { ztdAuto = 0, ztdTab = 1, ztdComma = 2, ztdSemicolon = 3, ztdSpace = 4 };

// Tab, semicolon or blank for their kinds, the comma for every other kind.
char Zap_Text_Delimiter_Char(TZap_Text_Delimiter kind);
// The kind of one line's delimiter (decimal commas such as 1,5 do not count against ';').
TZap_Text_Delimiter Detect_Line_Delimiter(const std::string& line);

// The loose splitting of delimited text: leading and trailing blanks and control characters
// around fields are dropped, any of them also ends an unquoted field, a field in double quotes
// may hold blanks and delimiters ("" inside stands for one quote), and a delimiter at the end
// gives a last empty field. With the blank as delimiter every run of blanks separates fields.
std::vector<std::string> Split_Delimited_Text(const std::string& text, char delimiter);
// The fields joined for Split_Delimited_Text: a field holding a blank, a control character,
// a quote or the delimiter is quoted.
std::string Join_Delimited_Text(const std::vector<std::string>& fields, char delimiter);

// One field as CSV writes it.
std::string CSV_Quoted_Field(const std::string& field);

class TDelimited_Text_To_CSV_Converter {
public:
    // Header_Rows title rows stand at the top; Include_Header starts the output with a title
    // row (the last title row, or Column1 ... ColumnN when it is blank); Normalize_All_Rows
    // treats every row, title rows included, as data; Collapse_Delimiters makes a run of
    // delimiters separate only two fields (not for blank-separated text, where runs always
    // count once). Output goes to Output_Stream with Write_To_Stream, else to Output_File.
    // True when the output was written.
    bool Execute(const std::string& Input_File, const std::string& Output_File, TStream* Output_Stream,
                 bool Write_To_Stream, TZap_Text_Delimiter Input_Delimiter, int Header_Rows, bool Include_Header,
                 bool Normalize_All_Rows, bool Collapse_Delimiters, TZap_Conversion_Result& Result_List);
};

// Execute to the stream (no file), with Result_List or a record of its own when it is null;
// the record's success flag takes the result.
bool Convert_Delimited_Text_To_Stream(const std::string& Input_File, TStream* Output_Stream,
                                      TZap_Text_Delimiter Input_Delimiter, int Header_Rows, bool Include_Header,
                                      bool Normalize_All_Rows, bool Collapse_Delimiters,
                                      TZap_Conversion_Result* Result_List);

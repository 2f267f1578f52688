#pragma once
// Output files of the commands that produce a table: automatic output names, the file name of
// one output kind, the saving of a command's output datasheet, and TFormat_Converter, which
// turns a datasheet into delimited text lines and writes lines in the narrowest encoding that
// holds them (ASCII, else UTF-8 with its mark EF BB BF), CR LF after every line.
//
// Output options are read from the section the caller names, with the kind word K in upper
// case ("CSV", "TXT", "VNDAT"): "OUTPUT_" K "_AUTOMATIC" (make the name up), "OUTPUT_" K
// "_FILE" (the chosen name); for the output datasheet also "OUTPUT_VNDAT_SAVE". Every file is
// replaced atomically. Main thread only.

#include <string>
#include <vector>

class TSuperGrid;

// The first of project folder + Name + "_01." + Extension, "_02.", ... ("_100." after
// "_99.") that does not exist. Never fails.
std::string Unique_Output_Name(const std::string& Name, const std::string& Extension);

// The file of one output kind of a command: an automatic name from the command's catalogue
// name (without "_CMD"), or the chosen file; a chosen name that is empty or only an extension
// gives project folder + "Untitled." + the kind in lower case.
std::string Output_File_Name(const std::string& Section, const std::string& Kind, int Command);

// Fits the columns, then saves the sheet as a datasheet file when "OUTPUT_VNDAT_SAVE" is on
// (outside batch mode an existing chosen file may be renamed by the user first), else titles
// it "untitled"; then offers to update the project dimensions. Section null: the command's
// catalogue name without "_CMD".
void Save_Output_Datasheet(int Command, TSuperGrid& Grid, const std::string* Section = nullptr);

// How the values of a sheet are quoted in its text lines: never, always (inner quotes doubled),
// or only when a reader would misread them: a value holding the delimiter, a double quote or a
// line break, and with a blank delimiter also an empty value or one holding a blank.
enum class TValue_Quoting { None, All, As_Needed };

class TFormat_Converter {
public:
    enum TEncoding { Encoding_ASCII, Encoding_UTF8 };
    // The character code that writes one value per line.
    static constexpr char One_Value_Per_Line = 4;

    // UTF-8 when any character of the lines lies above code 127.
    static TEncoding GetEncoding(const std::vector<std::string>& String_List);
    // An unusable name is logged as an error line and nothing is written; failures while
    // writing raise.
    static void StringList_2_Unicode_File(const std::vector<std::string>& String_List, const std::string& File_Name);
    // Appends the sheet's lines: the title line and, for a sheet with a units row, the units
    // line (the unit's caption, else the column type's name) with Include_Titles, then one line
    // per enabled data row within the used rows, columns 2 to the last used one. Remove_Commas
    // drops the user's thousands separator from values. A title is quoted with Include_Quotes
    // or when it holds the delimiter. An empty sheet is reported as an error line and adds
    // nothing.
    static void SuperGrid_2_StringList(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List,
                                       char Delimiter, bool Include_Quotes, bool Include_Titles, bool Remove_Commas);
    static void SuperGrid_2_StringList(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List,
                                       char Delimiter, TValue_Quoting Quoting, bool Include_Titles,
                                       bool Remove_Commas);
    // SuperGrid_2_StringList, then StringList_2_Unicode_File when File_Name is not empty.
    static void SuperGrid_2_Unicode_File(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List,
                                         char Delimiter, bool Include_Quotes, bool Include_Titles, bool Remove_Commas,
                                         const std::string& File_Name);
};

void SuperGrid_2_Unicode_File(const TSuperGrid& SuperGrid, std::vector<std::string>& String_List, char Delimiter,
                              bool Include_Quotes, bool Include_Titles, bool Remove_Commas,
                              const std::string& File_Name);

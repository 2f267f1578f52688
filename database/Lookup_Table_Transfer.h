#pragma once
// Type records moving in and out of one type table (LithType, StratType, AquiferType ...): the
// tab file (".tab": Name, pattern "number/size/background/foreground/thickness", fill percent,
// density, G value, one type a line, fields between TABs), the keyword file ("<KEY2.0>" or
// "<KEY99>" on its first line, then NAME TAB "number/size/background/foreground/fill/Y/thickness/
// gvalue"), another project's table of the same name, and the merge of imported records into the
// table by Name.
//
// Every import merges by Name (ignoring case) inside one transaction of the project connection:
// a failure or a cancel half way leaves the table as it was. An existing type whose stored
// pattern differs from the imported one is put to the pattern chooser (keep the stored pattern,
// take the imported one, or cancel; its for-all box answers every further conflict alike).
// New types without a G value (-1) get the editor's MaxGValue + 1, which only grows.
//
// Readers distrust the file: an unreadable file raises EReadError naming it; a keyword file
// without its header raises EConvertError "<file> is not a valid Dravel Key Word file.".
// Writers replace the file atomically and raise EWriteError naming the file when that fails.
// Floating-point fields (pattern size, density, G value) are written in the invariant general
// format (up to 15 significant digits); UTF-8 files start with a byte-order mark.
//
// SQL values are bound; table and column names are quoted by the connection. Main thread only.

#include "core/Text_Files.h"
#include "core/TypeDefs.h"
#include "platform/DbVariant.h"

#include <functional>
#include <string>
#include <vector>

class TDataSet;
class TFDConnection;

// One type record in transit.
struct TGeoUnit {
    std::string Name;
    Pattern_Rec Pattern{};
    int Percent = 100;
    double Rock_Density = 1.0;
    double GValue = -1.0;   // -1: the next free G value for a new type, the stored one for an old
    bool Show = true;

    // Name "unknown", Percent 100, Rock_Density 1, GValue -1, the default pattern; Show unchanged.
    void SetToDefault();
};

inline constexpr const char* Keyword_Header_2 = "<KEY2.0>";
inline constexpr const char* Keyword_Header_99 = "<KEY99>";
inline constexpr const char* Import_Cancelled_Message = "Import cancelled by user.";
// The longest Name written into a type table, in characters.
inline constexpr int Geo_Unit_Name_Length = 80;

// The five industry-standard lithology tables of the tables folder, in menu order (AASHTO,
// BSCS, MIT, USCS, USDA).
const std::vector<std::string>& Standard_Lithology_Files();

// ---- lines

// SetToDefault, then Name (trimmed; a leading double quote and its closing one dropped), pattern,
// fill percent (100 when no integer), density and G value (each 1.0 when not a number; an empty
// or missing field keeps the default). Show is true.
TGeoUnit Parse_Tab_Line(const std::string& Line);
// SetToDefault, then Name (trimmed) and the '/' parts: number, size, background, foreground,
// fill percent, (skipped), thickness (1 when no integer); density 1.0, G value -1. Show is true.
TGeoUnit Parse_Keyword_Line(const std::string& Line);
// "<KEY99>" or "<KEY2.0>" begins the line.
bool Is_Keyword_Header(const std::string& Line);
// The pattern of a new type whose pattern number and foreground are both 0 and whose Name
// starts with a three-character integer n: number n div 10, foreground Trunc((n mod 100) / 100 *
// 16777215). Otherwise the pattern as it is.
Pattern_Rec Pattern_From_Name_Digits(const std::string& Name, const Pattern_Rec& Pattern);

// ---- files

// The records of the non-empty lines.
std::vector<TGeoUnit> Read_Tab_File(const std::string& FileName);
// The records of the non-empty lines after the header (at least one more line must follow it).
std::vector<TGeoUnit> Read_Keyword_File(const std::string& FileName);

// Runs Each on every record of the dataset in its order, from its first record (opening it when
// closed, posting a pending edit); the current record is restored and the controls are disabled
// meanwhile.
void For_Each_Type_Record(TDataSet& DataSet, const std::function<void()>& Each);
// The current record's "PatternTypeId/PatternSize/Background/Foreground/PatternThick".
std::string Record_Pattern_Text(const TDataSet& DataSet);

// The lines of the dataset's records (For_Each_Type_Record).
TText_Lines Tab_File_Lines(TDataSet& DataSet);
// Header "<KEY2.0>" when Dvkey, else "<KEY99>"; names in upper case.
TText_Lines Keyword_File_Lines(TDataSet& DataSet, bool Dvkey);
// Nothing for a blank name. UTF-8 with its byte-order mark.
void Export_Tab_File(const std::string& FileName, TDataSet& DataSet);
// Nothing for a blank name. "<KEY2.0>" and UTF-8 with its byte-order mark for the ".dvkey"
// extension (any case); "<KEY99>" and 7-bit ASCII (other characters as '?') otherwise.
void Export_Keyword_File(const std::string& FileName, TDataSet& DataSet);

// ---- merging by Name

// The chooser's answer for one name whose stored pattern differs from the imported one.
struct TPattern_Answer {
    bool Cancel = false;
    bool Keep = true;      // the stored pattern stays
    bool For_All = false;  // the same answer for every further conflict of this import
};
using TPattern_Chooser =
    std::function<TPattern_Answer(const std::string& Name, const Pattern_Rec& Stored, const Pattern_Rec& Imported)>;

// Kept across the records of one import.
struct TGeo_Import_State {
    bool Ask = true;    // put pattern conflicts to the chooser
    bool Keep = true;   // the last decision
};

// Keep for equal patterns without asking (Ask and Cancel unchanged); otherwise the chooser's
// answer, with Ask := not for-all. Without a chooser a conflict keeps the stored pattern.
bool Choose_Pattern(const TPattern_Chooser& Chooser, const std::string& Name, const Pattern_Rec& Stored,
                    const Pattern_Rec& Imported, bool& Ask, bool& Cancel);

// Writes imported records into one type table on a connection. The table's first column is its
// key; its rows are read once, and the rows this writer inserts are found by later records.
class TType_Table_Merger {
public:
    TType_Table_Merger(TFDConnection& Conn, const std::string& Table, double& MaxGValue, TPattern_Chooser Chooser);

    // Updates the type named u.Name (the pattern only when not kept) or inserts it; false when
    // the user cancelled at the chooser (nothing written).
    bool Add_Or_Update_Geo_Unit(TGeoUnit u, TGeo_Import_State& State);
    // One row of another project's table (its column names and values): an existing name with a
    // kept pattern is skipped; otherwise every column of the table but the key is copied from
    // the source column of the same name (GValue from "G-Value" when the source has no GValue).
    // False when the user cancelled.
    bool Copy_Project_Row(const std::vector<std::string>& Columns, const std::vector<TVariant>& Values,
                          TGeo_Import_State& State);

    const std::vector<std::string>& Columns() const { return columns_; }

private:
    struct TStored {
        TVariant Key;
        std::string Name;
        Pattern_Rec Pattern{};
        TVariant GValue;
    };
    TStored* Find(const std::string& Name);
    std::string Column(const std::string& Name) const;   // quoted
    void Read_Rows();

    TFDConnection& conn_;
    std::string table_;
    double& maxGValue_;
    TPattern_Chooser chooser_;
    std::vector<std::string> columns_;
    std::vector<TStored> rows_;
};

// The units merged into the table in one transaction (a savepoint inside the caller's); a
// cancel at the chooser raises Exception "Import cancelled by user."; any error rolls back and
// passes on. Commits when Accept answers true, else rolls back; true when committed.
bool Merge_Geo_Units(TFDConnection& Conn, const std::string& Table, const std::vector<TGeoUnit>& Units, double& MaxGValue,
                     const TPattern_Chooser& Chooser, const std::function<bool()>& Accept);
// The rows of Source's table SourceTable, in Name order, merged into Target's Table as
// Copy_Project_Row says, in one transaction ended by Accept as above.
bool Merge_Project_Table(TFDConnection& Source, const std::string& SourceTable, TFDConnection& Target,
                         const std::string& Table, const TPattern_Chooser& Chooser, const std::function<bool()>& Accept);

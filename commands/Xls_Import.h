#pragma once
// Worksheets of Excel workbooks (.xlsx, .xlsm) as table sources, read through GDAL/OGR's
// XLSX driver with headers off and every field as text, so that the used range counts from
// row 1 and column A whatever its first used cell: a sheet used from C5 gives four empty rows
// and two empty columns in front. The workbook is only read. Old binary workbooks (.xls) are
// refused with a warning naming the file. Numbers come as text with the user's decimal
// separator. Main thread only.

#include "commands/Table_Import.h"

#include <map>
#include <string>
#include <vector>

// The used part of one worksheet.
struct TWorksheet_Cells {
    int Sheet_Count = 0;
    int Used_Rows = 0;      // the last used row, from row 1
    int Used_Columns = 0;   // the last used column, from column A
    std::map<int, std::vector<std::string>> Rows;  // 1-based row -> its cells from column A
};

// Reads worksheet Sheet (from 1) into Cells. Refuses with the program's warnings (sheet index
// below 1 or beyond the count, a sheet reaching column 200) or an "Error: Excel import
// failed: " line; the line is returned in Message and the result is false.
bool Read_Worksheet_Cells(const std::string& File_Name, int Sheet, TWorksheet_Cells& Cells, std::string& Message);

// The worksheet names of a workbook in sheet order; false with the "Error: Excel import
// failed: " line in Message when it cannot be read.
bool Read_Worksheet_Names(const std::string& File_Name, std::vector<std::string>& Names, std::string& Message);

// True for a name with the old binary workbook extension ".xls" (case ignored).
bool Is_Binary_Workbook_Name(const std::string& File_Name);

class TXls2TY : public TImp2TY {
public:
    bool OpenSource() override;
    void CloseSource() override;
    bool SourceIsOpen() override { return fOpen; }
    void GotoLine(int n) override { LineNo = n + 1; }
    // The common settings and "DATASHEET" (the worksheet number, 1).
    void ReadIniVars(const std::string& APrimary) override;
    bool NextDataRow(std::vector<std::string>& DataLine) override;

    std::int32_t Used_Columns = 0;
    std::int32_t Sheet_Num = 1;
    TWorksheet_Cells XlsArray;

private:
    bool fOpen = false;
};

class TTime_Series_Excel_Importer : public TXls2TY {
public:
    // One title row with AHas_Headings, else none.
    void Configure(const std::string& AFile_Name, std::int32_t AWorksheet, bool AHas_Headings);
    void ReadIniVars(const std::string&) override {}
};

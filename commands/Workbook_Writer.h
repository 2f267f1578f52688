#pragma once
// Cells written into one worksheet of an existing Excel workbook (.xlsx, .xlsm): the workbook's
// zip container is read into memory, only the touched cells of the chosen sheet's XML change
// (plus a text number format in the styles when asked for), and the whole workbook is then
// replaced atomically, so that a failure at any point leaves the file as it was. Every other
// part, sheet, cell, style and formula stays as it is; a workbook whose calculation chain
// named a formula that was overwritten loses that chain, which the spreadsheet program
// rebuilds.
//
// Failures raise Exception with a message meant for the user. Main thread only.

#include <memory>
#include <string>

class TWorkbook_Writer {
public:
    static constexpr int Max_Columns = 16384;

    // Reads the workbook; raises when it is no workbook of this kind.
    explicit TWorkbook_Writer(const std::string& File_Name);
    ~TWorkbook_Writer();
    TWorkbook_Writer(const TWorkbook_Writer&) = delete;
    TWorkbook_Writer& operator=(const TWorkbook_Writer&) = delete;

    int Sheet_Count() const;
    // Sheet from 1, in the workbook's order; raises outside the sheets.
    void Select_Sheet(int Sheet);
    // The column right of the used range of the selected sheet (2 for an empty sheet, whose
    // used range is A1).
    int Next_Free_Column() const;

    // Row and column from 1. Text becomes an inline text cell (an empty text empties the cell);
    // with As_Text the cell also gets the text number format "@". A number becomes a number
    // cell. A cell's own style is kept; a formula in it is replaced.
    void Set_Text(int Row, int Column, const std::string& Text, bool As_Text);
    void Set_Number(int Row, int Column, double Value);

    // Replaces the workbook file with the changed one.
    void Save();

    // True when the spreadsheet program's lock file for the workbook is present (another
    // program has it open for editing) or the file may not be written.
    static bool Is_Locked_Or_Read_Only(const std::string& File_Name);

private:
    struct TState;
    std::unique_ptr<TState> d;
};

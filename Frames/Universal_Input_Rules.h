#pragma once
// What the "Data Source" page shows and binds for one command: the four fixed rows (captions
// per page, the datasheet key and its section), the extra rows (datasheet, text-file and
// workbook keys with their seeded defaults), the workbook note and the sections the source
// choice lives in. The commands' input readers read the same keys, so the names here are the
// stored format. Pure and thread-safe; the frame (Frames/ui/Universal_Input_Frame.h) only
// builds what this says.

#include "commands/Command_Declarations.h"

#include <array>
#include <string>
#include <vector>

struct TInput_Row {
    bool Visible = true;
    // Captions without a trailing ":"; the datasheet and text-file pages share theirs.
    std::string Caption;
    std::string Excel_Caption;
    // Datasheet binding; an empty key leaves the datasheet row unbound and hidden.
    std::string Section;
    std::string Key;
    bool Sheet_Visible = true;
    // Shown on the datasheet page even where the kind hides the row (an output row).
    bool Sheet_Forced = false;
    bool Shown_On_Sheet() const { return (Visible && Sheet_Visible) || Sheet_Forced; }
};

struct TInput_Extra {
    std::string Title;
    // Empty: the row is not on the datasheet page.
    std::string Sheet_Section;
    std::string Sheet_Key;
    // Empty: the row is not on that page.
    std::string ASCII_Key;
    int ASCII_Default = 0;
    std::string Excel_Key;
    int Excel_Default = 0;
    // The workbook row is a column-number spin, not a column list; spins then allow 1..16384.
    bool Excel_Spin = false;
};

struct TInput_Output {
    std::string Title;
    std::string Key;
};

struct TInput_Layout {
    TUniversal_Input_Mode Kind = uimBoreholeAndXYZG;
    bool XY_Only = false;
    bool XYZ_Only = false;
    bool Hydrochem = false;
    std::string Column_Section;
    std::string Source_Section;
    std::array<TInput_Row, 4> Rows;  // X, Y, Z, G
    std::vector<TInput_Extra> Extras;
    std::string Excel_Note = "XYZ uses the project output coordinates and units.";
    bool Excel_Note_Visible = true;
    // The datasheet "Output Columns" group (keys in the page's section).
    std::vector<TInput_Output> Sheet_Outputs;
    // Predicted and residual columns (datasheet keys; an empty predicted key: residual only).
    bool Residuals = false;
    std::string Predicted_Key;
    // "Input Columns" instead of "Data Columns" when the page also names outputs.
    std::string Column_Group_Title = "Data Columns";
    // One workbook output row per result title (Excel page, keys EXCEL_OUTPUT_0 ...).
    std::vector<std::string> Excel_Outputs;
};

TInput_Layout Universal_Input_Layout(int Command, const std::string& Parameter_1);

#pragma once
// TGU_SeisMap draws seismic lines on a map, one per enabled datasheet row: the row names the
// line and a datasheet file of its shot points (X, Y, Z in columns 2, 3 and 4). The line is a
// polyline through the points in file order, the first point carries the start symbol and the
// others the point symbol; with LABEL_START the first point is labelled with the row's title
// ("1" without a title column), with LABEL_POINTS every other point with its number from 1.
// A file with fewer than two readable points is skipped without a message. Everything goes to
// layer 0.
//
// Settings (SEISMAP): TITLE_COLUMN, FILE_COLUMN (or the executor's external columns),
// POLYLINE_LTYPE, START_SYMBOL, POINT_SYMBOL ("14/0"), SYMBOL_SIZE and LABEL_SIZE (percent of
// the project's 2D diagram size), LABEL_START, LABEL_POINTS. Main thread only.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <cstdint>

class TSuperGrid;
class Zb2D_Object;

class TGU_SeisMap : public TDataGator {
public:
    TGU_SeisMap(std::uint32_t Command, TSuperGrid* Datasheet);

    TGatorString* Line_Title = nullptr;
    TGatorFile* File_Name = nullptr;
    LType polyline_ltype{};
    Symbol_Rec Start_Symbol{14, 0}, Point_Symbol{14, 0};
    double Symbol_Size = 0, Label_Size = 0;
    bool Label_Start = false, Label_Points = false;
    // Grid columns of an ASCII or Excel source; 0 for the datasheet's SEISMAP columns.
    int External_File_Column = 0, External_Title_Column = 0;
    Zb2D_Object* Zb2D = nullptr;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;
};

// The seismic-line map command into Map: the rows of the datasheet, or with SEISMAP
// DATA_SOURCE 1 or 2 of that ASCII or Excel file (its X column names the files, its Y column
// the titles; a title column outside the file gives "Warning: Title column is outside the
// source file." and lines without titles). False when the source cannot be read or the walk
// fails.
bool Run_Seismic_Line_Map(std::uint32_t Command, TSuperGrid* Datasheet, Zb2D_Object* Map);

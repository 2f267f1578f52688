#pragma once
// The lineation map: every enabled row's two-point line (LINES X1_COLUMN/Y1_COLUMN to
// X2_COLUMN/Y2_COLUMN) drawn as a line or an arrow, with optional symbols and labels at either
// end (section LINEMAP), on the layers "Lines", "Pt#1 Symbols", "Pt#2 Symbols", "Pt#1 Labels"
// and "Pt#2 Labels". Lines shorter than LENGTH_FILTER MIN_LENGTH, longer than MAX_LENGTH or
// outside the AZIMUTH_FILTER windows (each only when its ACTIVATED is on) lose their line and
// point-2 items but keep their point-1 symbol and label. Sizes and offsets are percents of the
// diagram size. With AUTO_OFFSET each label moves round its point, ring by ring, until it
// clears the end points and the labels placed before it.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class Zb2D_Object;

class TLineation_Map_Compiler : public TDataGator {
public:
    struct TLine {
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        Symbol_Rec Symbol_1{};
        std::string Label_1;
        int Label_1_Color = 0;
        Symbol_Rec Symbol_2{};
        std::string Label_2;
        int Label_2_Color = 0;
        LType Line_Style{};
        double Line_Length = 0;  // -1e27: removed by a filter
        double Azimuth = 0;
    };

    using TDataGator::TDataGator;
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    bool Finalize() override;

    std::vector<TLine> List;
    TGatorXY* XY1 = nullptr;
    TGatorXY* XY2 = nullptr;
    bool Symbol_1_Include = false, Symbol_1_Fixed = false;
    Symbol_Rec Symbol_1{};
    int Symbol_1_Column = 0;
    double Symbol_1_Size = 0;
    bool Label_1_Include = false, Label_1_Fixed = false;
    std::string Label_1;
    int Label_1_Column = 0;
    double Label_1_Size = 0;
    int Label_1_Color = 0;
    bool Symbol_2_Include = false, Symbol_2_Fixed = false;
    Symbol_Rec Symbol_2{};
    int Symbol_2_Column = 0;
    double Symbol_2_Size = 0;
    bool Label_2_Include = false, Label_2_Fixed = false;
    std::string Label_2;
    int Label_2_Column = 0;
    double Label_2_Size = 0;
    int Label_2_Color = 0;
    bool Line_Style_Fixed = false;
    LType Line_Style{};
    int Line_Style_Column = 0;
    bool Arrowhead_Include = false, Arrowhead_Fill = false;
    double Arrowhead_Size = 0;
    bool Auto_Offset = false;
    double Manual_X_Offset = 0, Manual_Y_Offset = 0;
    bool Length_Filter = false, Min_Length_Filter = false, Max_Length_Filter = false;
    double Min_Length = 0, Max_Length = 0;
    bool Azimuth_Filter = false, Azimuth_Filter_1 = false, Azimuth_Filter_2 = false;
    double Azimuth_Filter_1_Min = 0, Azimuth_Filter_1_Max = 0, Azimuth_Filter_2_Min = 0, Azimuth_Filter_2_Max = 0;
    bool Include_Leaders = false;
    TColor Leader_Color = 0;
    double Scaler = 0;
    // X1, Y1, X2, Y2, symbol 1, label 1, symbol 2, label 2, line style; empty: the settings'.
    std::vector<int> External_Columns;
    Zb2D_Object* Zb2D = nullptr;

private:
    TGatorString* Symbol_1_Cell = nullptr;
    TGatorString* Label_1_Cell = nullptr;
    TGatorString* Symbol_2_Cell = nullptr;
    TGatorString* Label_2_Cell = nullptr;
    TGatorString* Line_Style_Cell = nullptr;
};

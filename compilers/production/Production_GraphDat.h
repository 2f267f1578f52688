#pragma once
// The drawing options of one production series graph (daily oil, cumulative gas ...), kept in the
// section "PRODUCTION_" + the series' suffix, and the table of the ten series. Sizes are percent
// of the graph's diagonal; TGraphDat_Plot turns them into diagram units. A section that does not
// exist yet reads as every drawing switch off, so that graph shows only its frame and axes.

#include "core/TypeDefs.h"

#include <array>
#include <string>

struct TGraphDat {
    double X_Origin = 0;
    double Y_Origin = 0;
    double X_Min_Value = 0;
    double X_Max_Value = 0;
    double Y_Min_Value = 0;
    double Y_Max_Value = 0;
    bool Symbol_Plot = false;
    Symbol_Rec Symbol_Def{14, 0};
    double Symbol_Size = 0;
    std::int32_t Symbol_Thickness = 0;
    bool Connect_Points = false;
    LType Curve_Ltype = Default_LType;
    bool Fill = false;
    Pattern_Rec Fill_Pattern{1, 3, 16777215, 0, 1};
    std::int32_t Fill_Opacity = 0;
    bool Vbars_Plot = false;
    Pattern_Rec VBar_Pattern{1, 3, 16777215, 0, 1};
    std::int32_t VBar_Opacity = 0;
    std::string Y_Title;
    double Y_Title_Size = 0;
    bool Y_Title_Left = false;
    bool Y_Title_Right = false;
    bool Y_Title_Horizontal = false;
    bool Y_Range_Manual = false;
    double Y_Range_Manual_Min = 0;
    double Y_Range_Manual_Max = 0;
    double Y_Label_Size = 0;
    bool Y_Label_Left = false;
    bool Y_Label_Right = false;
    bool Y_Log = false;
    bool Y_Log_Minor_Labels = false;
};

// Reads section "PRODUCTION_" + Suffix, one key per field.
TGraphDat Read_GraphDat(const std::string& Suffix);

// One of the ten production series: its name (what the layer keys hold), its section suffix and
// its code (1 Oil ... 10 Cumulative Water).
struct TProduction_Series {
    const char* Name;
    const char* Suffix;
    int Code;
};

// In the order the options pages list them.
extern const std::array<TProduction_Series, 10> Production_Series;

// Stands for no series in a layer key.
inline constexpr const char* No_Production_Series = "<none>";

// The series of that name; nullptr for "<none>" and any unknown name.
const TProduction_Series* Find_Production_Series(const std::string& Name);

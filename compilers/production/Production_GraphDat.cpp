/*
 * Holds the table of the ten series and reads the stored drawing options of one of them. A series
 * name is looked up with Find_Production_Series, and the Suffix of the entry found tells
 * Read_GraphDat which settings section to read.
 */
#include "compilers/production/Production_GraphDat.h"

#include "settings/Settings.h"

// Entry n has code n + 1. Production_Graph_Layers picks entries by position and the layer keys
// store the names, so reordering or renaming entries changes what existing settings draw.
const std::array<TProduction_Series, 10> Production_Series = {{
    {"Oil", "OIL", 1},
    {"Cumulative Oil", "COIL", 2},
    {"Gravity", "GRAV", 3},
    {"Gas", "GAS", 4},
    {"Cumulative Gas", "CGAS", 5},
    {"BTU", "BTU", 6},
    {"BOE", "BOE", 7},
    {"Cumulative BOE", "CBOE", 8},
    {"Water", "H2O", 9},
    {"Cumulative Water", "CH2O", 10},
}};

const TProduction_Series* Find_Production_Series(const std::string& Name)
{
    // The match is exact, case included. The pointer leads into the constant table, so it stays
    // valid and is not the caller's to free.
    for (const TProduction_Series& s : Production_Series)
        if (Name == s.Name) return &s;
    return nullptr;
}

TGraphDat Read_GraphDat(const std::string& Suffix)
{
    // The suffix GRAV, for example, reads section PRODUCTION_GRAV.
    const std::string section = "PRODUCTION_" + Suffix;
    TGraphDat g;
    g.X_Origin = Read_Opt_Float(section, "X_Origin", 0);
    // Draw_Series overwrites this origin and the four value limits below; of the position fields
    // only X_Origin reaches the plot as stored.
    g.Y_Origin = Read_Opt_Float(section, "Y_Origin", 0);
    g.X_Min_Value = Read_Opt_Float(section, "X_Min_Value", 0);
    g.X_Max_Value = Read_Opt_Float(section, "X_Max_Value", 0);
    g.Y_Min_Value = Read_Opt_Float(section, "Y_Min_Value", 0);
    g.Y_Max_Value = Read_Opt_Float(section, "Y_Max_Value", 0);
    g.Symbol_Plot = Read_Opt_Bool(section, "Symbol_Plot", false);
    // The symbol, line type and pattern readers are given no default here, and their results
    // replace the initial values in TGraphDat.
    g.Symbol_Def = Read_Opt_Symbol(section, "Symbol");
    g.Symbol_Size = Read_Opt_Float(section, "Symbol_Size", 0);
    g.Symbol_Thickness = Read_Opt_Int(section, "Symbol_Thickness", 0);
    g.Connect_Points = Read_Opt_Bool(section, "Connect_Points", false);
    g.Curve_Ltype = Read_Opt_LType(section, "Curve_Ltype");
    g.Fill = Read_Opt_Bool(section, "Fill", false);
    g.Fill_Pattern = Read_Opt_Pattern(section, "Fill_Pattern");
    g.Fill_Opacity = Read_Opt_Int(section, "Fill_Opacity", 0);
    g.Vbars_Plot = Read_Opt_Bool(section, "Vbars_Plot", false);
    g.VBar_Pattern = Read_Opt_Pattern(section, "VBar_Pattern");
    g.VBar_Opacity = Read_Opt_Int(section, "VBar_Opacity", 0);
    g.Y_Title = Read_Opt_String(section, "Y_Title", "");
    g.Y_Title_Size = Read_Opt_Float(section, "Y_Title_Size", 0);
    g.Y_Title_Left = Read_Opt_Bool(section, "Y_Title_Left", false);
    g.Y_Title_Right = Read_Opt_Bool(section, "Y_Title_Right", false);
    g.Y_Title_Horizontal = Read_Opt_Bool(section, "Y_Title_Horizontal", false);
    g.Y_Range_Manual = Read_Opt_Bool(section, "Y_Range_Manual", false);
    g.Y_Range_Manual_Min = Read_Opt_Float(section, "Y_Range_Manual_Min", 0);
    g.Y_Range_Manual_Max = Read_Opt_Float(section, "Y_Range_Manual_Max", 0);
    g.Y_Label_Size = Read_Opt_Float(section, "Y_Label_Size", 0);
    g.Y_Label_Left = Read_Opt_Bool(section, "Y_Label_Left", false);
    g.Y_Label_Right = Read_Opt_Bool(section, "Y_Label_Right", false);
    g.Y_Log = Read_Opt_Bool(section, "Y_Log", false);
    g.Y_Log_Minor_Labels = Read_Opt_Bool(section, "Y_Log_Minor_Labels", false);
    return g;
}

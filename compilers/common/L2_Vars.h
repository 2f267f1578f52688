#pragma once
// The option set of a 2D strip log: every track kind's options from its own section of the
// project settings (L2_LITH, L2_IDATA_1 ...), sizes scaled to the project's 3D diagram size,
// and the active columns laid out left to right as offsets from the borehole axis.
//
// Load first applies a saved layout file (LOG_LAYOUT_2D USE_LAYOUT_FILE / LAYOUT_FILE) when one
// is chosen: only its L2_* sections and its LOGS section reach the project settings, so a
// layout file can never rewrite the project's other options. Those writes are not script lines.
//
// After Load every placed active column has Left + Width = Right and Midpoint halfway between
// them, all measured from the axis midpoint; the axis itself has Left = Midpoint = Right = 0.
// One instance lives while a strip-log plot runs (the engine owns it, L2_Vars points at it).

#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"
#include "database/Downhole_Filter.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

// Four tracks of a kind, indexed 1..4 as the options name them (L2_IDATA_1 is Idata[1]).
template <class T>
struct TTrack_Array {
    std::array<T, 4> Items{};
    T& operator[](int n)
    {
        assert(n >= 1 && n <= 4);
        return Items[static_cast<size_t>(n - 1)];
    }
    const T& operator[](int n) const
    {
        assert(n >= 1 && n <= 4);
        return Items[static_cast<size_t>(n - 1)];
    }
};

// The column part of every track record.
struct TColumn {
    bool Active = false;
    bool Auto_Title = false;
    double Margin = 0;
    bool Perimeter = false;
    LType Perimeter_Ltype{};
    std::int32_t Position = 0;
    std::string Title;
    Font2d Title_Font{};
    double Title_Offset = 0;
    double Width = 0;
    std::int32_t ID = 0;
    double Left = 0, Midpoint = 0, Right = 0;
};

enum TScale_Style : std::int32_t {
    Automatic_Scale_Type = 0,
    Manual_Scale_Type = 1,
    Table_Scale_Type = 2,
    Uniform_Radius_type = 3
};
enum TFill_Style : std::int32_t {
    No_Fill_Scheme = 0,
    Monochrome_Fill_Scheme = 1,
    Cold_To_Hot_Fill_Scheme = 2,
    Pattern_Fill_Scheme = 3,
    Table_Based_Fill_Scheme = 4
};

struct TGrid {
    bool Active = false;
    bool Plot_Last = false;
    std::int32_t Intervals = 0;
    LType Line_Ltype{};
};

struct TTadpole {
    double Radius = 0;
    bool MultiColor = false;
    TColor Fill_Color = 0;
    LType Border_Ltype{};
    LType Tail_Ltype{};
};

struct TScaling {
    TScale_Style Scale_Type = Automatic_Scale_Type;
    bool Autoscale_All = false;
    double Manual_Scale_Max = 0;
    double Manual_Scale_Min = 0;
    bool Manual_Scale_Clip = false;
    std::string Scale_Table;
    bool Logarithmic = false;
};

// The value range a data track is scaled to; filled at plot time.
struct TStats {
    double Max = 0;
    double Min = 0;
    double Range = 0;
};

struct TLith {
    TColumn Col;
    bool No_Pattern_Borders = false;
};

struct TLith_Text {
    TColumn Col;
    bool Fill_Interval = false;
    Font2d Font{};
    bool Plot_Comments = false;
    bool Plot_Depths = false;
    bool Plot_Keywords = false;
    bool Plot_Text_Border = false;
    bool Plot_Thicknesses = false;
    TColor Text_Fill_Color = 0;
    std::int32_t Text_Position = 0;  // 0 top of the interval, 1 centred
};

struct TStrat_Text {
    TColumn Col;
    bool Fill_Interval = false;
    Font2d Font{};
    bool Label_Partials = false;
    Font2d Partials_Font{};
    LType Partials_Ltype{};
    bool Plot_Depths = false;
    bool Plot_Keywords = false;
    bool Plot_Text_Border = false;
    bool Plot_Thicknesses = false;
    TColor Text_Fill_Color = 0;
    std::int32_t Text_Position = 0;
};

struct TWellCon_Text {
    TColumn Col;
    Font2d Font{};
    bool Plot_Depths = false;
    bool Plot_Keywords = false;
    bool Plot_Thicknesses = false;
};

struct TAquifers {
    bool Clip = false;
    TColumn Col;
    bool Fill_Interval = false;
    bool Plot_Symbols = false;
    bool Set_Sym_Color = false;
    TColor Sym_Border_Color = 0;
    std::int32_t Sym_Border_Width = 0;
    double Sym_Height = 0;
    TColor Sym_Interior_Color = 0;
};

struct TAquifers_Text {
    bool Center_Text = false;
    TColumn Col;
    Font2d Font{};
    bool Include_Date = false;
    bool Include_Names = false;
    bool Plot_Leaders = false;
    bool Plot_Text_Border = false;
};

struct TAxis {
    TColumn Col;
    LType Line_Ltype{};
};

struct TBitmaps {
    std::string Bitmap_Type;
    TColumn Col;
    bool Honor_Column_Width = false;
    std::int32_t Opacity = 0;
    bool Preserve_Aspect = false;
    bool Show_All = false;
    std::int32_t TransColor = 0;
    bool Transparent = false;
};

// Not a column.
struct TBoreSym {
    bool Active = false;
    double Offset = 0;
    bool Plot_At_Base = false;
    bool Plot_At_Top = false;
    std::int32_t Position = 0;  // bit 0 top, bit 1 base
    double Size = 0;
};

struct TColors {
    TColumn Col;
};
struct TPatterns {
    TColumn Col;
};
struct TSymbols {
    TColumn Col;
};

struct TPatterns_Text {
    TColumn Col;
    Font2d Font{};
    bool Plot_Text_Border = false;
};

struct TSymbols_Text {
    TColumn Col;
    Font2d Font{};
    TColor Leader_Color = 0;
    bool Plot_Leaders = false;
};

struct TDepthbar {
    bool Show_Total_Depth = false;
    std::string Total_Depth_Prefix;
    bool Use_TVD = false;
    bool Automatic_Intervals = false;
    bool Automatic_Decimals = false;
    TColumn Col;
    bool Convert_Units = false;
    std::int32_t Decimals = 0;
    Font2d Font{};
    bool Include_Elevations = false;
    double Interval = 0;  // depth units, not scaled
    bool Meters = false;
    double Tick_Width = 0;
    std::int32_t Ticks_Per_Interval = 0;
};

struct TDirectional {
    TColumn Col;
    TGrid Grid;
    TTadpole Tadpole;
};

struct TDirectional_Text {
    std::string Azimuth_Prefix;
    TColumn Col;
    bool Fill_Interval = false;
    Font2d Font{};
    std::string Inclination_Prefix;
    TColor Text_Fill_Color = 0;
    std::string Text_Separator;
};

struct TIdata_Rec {
    std::int32_t Track = -1;  // data type id; -1 when the name matches no type
    TG_Filter G_Filter;
    TScaling Scale;
    bool Border = false;
    LType Border_Ltype{};
    bool Clip = false;  // set by the renderers, not read from options
    TColumn Col;
    std::string Color_Table;
    TColor Fill_Color = 0;
    TFill_Style Fill_Style = No_Fill_Scheme;
    TColor Low_Color = 0, High_Color = 0;
    TGrid Grid;
    bool Include_Range = false;
    bool Left_To_Right = false;
    Pattern_Rec Pattern{};
    std::int32_t Title_Decimals = 0;
    bool White_Background = false;
    TStats Stats;
};

struct TIdata_Text {
    TColumn Col;
    std::int32_t Decimals = 0;
    TColor Fill_Color = 0;
    bool Fill_Interval = false;
    Font2d Font{};
    double Low_Cutoff = 0;
    bool Omit_Lows = false;
    bool Plot_Depths = false;
    bool Plot_Values = false;
    bool Plot_Text_Border = false;
    bool Plot_Thicknesses = false;
    std::int32_t Text_Position = 0;
};

struct TItext {
    TColumn Col;
    std::int32_t Decimals = 0;
    bool Fill_Interval = false;
    Font2d Font{};
    bool Plot_Depths = false;
    bool Plot_Text_Border = false;
    bool Plot_Thicknesses = false;
    TColor Text_Fill_Color = 0;
    std::int32_t Text_Position = 0;
    std::int32_t Track = -1;
};

struct TPdata_Rec {
    std::int32_t Track = -1;
    TG_Filter G_Filter;
    TScaling Scale;
    TColumn Col;
    std::string Color_Table;
    bool Connect_Symbols = false;
    LType Connector_Ltype{};
    TColor Fill_Color = 0;
    bool Fill_Curve = false;
    double Fill_Cutoff = 0;
    bool Fill_Partial = false;
    bool Fill_Left = false;
    TFill_Style Fill_Style = No_Fill_Scheme;
    TGrid Grid;
    TColor High_Color = 0;
    bool Horizontal_Gradient = false;
    bool Include_Range = false;
    bool Left_To_Right = false;
    LType Line_Ltype{};
    Symbol_Rec Line_Symbol{};
    double Line_Symbol_Size = 0;
    double Line_Symbol_Spacing = 0;
    TColor Low_Color = 0;
    bool Plot_Line = false;
    bool Plot_Line_Symbols = false;
    bool Plot_Symbols = false;
    Symbol_Rec Symbol{};
    double Symbol_Size = 0;
    std::int32_t Title_Decimals = 0;
    TStats Stats;
};

struct TPtext {
    TColumn Col;
    std::int32_t Decimals = 0;
    bool Fill_Interval = false;
    Font2d Font{};
    bool Plot_Depths = false;
    bool Plot_Text_Border = false;
    TColor Text_Fill_Color = 0;
    std::int32_t Track = -1;
};

struct TTdata_Text {
    TColumn Col;
    std::string Date_Format;
    std::int32_t Decimals = 0;
    TColor Fill_Color = 0;
    bool Fill_Interval = false;
    Font2d Font{};
    double Low_Cutoff = 0;
    bool Omit_Lows = false;
    bool Plot_Dates = false;
    bool Plot_Depths = false;
    bool Plot_Values = false;
    bool Plot_Text_Border = false;
    bool Plot_Thicknesses = false;
    std::int32_t Text_Position = 0;
};

// Not a column.
struct TMisc {
    bool Omit_Barren_Columns = false;
    bool Omit_Zeds = false;
    double Zed_Replacement = 0;
};

// Not a column.
struct TTitle {
    bool Active = false;
    std::int32_t Alignment = 0;
    std::string Fields;
    bool Fields_On_Separate_Lines = false;
    Font2d Font{};
    bool Border = false;
    LType Border_Style{};
    bool Fill_Background = false;
    TColor Fill_Color = 0;
    std::int32_t Lower_Orientation = 0;
    double Offset = 0;
    std::int32_t Position = 0;  // 1 upper, 2 lower, 3 both
    bool Use_Symbol_Color = false;
    std::int32_t Upper_Orientation = 0;
};

// One column of the option set with its section and the data table whose depths it shows
// ("" for the axis and the depth bar).
struct TColumn_Ref {
    TColumn* Col;
    const char* Section;
    const char* Table;
};

class TL2_Vars {
public:
    TL2_Vars() = default;
    TL2_Vars(const TL2_Vars&) = delete;
    TL2_Vars& operator=(const TL2_Vars&) = delete;

    double MaxColHeight = 0;
    std::int32_t Total_Cols = 0;
    TAquifers Aquifers;
    TAquifers_Text Aquifers_Text;
    TAxis Axis;
    TBitmaps Bitmaps;
    TBoreSym BoreSym;
    TColors Colors;
    TDepthbar Depthbar;
    TDirectional Frac;
    TDirectional_Text Frac_Text;
    TTrack_Array<TIdata_Rec> Idata;
    TTrack_Array<TIdata_Text> Idata_Text;
    TTrack_Array<TItext> Itext;
    TTrack_Array<TItext> Ttext;
    TLith Lith;
    TLith_Text Lith_Text;
    TMisc Misc;
    TPatterns Patterns;
    TPatterns_Text Patterns_Text;
    TTrack_Array<TPdata_Rec> Pdata;
    TTrack_Array<TPtext> Ptext;
    double Scaler = 0;
    TLith Strat;
    TStrat_Text Strat_Text;
    TLith HyStrat;
    TStrat_Text HyStrat_Text;
    TSymbols Symbols;
    TSymbols_Text Symbols_Text;
    TTrack_Array<TIdata_Rec> Tdata;
    TTrack_Array<TTdata_Text> Tdata_Text;
    TTitle Title;
    TDirectional Vectors;
    TDirectional_Text Vectors_Text;
    TLith WellCon;
    TWellCon_Text WellCon_Text;

    // Applies the chosen layout file, reads every section (creating missing keys) and places
    // the columns. Called once on a fresh option set.
    void Load();
    // Places every active column (ascending Position 0..2000, ties in the fixed visiting order)
    // and sets MaxColHeight; then measures everything from the axis midpoint.
    void Determine_Column_Positions();
    // The least Left and greatest Right of the active columns; always includes the axis (0).
    TLog_Girth Girth() const;
    // Worm_Stickup when some active column shows a table measured from the collar, else 0.
    double Depth_Offset(double Worm_Stickup) const;

    // Every column in the visiting order of Determine_Column_Positions.
    std::vector<TColumn_Ref> Placement_Order();
    // Every column in the order Depth_Offset examines them (with their data tables).
    std::vector<TColumn_Ref> Depth_Offset_Order() const;

private:
    void Read_Column(TColumn& Col, const std::string& Section, bool Is_Axis, bool Reads_Auto_Title,
                     bool Reads_Perimeter);
};

// Copies the L2_* and LOGS sections of a layout file (INI text) into the project settings,
// replacing values, without script lines; a missing file copies nothing. Answers the number of
// values written.
int Apply_Log_Layout_File(const std::string& File_Name);

// The global strip-log option set while a plot runs; null otherwise.
extern TL2_Vars* L2_Vars;

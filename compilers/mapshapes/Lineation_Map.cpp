/*
 * Gathers one line per datasheet row and draws the whole set once the rows are done. Initialize
 * reads the settings and binds the columns, Process_Row copies the bound cells into List, and
 * Finalize draws List in the order lines, symbols, labels. Drawing waits for the last row because
 * automatic label placement must know the end points of all lines before it places the first
 * label. A line that fails a filter stays in List with a marker length, since its first point is
 * still drawn. External_Columns must be set before Initialize, and Zb2D before Finalize.
 */
#include "compilers/mapshapes/Lineation_Map.h"

#include "core/Geometry.h"
#include "core/Mask_Object.h"
#include "datasheet/Project_Frame.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Stored in Line_Length to mark a filtered line. A computed length is never negative, so the
// marker can't collide with a real one, and a zero-length line still counts as retained.
constexpr double Removed = -1e27;

bool Retained(const TLineation_Map_Compiler::TLine& l) { return l.Line_Length > Removed; }

// The point where the line from P to the rectangle's centre crosses the rectangle's border;
// false when P lies inside the rectangle.
bool Leader_End(const xy_type& P, const Rectangle_Type& r, xy_type& End)
{
    // Shrinks the vector from the centre to P until it just reaches the border; the smaller ratio
    // belongs to the side that is hit first. For a rectangle 4 wide and 2 high centred on 0,0 and
    // P at 6,1, the ratios are 2/6 and 1/1, so s is 1/3 and End is 2,0.33.
    const double cx = (r.X_Min + r.X_Max) / 2, cy = (r.Y_Min + r.Y_Max) / 2;
    const double hw = (r.X_Max - r.X_Min) / 2, hh = (r.Y_Max - r.Y_Min) / 2;
    const double dx = P.X - cx, dy = P.Y - cy;
    // A point exactly on the border counts as inside, so no zero-length leader comes out.
    if (std::fabs(dx) <= hw && std::fabs(dy) <= hh) return false;
    double s = 1;
    // The tests for zero avoid a division by zero when P lies straight above, below or beside the
    // centre; that axis then sets no limit.
    if (std::fabs(dx) > 0) s = std::min(s, hw / std::fabs(dx));
    if (std::fabs(dy) > 0) s = std::min(s, hh / std::fabs(dy));
    End = New_XY(cx + dx * s, cy + dy * s);
    return true;
}

}  // namespace

void TLineation_Map_Compiler::Initialize()
{
    const char* S = "LINEMAP";
    const TVN_Units xy_units = Project_Out_XY_Units();
    // The caller's columns win over the settings index by index, so a list of just the four
    // coordinates still takes its symbol, label and style columns from the section.
    const auto column = [&](std::size_t i, const char* key) {
        return External_Columns.size() > i ? External_Columns[i] : Read_Opt_Int(S, key, 0);
    };
    // Both points come from the caller or both from the settings; a list with fewer than four
    // entries is not used for the coordinates.
    if (External_Columns.size() >= 4) {
        DefCol(XY1, External_Columns[0], External_Columns[1], true, true, xy_units);
        DefCol(XY2, External_Columns[2], External_Columns[3], true, true, xy_units);
    } else {
        DefCol(XY1, "LINES", "X1_COLUMN", "Y1_COLUMN", true, true, xy_units);
        DefCol(XY2, "LINES", "X2_COLUMN", "Y2_COLUMN", true, true, xy_units);
    }
    Symbol_1_Include = Read_Opt_Bool(S, "PLOT_SYMBOL_1", false);
    Symbol_1_Fixed = Read_Opt_Bool(S, "SYMBOL_1_FIXED", false);
    Symbol_1 = Read_Opt_Symbol(S, "SYMBOL_1_SYMBOL");
    Symbol_1_Column = column(4, "SYMBOL_1_COLUMN");
    Symbol_1_Size = Read_Opt_Float(S, "SYMBOL_1_SIZE", 0);
    Label_1_Include = Read_Opt_Bool(S, "PLOT_LABEL_1", false);
    Label_1_Fixed = Read_Opt_Bool(S, "LABEL_1_FIXED", false);
    Label_1 = Read_Opt_String(S, "LABEL_1_LABEL", "");
    Label_1_Column = column(5, "LABEL_1_COLUMN");
    Label_1_Size = Read_Opt_Float(S, "LABEL_1_SIZE", 0);
    Label_1_Color = Read_Opt_Color(S, "LABEL_1_COLOR", 0);
    Symbol_2_Include = Read_Opt_Bool(S, "PLOT_SYMBOL_2", false);
    Symbol_2_Fixed = Read_Opt_Bool(S, "SYMBOL_2_FIXED", false);
    Symbol_2 = Read_Opt_Symbol(S, "SYMBOL_2_SYMBOL");
    Symbol_2_Column = column(6, "SYMBOL_2_COLUMN");
    Symbol_2_Size = Read_Opt_Float(S, "SYMBOL_2_SIZE", 0);
    Label_2_Include = Read_Opt_Bool(S, "PLOT_LABEL_2", false);
    Label_2_Fixed = Read_Opt_Bool(S, "LABEL_2_FIXED", false);
    Label_2 = Read_Opt_String(S, "LABEL_2_LABEL", "");
    Label_2_Column = column(7, "LABEL_2_COLUMN");
    Label_2_Size = Read_Opt_Float(S, "LABEL_2_SIZE", 0);
    Label_2_Color = Read_Opt_Color(S, "LABEL_2_COLOR", 0);
    Line_Style_Fixed = Read_Opt_Bool(S, "LINESTYLE_FIXED", false);
    Line_Style = Read_Opt_LType(S, "LINESTYLE_STYLE");
    Line_Style_Column = column(8, "LINESTYLE_COLUMN");
    Arrowhead_Include = Read_Opt_Bool(S, "PLOT_ARROWHEAD", false);
    Arrowhead_Fill = Read_Opt_Bool(S, "FILL_ARROWHEADS", false);
    Arrowhead_Size = Read_Opt_Float(S, "ARROWHEAD_SIZE", 0);
    Auto_Offset = Read_Opt_Bool(S, "AUTO_OFFSET", false);
    Manual_X_Offset = Read_Opt_Float(S, "LABEL_X_OFFSET", 0);
    Manual_Y_Offset = Read_Opt_Float(S, "LABEL_Y_OFFSET", 0);
    Length_Filter = Read_Opt_Bool("LENGTH_FILTER", "ACTIVATED", false);
    Min_Length_Filter = Read_Opt_Bool("LENGTH_FILTER", "MIN_LENGTH_FILTER", false);
    Min_Length = Read_Opt_Float("LENGTH_FILTER", "MIN_LENGTH", 0);
    Max_Length_Filter = Read_Opt_Bool("LENGTH_FILTER", "MAX_LENGTH_FILTER", false);
    Max_Length = Read_Opt_Float("LENGTH_FILTER", "MAX_LENGTH", 0);
    Azimuth_Filter = Read_Opt_Bool("AZIMUTH_FILTER", "ACTIVATED", false);
    Azimuth_Filter_1 = Read_Opt_Bool("AZIMUTH_FILTER", "FILTER_1", false);
    Azimuth_Filter_1_Min = Read_Opt_Float("AZIMUTH_FILTER", "FILTER_1_MIN", 0);
    Azimuth_Filter_1_Max = Read_Opt_Float("AZIMUTH_FILTER", "FILTER_1_MAX", 0);
    Azimuth_Filter_2 = Read_Opt_Bool("AZIMUTH_FILTER", "FILTER_2", false);
    Azimuth_Filter_2_Min = Read_Opt_Float("AZIMUTH_FILTER", "FILTER_2_MIN", 0);
    Azimuth_Filter_2_Max = Read_Opt_Float("AZIMUTH_FILTER", "FILTER_2_MAX", 0);
    Include_Leaders = Read_Opt_Bool(S, "PLOT_LEADER_LINES", false);
    Leader_Color = Read_Opt_Color(S, "LEADER_LINE_COLOR", 0);
    // Folding the master switches into the single filters lets Process_Row test only the single
    // flags.
    if (!Azimuth_Filter) Azimuth_Filter_1 = Azimuth_Filter_2 = false;
    if (!Length_Filter) Min_Length_Filter = Max_Length_Filter = false;
    // One percent of the diagram size. With a size of 5000 the scaler is 50, and a setting of 2
    // becomes 100 units. Min_Length and Max_Length are not scaled, because they are compared with
    // lengths in the units of the coordinates.
    Scaler = (Project ? Project->Size2D() : 0) * 0.01;
    Symbol_1_Size *= Scaler;
    Symbol_2_Size *= Scaler;
    Label_1_Size *= Scaler;
    Label_2_Size *= Scaler;
    Arrowhead_Size *= Scaler;
    Manual_X_Offset *= Scaler;
    Manual_Y_Offset *= Scaler;
    // With no label to place nothing would query the mask, so Finalize needn't build it.
    if (!Label_1_Include && !Label_2_Include) Auto_Offset = false;
    // The cells an end reads from are required while that end draws from the sheet.
    if (Symbol_1_Include && !Symbol_1_Fixed) DefCol(Symbol_1_Cell, Symbol_1_Column, true);
    if (Label_1_Include && !Label_1_Fixed) DefCol(Label_1_Cell, Label_1_Column, true);
    if (Symbol_2_Include && !Symbol_2_Fixed) DefCol(Symbol_2_Cell, Symbol_2_Column, true);
    if (Label_2_Include && !Label_2_Fixed) DefCol(Label_2_Cell, Label_2_Column, true);
    if (!Line_Style_Fixed) DefCol(Line_Style_Cell, Line_Style_Column, true);
    List.clear();
}

void TLineation_Map_Compiler::Process_Row(int GatorRow)
{
    (void)GatorRow;
    TLine l;
    l.X1 = XY1->X;
    l.Y1 = XY1->Y;
    l.X2 = XY2->X;
    l.Y2 = XY2->Y;
    // A cell pointer is set only when Initialize bound its column, so a null one means that the
    // fixed value from the settings applies to the row.
    if (Symbol_1_Include) l.Symbol_1 = Symbol_1_Cell ? Parse_Symbol_Rec(Symbol_1_Cell->Value) : Symbol_1;
    if (Label_1_Include) l.Label_1 = Label_1_Cell ? Label_1_Cell->Value : Label_1;
    if (Symbol_2_Include) l.Symbol_2 = Symbol_2_Cell ? Parse_Symbol_Rec(Symbol_2_Cell->Value) : Symbol_2;
    if (Label_2_Include) l.Label_2 = Label_2_Cell ? Label_2_Cell->Value : Label_2;
    // Works on the row's own copy: a bound cell changes l.Line_Style and leaves the shared
    // Line_Style untouched for the next row.
    l.Line_Style = Line_Style;
    if (Line_Style_Cell) l.Line_Style.SetLine(Line_Style_Cell->Value);
    l.Line_Length = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
    l.Azimuth = Azimuth_Between(l.X1, l.Y1, l.X2, l.Y2);
    // The length limits themselves pass: with limits of 10 and 50, lines of exactly 10 and 50 stay
    // and one of 9.9 is marked.
    if ((Min_Length_Filter && l.Line_Length < Min_Length) || (Max_Length_Filter && l.Line_Length > Max_Length) ||
        !Azimuth_In_Filters(l.Azimuth, false, Azimuth_Filter_1, Azimuth_Filter_1_Min, Azimuth_Filter_1_Max,
                            Azimuth_Filter_2, Azimuth_Filter_2_Min, Azimuth_Filter_2_Max))
        l.Line_Length = Removed;
    // Marked lines are stored too, because Finalize still needs their first point.
    List.push_back(l);
}

bool TLineation_Map_Compiler::Finalize()
{
    // Without a diagram the rows are dropped, but the base class's Finalize still runs, as it does
    // on the normal path.
    if (!Zb2D) {
        List.clear();
        TDataGator::Finalize();
        return false;
    }
    Mask_Object_Type mask;
    const bool end_1 = Symbol_1_Include || Label_1_Include, end_2 = Symbol_2_Include || Label_2_Include;
    if (Auto_Offset) {
        // One increment serves the labels of both ends: label 1's size if that label is plotted,
        // else label 2's. A size that isn't positive is replaced by a hundredth of Scaler, or by
        // 0.01 when Scaler is 0 too, so the increment stays above zero.
        mask.radius_increment = Label_1_Include ? Label_1_Size : Label_2_Size;
        if (!(mask.radius_increment > 0)) mask.radius_increment = 0.01 * Scaler > 0 ? 0.01 * Scaler : 0.01;
        // Half the side of the small square that reserves each end point in use. With a diagram
        // size of 10000, Scaler is 100 and the square measures 1 by 1. The squares of all lines go
        // in before any label is placed.
        const double h = 0.005 * Scaler;
        for (const TLine& l : List) {
            if (end_1) mask.Add(New_Rectangle(l.X1 - h, l.Y1 - h, l.X1 + h, l.Y1 + h));
            if (Retained(l) && end_2) mask.Add(New_Rectangle(l.X2 - h, l.Y2 - h, l.X2 + h, l.Y2 + h));
        }
    }
    const std::int64_t lines = Zb2D->LayerNumber("Lines");
    const std::int64_t symbols_1 = Zb2D->LayerNumber("Pt#1 Symbols");
    const std::int64_t symbols_2 = Zb2D->LayerNumber("Pt#2 Symbols");
    const std::int64_t labels_1 = Zb2D->LayerNumber("Pt#1 Labels");
    const std::int64_t labels_2 = Zb2D->LayerNumber("Pt#2 Labels");

    for (const TLine& l : List) {
        if (!Retained(l)) continue;
        // An arrow needs a direction, so in arrow mode a line whose ends coincide is left out; in
        // plain mode it is still saved.
        if (!Arrowhead_Include)
            TZbObjectFactory::Save_Line(Zb2D, lines, l.Line_Style, l.X1, l.Y1, l.X2, l.Y2, true);
        else if (std::fabs(l.Line_Length) > 1e-7)
            TZbObjectFactory::Save_Arrow(Zb2D, lines, l.Line_Style, l.X1, l.Y1, l.X2, l.Y2, Arrowhead_Size,
                                         Arrowhead_Fill, true);
    }
    // Only the symbol number comes from the row; colour and size are the settings of that end.
    // With Auto_Offset the symbol's square joins the mask, which is why both symbol passes must
    // come before the labels.
    const auto symbol = [&](std::int64_t layer, double x, double y, const Symbol_Rec& s, TColor colour, double size) {
        TZbObjectFactory::Save_Symbol(Zb2D, layer, New_LType(colour, 1, psSolid), x, y, s.Number, size, size, 0, true);
        if (Auto_Offset) mask.Add(New_Rectangle(x - size / 2, y - size / 2, x + size / 2, y + size / 2));
    };
    if (Symbol_1_Include)
        for (const TLine& l : List) symbol(symbols_1, l.X1, l.Y1, l.Symbol_1, Symbol_1.Color, Symbol_1_Size);
    if (Symbol_2_Include)
        for (const TLine& l : List)
            if (Retained(l)) symbol(symbols_2, l.X2, l.Y2, l.Symbol_2, Symbol_2.Color, Symbol_2_Size);

    const std::string font = Zb2D->VNSurface ? Zb2D->VNSurface->Font.Name : std::string("Arial");
    const auto label = [&](std::int64_t layer, double x, double y, const std::string& text, double size, TColor colour) {
        if (text.empty()) return;
        xy_type anchor = Auto_Offset ? New_XY(x, y) : New_XY(x + Manual_X_Offset, y + Manual_Y_Offset);
        Rectangle_Type rect{};
        // The text is measured only if the placement or a leader needs its rectangle.
        if (Auto_Offset || Include_Leaders) {
            rect = Text_Bounding_Rectangle(size, font, 90, 0, 2, text, anchor, 1.0);
            if (Auto_Offset) {
                // The search starts at the point itself and hands back the place it found in rect,
                // so the anchor is taken from there and the manual offsets play no part. If it
                // finds none, the label and its leader are both left out.
                if (!mask.Find_Position(x, y, rect)) return;
                anchor = New_XY(rect.X_Min, rect.Y_Min);
            }
        }
        TZbObjectFactory::Save_Txt(Zb2D, layer, anchor.X, anchor.Y, text,
                                   {.Size = size, .Vert_Align = 2, .Foreground = colour});
        // The leader shares the label's layer and stops at the text rectangle; when the point lies
        // within that rectangle there is none.
        xy_type end{};
        if (Include_Leaders && Leader_End(New_XY(x, y), rect, end))
            TZbObjectFactory::Save_Line(Zb2D, layer, New_LType(Leader_Color, 1, psSolid), x, y, end.X, end.Y, true);
    };
    // All point 1 labels are placed before any point 2 label, so with Auto_Offset they get the
    // first choice of free space.
    if (Label_1_Include)
        for (const TLine& l : List)
            label(labels_1, l.X1, l.Y1, l.Label_1, Label_1_Size, static_cast<TColor>(Label_1_Color));
    if (Label_2_Include)
        for (const TLine& l : List)
            if (Retained(l)) label(labels_2, l.X2, l.Y2, l.Label_2, Label_2_Size, static_cast<TColor>(Label_2_Color));
    List.clear();
    TDataGator::Finalize();
    return true;
}

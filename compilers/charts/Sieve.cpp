#include "compilers/charts/Sieve.h"

#include "compilers/charts/Sieve_Annotation.h"
#include "core/Conversions.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "plot2d/VNSurface.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string S = "SIEVE";
constexpr TColor Black = 0, White = 0xFFFFFF;

bool Cell_Number(const TSuperGrid& Grid, int Col, int Row, double& Value)
{
    if (Col < 1 || Col >= Grid.ColCount()) return false;
    const std::string text = Trim(Grid.Cells(Col, Row));
    return !text.empty() && Try_Text_To_Float(text, Value);
}

std::string Cell_Text(const TSuperGrid& Grid, int Col, int Row)
{
    if (Col < 1 || Col >= Grid.ColCount()) return "";
    return Trim(Grid.Cells(Col, Row));
}

}  // namespace

double TSieve_Analysis::X(double d) const
{
    const double x = std::log(d) * Horizontal_Scaler;
    return X_Left_To_Right ? x : -x;
}

double TSieve_Analysis::Y(double p) const { return Y_Bottom_To_Top ? p : 100 - p; }

bool TSieve_Analysis::Process(TSuperGrid* DataGrid, Zb2D_Object*& Zb2D, TSuperGrid*& Ledger)
{
    if (!DataGrid || !Zb2D) return false;
    const TSuperGrid& grid = *DataGrid;
    int id_col, symbol_col, line_col, mass_col, first_col, last_col, remainder_col;
    if (External_Columns.size() == 7) {
        id_col = External_Columns[0], symbol_col = External_Columns[1], line_col = External_Columns[2];
        mass_col = External_Columns[3], first_col = External_Columns[4], last_col = External_Columns[5];
        remainder_col = External_Columns[6];
    } else {
        id_col = Read_Opt_Int(S, "SAMPLE_ID_COLUMN", 0);
        symbol_col = Read_Opt_Int(S, "SYMBOL_COLUMN", 0);
        line_col = Read_Opt_Int(S, "LINE_STYLE_COLUMN", 0);
        mass_col = Read_Opt_Int(S, "TOTAL_MASS_COLUMN", 0);
        first_col = Read_Opt_Int(S, "FIRST_SIEVE_COLUMN", 0);
        last_col = Read_Opt_Int(S, "LAST_SIEVE_COLUMN", 0);
        remainder_col = Read_Opt_Int(S, "REMAINDER_COLUMN", 0);
    }
    const double symbol_size = Read_Opt_Float(S, "SYMBOL_SIZE", 0);
    const int symbol_thickness = Read_Opt_Int(S, "SYMBOL_THICKNESS", 0);
    Horizontal_Scaler = Read_Opt_Float(S, "HORIZONTAL_SCALER", 0);
    const int data_range = Read_Opt_Int(S, "DATA_RANGE", 0);
    const double min_value = Read_Opt_Float(S, "MIN_VALUE", 0), max_value = Read_Opt_Float(S, "MAX_VALUE", 0);
    X_Left_To_Right = Read_Opt_Bool(S, "X_INCREASES_LEFT_TO_RIGHT", false);
    Y_Bottom_To_Top = Read_Opt_Bool(S, "Y_INCREASES_BOTTOM_TO_TOP", false);
    Y_Axis_Font_Size = Read_Opt_Float(S, "Y_AXIS_FONT_SIZE", 0);
    const bool report = Read_Opt_Bool(S, "GENERATE_REPORT", false) && Ledger;
    const bool intercepts = Read_Opt_Bool(S, "PLOT_INTERCEPTS", false);

    // The table holds columns up to 50; a wider range would run past it.
    if (last_col > Sieve_Table_Columns || first_col < 0) {
        Devavu_Error("Sieve columns " + std::to_string(first_col) + " to " + std::to_string(last_col) +
                         " lie outside columns 1 to " + std::to_string(Sieve_Table_Columns) + ".",
                     0);
        return false;
    }
    Sieves.assign(Sieve_Table_Columns + 1, mesh_type{});
    for (int c = first_col; c <= last_col; ++c) {
        const std::string title = Cell_Text(grid, c, 0);
        const std::size_t open = title.find('('), close = title.find(')');
        if (open == std::string::npos || close == std::string::npos) {
            Devavu_Error("Column " + title + " is missing sieve size information (see help).", 0);
            return false;
        }
        mesh_type& m = Sieves[static_cast<std::size_t>(c)];
        m.name = title.substr(0, open);
        const std::string size = close > open ? Trim(title.substr(open + 1, close - open - 1)) : std::string();
        if (!Try_Text_To_Float(size, m.size)) m.size = -1.7e308;
        for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) m.references += !Cell_Text(grid, c, r).empty();
    }

    if (data_range == 0) {
        Dmin = 0.001, Dmax = 500;
    } else if (data_range == 1) {
        Dmin = 1e308, Dmax = -1e308;
        for (int c = first_col; c <= last_col; ++c) {
            Dmin = std::min(Dmin, Sieves[static_cast<std::size_t>(c)].size);
            Dmax = std::max(Dmax, Sieves[static_cast<std::size_t>(c)].size);
        }
    } else {
        Dmin = min_value, Dmax = max_value;
    }
    Xlo = std::min(X(Dmin), X(Dmax));
    Xhi = std::max(X(Dmin), X(Dmax));

    Zb2D_Object& doc = *Zb2D;
    Draw_Frame(doc);
    TSieve_Annotator rows(doc, [this](double d) { return X(d); }, Dmin, Dmax, Xhi);
    rows.Table_File = (DNA ? DNA->Vantrel_Tables_Folder : std::string("tables/")) + "sieve_annotation.txt";
    if (const TVNSurface* surface = doc.Drawing_Surface(); surface && !surface->Font.Name.empty())
        rows.Font_Name = surface->Font.Name;
    rows.Override_Font = Read_Opt_Bool(S, "OVERRIDE_FONT", false);
    rows.Annotation_Font_Size = Read_Opt_Float(S, "ANNOTATION_FONT_SIZE", 0);
    rows.Include_Unreferenced_Sieves = Read_Opt_Bool(S, "INCLUDE_UNREFERENCED_SIEVES", false);
    rows.Used_Sieves_Font_Size = Read_Opt_Float(S, "USED_SIEVES_FONT_SIZE", 0);
    rows.Used_Sieves_Title = Read_Opt_String(S, "USED_SIEVES_TITLE", "");
    rows.Used_Sieves_Reference_Lines = Read_Opt_Bool(S, "USED_SIEVES_REFERENCE_LINES", false);
    rows.Used_Sieves_Line_Style = Read_Opt_LType(S, "USED_SIEVES_LINE_STYLE");
    if (rows.Override_Font) rows.Font_Size = rows.Annotation_Font_Size;
    std::vector<TSieve_Mark> marks;
    for (int c = first_col; c <= last_col; ++c) {
        const mesh_type& m = Sieves[static_cast<std::size_t>(c)];
        marks.push_back({m.name, m.size, m.references});
    }
    rows.Draw_Rows(marks);

    int report_row = 2;
    if (report) {
        TSuperGrid& L = *Ledger;
        if (L.ColCount() < 12) L.SetColCount(12);
        static const char* const titles[] = {"Sample ID",   "Initial Dry Mass", "Total Final Mass",      "Mass Lost",
                                             "Screen Name", "Screen Size (mm)", "Mass Retained",         "% Retained",
                                             "Cumulative % Retained", "% Finer"};
        for (int c = 0; c < 10; ++c) L.Define_Column(c + 2, titles[c], ctTEXT, Units_Undefined, 60, taLeftJustify);
    }

    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
        if (Text_To_Int_Def(Cell_Text(grid, 1, r), 0) != 1) continue;
        const std::string id = Cell_Text(grid, id_col, r);
        if (id.empty()) continue;
        Symbol_Rec symbol{14, Black};
        const std::string symbol_text = Cell_Text(grid, symbol_col, r);
        if (symbol_text.empty())
            Devavu_Error("Missing Symbol Definition", 0);
        else
            symbol = Parse_Symbol_Rec(symbol_text);
        LType line = Default_LType;
        const std::string line_text = Cell_Text(grid, line_col, r);
        if (line_text.empty())
            Devavu_Error("Missing Line Style Definition", 0);
        else
            line.SetLine(line_text);
        double total = 0;
        // A total of 0 leaves every percentage undefined: the sample goes like a missing one.
        if (!Cell_Number(grid, mass_col, r, total) || std::abs(total) < 1e-12) {
            Devavu_Error("Missing Total mass Definition", 0);
            continue;
        }
        double final_mass = 0, remainder = 0;
        Cell_Number(grid, remainder_col, r, remainder);
        for (int c = first_col; c <= last_col; ++c) {
            mesh_type& m = Sieves[static_cast<std::size_t>(c)];
            m.mass_retained = 0;
            m.used = Cell_Number(grid, c, r, m.mass_retained);
            if (!m.used) m.mass_retained = 0;
            final_mass += m.mass_retained;
        }
        final_mass += remainder;
        const double lost = total - final_mass, lost_percent = lost / total * 100;
        double cumulative = 0;
        for (int c = first_col; c <= last_col; ++c) {
            mesh_type& m = Sieves[static_cast<std::size_t>(c)];
            m.percent_retained = m.mass_retained / total * 100;
            cumulative += m.percent_retained;
            m.cumulative_retained = cumulative;
            m.percent_finer = 100 - cumulative;
        }
        if (report) {
            TSuperGrid& L = *Ledger;
            if (L.RowCount() < report_row + (last_col - first_col + 1) + 1)
                L.SetRowCount(report_row + (last_col - first_col + 1) + 1);
            L.Add(2, report_row, id);
            L.Add(3, report_row, Float_To_Text(total, 2));
            L.Add(4, report_row, Float_To_Text(final_mass, 2));
            L.Add(5, report_row, Float_To_Text(lost, 2) + " (" + Float_To_Text(lost_percent, 1) + "%)");
            for (int c = first_col; c <= last_col; ++c, ++report_row) {
                const mesh_type& m = Sieves[static_cast<std::size_t>(c)];
                L.Add(6, report_row, m.name);
                L.Add(7, report_row, Float_To_Text(m.size, 2));
                L.Add(8, report_row, Float_To_Text(m.mass_retained, 2));
                L.Add(9, report_row, Float_To_Text(m.percent_retained, 1));
                L.Add(10, report_row, Float_To_Text(m.cumulative_retained, 1));
                L.Add(11, report_row, Float_To_Text(m.percent_finer, 1));
            }
        }

        std::vector<xy_type> points;
        for (int c = first_col; c <= last_col; ++c) {
            const mesh_type& m = Sieves[static_cast<std::size_t>(c)];
            if (m.used) points.push_back({X(m.size), Y(m.percent_finer)});
        }
        if (intercepts && points.size() >= 2) {
            double lo = points[0].X, hi = points[0].X;
            for (const xy_type& p : points) lo = std::min(lo, p.X), hi = std::max(hi, p.X);
            const double y50 = Y(50);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                double ix = 0, iy = 0;
                if (Segment_Intersection(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, lo, y50, hi, y50,
                                         ix, iy))
                    TZbObjectFactory::Save_Line(&doc, 0, line, ix, iy, ix, Y(0), true);
            }
        }
        doc.XyList.Clear();
        for (const xy_type& p : points) doc.XyList.Add(p);
        TZbObjectFactory::Save_Polyline(&doc, 0, line,
                                        {.Caption_Font_Size = 1.0,
                                         .Caption_Opaque = true,
                                         .Caption_Spacing = 100.0,
                                         .Appendage_Size = 1.0,
                                         .Appendage_Spacing = 10.0,
                                         .Symbol_Number = 14});
        const LType outline{psSolid, symbol_thickness, symbol.Color, 0};
        for (const xy_type& p : points)
            TZbObjectFactory::Save_Symbol(&doc, 0, outline, p.X, p.Y, symbol.Number, symbol_size, symbol_size, 0, true);
    }
    return true;
}

void TSieve_Analysis::Draw_Frame(Zb2D_Object& Doc)
{
    const auto vertical = [&](double d) {
        TZbObjectFactory::Save_Line(&Doc, 0, Default_LType, X(d), Y(0), X(d), Y(100), true);
    };
    for (double s : {0.001, 0.01, 0.1, 1.0, 10.0, 100.0})
        for (int k = 1; k <= 10; ++k) {
            const double d = k * s;
            if (d >= Dmin * (1 - 1e-12) && d <= Dmax * (1 + 1e-12)) vertical(d);
        }
    vertical(Dmin);
    vertical(Dmax);
    for (int p = 0; p <= 100; p += 10) TZbObjectFactory::Save_Line(&Doc, 0, Default_LType, Xlo, Y(p), Xhi, Y(p), true);
    double left = Xlo;
    std::string font = "Arial";
    if (const TVNSurface* surface = Doc.Drawing_Surface(); surface && !surface->Font.Name.empty())
        font = surface->Font.Name;
    for (int p = 0; p <= 100; p += 10) {
        const std::string text = std::to_string(p);
        Rectangle_Type rect{};
        TZbObjectFactory::Save_Text(&Doc, 0, Xlo - 0.5, Y(p), text, rect,
                                    {.Size = Y_Axis_Font_Size, .Horz_Align = 2, .Vert_Align = 1});
        const Rectangle_Type r =
            Text_Bounding_Rectangle(Y_Axis_Font_Size, font, 90, 2, 1, text, {Xlo - 0.5, Y(p)}, 1.0);
        left = std::min(left, r.X_Min);
    }
    TZbObjectFactory::Save_Txt(&Doc, 0, left - Y_Axis_Font_Size, Y(50), "PERCENT FINER BY WEIGHT",
                               {.Direction = 0, .Size = Y_Axis_Font_Size, .Horz_Align = 1, .Vert_Align = 1});
}

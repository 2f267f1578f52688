/*
 * Draws polygons stored as lookup tables into a 2D diagram, with optional fill, pattern, outline
 * and caption. Both public methods end in Plot_Polygon_Table, one with the style of the options,
 * the other once for each row of a listing table, whose caption also names the vertex table to
 * load. Rows are read completely into local vectors before the diagram is touched, so a load error
 * adds nothing for that table. The caller must set Zb2D, Pgon and Front first; load problems go to
 * the log and come back as false.
 */
#include "compilers/mapshapes/Table_Polygons.h"

#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"

#include <exception>
#include <memory>

namespace {

// White as a pattern background stands for no fill: the polygon is then saved with Fill off.
constexpr TColor White = 16777215;

std::string Quoted(const std::string& Name) { return "\"" + Name + "\""; }

}  // namespace

bool TTable_2_Polygon_Compiler::Plot_Polygon_Table(const std::string& Table, bool Plot_Caption,
                                                   const std::string& Caption, const Pattern_Rec& Pattern,
                                                   bool Plot_Perimeter, const LType& Perimeter, bool Plot_Pattern,
                                                   double Text_Size, TColor Text_Color, bool Text_Opaque,
                                                   TColor Text_Background)
{
    if (!Zb2D) {
        Current_Logger->Add("Warning: Unable to plot polygon table because no 2D diagram is available.");
        return false;
    }
    if (!Lookup_Table_Exists(Table, mttPolygon)) {
        Current_Logger->Add("Warning: Polygon table not found: " + Quoted(Table) + ".");
        return false;
    }
    std::vector<xy_type> vertices;
    try {
        TPolygon table;
        table.LoadTableDefinition(Table, Project_Lookup_Connection());
        table.Open();
        TDataSet& rows = *table.DataSet;
        for (rows.First(); !rows.Eof(); rows.Next())
            vertices.push_back(New_XY(rows.FieldByName("X").AsFloat(), rows.FieldByName("Y").AsFloat()));
    } catch (const std::exception& e) {
        Current_Logger->Add("Warning: Unable to load polygon table " + Quoted(Table) + ": " + e.what());
        return false;
    }
    // A table without rows gives false without a log line, which also ends a run over several
    // tables.
    if (vertices.empty()) return false;
    double sx = 0, sy = 0;
    // Save_Polyfill is not handed the vertices but takes them from XyList, so any left by an
    // earlier shape have to go first.
    Zb2D->XyList.Clear();
    for (const xy_type& v : vertices) {
        Zb2D->XyList.Add(v);
        sx += v.X;
        sy += v.Y;
    }
    // The caption point is the plain mean of the vertices, not the centre of the area. Corners
    // (0,0), (4,0), (4,2), (0,2) give (2,1); with (0,0) repeated to close the ring it becomes
    // (1.6,0.8).
    const double cx = sx / static_cast<double>(vertices.size());
    double cy = sy / static_cast<double>(vertices.size());

    const int before = Zb2D->Count();
    TZbObjectFactory::Save_Polyfill(Zb2D, 0,
                                    {.Fill = Pattern.Background != White,
                                     .Fill_Color = Pattern.Background,
                                     .Border = Plot_Perimeter,
                                     .Border_Style = Perimeter,
                                     .Pattern = Plot_Pattern,
                                     .Pattern_Number = static_cast<std::int16_t>(Pattern.Number),
                                     .Pattern_Style = New_LType(Pattern.Foreground, Pattern.Thickness, psSolid),
                                     .Pattern_Size = Pattern.Size});
    // Fewer than three vertices add no polygon; the caption is still written.
    const bool added = Zb2D->Count() > before;
    // MoveLastItem acts on whatever is last, so with no polygon added it would move an unrelated
    // item. Over several tables each new polygon goes to position 0, so later rows end up beneath
    // earlier ones.
    if (!Front && added) Zb2D->MoveLastItem(0);

    if (Plot_Caption) {
        const std::size_t start = Caption.find_first_not_of(' ');
        std::string rest = start == std::string::npos ? std::string() : Caption.substr(start);
        const auto write = [&](const std::string& line) {
            // The count shows whether the text added an item at all. Each line goes to position 1,
            // so "A^B" over polygon P ends as P, B, A.
            const int count = Zb2D->Count();
            TZbObjectFactory::Save_Txt(Zb2D, 0, cx, cy, line,
                                       {.Size = Text_Size,
                                        .Horz_Align = 1,
                                        .Vert_Align = 1,
                                        .Foreground = Text_Color,
                                        .Opaque = Text_Opaque,
                                        .Background = Text_Background});
            // Just above the polygon, or at the bottom when there is none.
            if (!Front && Zb2D->Count() > count) Zb2D->MoveLastItem(added ? 1 : 0);
        };
        // The lambda holds cy by reference, so lowering it moves the next line. With Text_Size 10
        // and cy 50, "A^B" writes A at 50 and B at 39.5; the text after the last caret is written
        // after the loop.
        for (std::size_t hat = rest.find('^'); hat != std::string::npos; hat = rest.find('^')) {
            write(rest.substr(0, hat));
            rest.erase(0, hat + 1);
            cy -= 1.05 * Text_Size;
        }
        write(rest);
    }
    return true;
}

bool TTable_2_Polygon_Compiler::Process_Single_Polygon()
{
    Pattern_Rec pattern = Pgon.Fill_Pattern;
    // Fill type 0 is a plain colour: it replaces the pattern's background, the field
    // Plot_Polygon_Table fills from. Type 1 keeps the background and turns the pattern on.
    if (Pgon.Fill_Type == 0) pattern.Background = Pgon.Fill_Color;
    return Plot_Polygon_Table(Pgon.Polygon_Table, Pgon.Plot_Caption, Pgon.Caption, pattern, Pgon.Plot_Perimeter,
                              Pgon.Perimeter_Ltype, Pgon.Fill_Type == 1, Pgon.Text_Size, Pgon.Text_Color,
                              Pgon.Text_Opaque, Pgon.Text_Background);
}

bool TTable_2_Polygon_Compiler::Process_Multiple_Polygons()
{
    if (!Zb2D) {
        Current_Logger->Add("Warning: Unable to plot polygon tables because no 2D diagram is available.");
        return false;
    }
    if (!Lookup_Table_Exists(Pgon.Polygons_Table, mttPolygons)) {
        Current_Logger->Add("Warning: Polygons table not found: " + Quoted(Pgon.Polygons_Table) + ".");
        return false;
    }
    struct TEntry {
        std::string Caption;
        LType Line;
        Pattern_Rec Pattern;
    };
    std::vector<TEntry> entries;
    try {
        TPolygons table;
        table.LoadTableDefinition(Pgon.Polygons_Table, Project_Lookup_Connection());
        table.Open();
        TDataSet& rows = *table.DataSet;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            TEntry e{rows.FieldByName("Caption").AsString(), {}, {}};
            table.SetLine(e.Line);
            table.SetPattern(e.Pattern);
            entries.push_back(std::move(e));
        }
    } catch (const std::exception& e) {
        Current_Logger->Add("Warning: Unable to load polygons table " + Quoted(Pgon.Polygons_Table) + ": " + e.what());
        return false;
    }
    // Pgon.Fill_Color plays no part here, since each row brings its own pattern. Polygons drawn
    // before a failing row stay in the diagram.
    for (const TEntry& e : entries)
        if (!Plot_Polygon_Table(e.Caption, Pgon.Plot_Caption, e.Caption, e.Pattern, Pgon.Plot_Perimeter, e.Line,
                                Pgon.Fill_Type == 1, Pgon.Text_Size, Pgon.Text_Color, Pgon.Text_Opaque,
                                Pgon.Text_Background))
            return false;
    return true;
}

#include "compilers/utility/GeoMap.h"

#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Dimensions.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

const char* const S = "GEOMAP";
constexpr double No_Data = -1e27;

void Say(const std::string& Text) { Current_Logger->Add(Text); }

std::optional<int> Parse_Int(const std::string& Text)
{
    std::string t = Trim(Text);
    for (int pass = 0; pass < 2; ++pass) {
        if (!t.empty()) {
            char* end = nullptr;
            const long v = std::strtol(t.c_str(), &end, 10);
            if (*end == '\0') return static_cast<int>(v);
            // Workbooks may hand whole numbers back as "12.0".
            double d = 0;
            if (Try_Text_To_Float_Fmt(t, d, User_Format) && d == std::floor(d)) return static_cast<int>(d);
        }
        t.erase(std::remove_if(t.begin(), t.end(), [](char c) { return c == ',' || c == ' ' || c == '.'; }), t.end());
    }
    return std::nullopt;
}

std::optional<double> Parse_Real(const std::string& Text)
{
    double v = 0;
    if (Try_Text_To_Float_Fmt(Trim(Text), v, User_Format) || Try_Text_To_Float_Fmt(Trim(Text), v, Fixed_Format))
        return v;
    return std::nullopt;
}

// The data rows of a loaded sheet: from the first below the headings through the last that
// holds any text.
int Last_Used_Row(const TSuperGrid& Sheet)
{
    for (int r = Sheet.RowCount() - 1; r >= Sheet.FixedRows(); --r)
        for (int c = 2; c < Sheet.ColCount(); ++c)
            if (!Trim(Sheet.Cells(c, r)).empty()) return r;
    return Sheet.FixedRows() - 1;
}

}  // namespace

bool TGeoMap::Read_GeoMap_Workbook()
{
    const std::string file = Read_Opt_Filename(S, "EXCEL_FILE", "");
    if (!Locate_Input_File_Logged(file, "GeoMap Excel file")) return false;
    Vertices.clear();
    Polygons.clear();
    std::unique_ptr<TSuperGrid> points, shapes;
    if (!Read_Excel_Source(file, 1, true, points) || !points) return false;
    for (int r = points->FixedRows(), last = Last_Used_Row(*points); r <= last; ++r) {
        const std::string row = std::to_string(r - points->FixedRows() + 2) + ".";
        TVertex_Record v;
        const std::optional<int> id = Parse_Int(points->Cells(2, r));
        if (!id) return Say("ERROR: Invalid GeoMap vertex ID at row " + row), false;
        const std::optional<double> x = Parse_Real(points->Cells(3, r));
        if (!x) return Say("ERROR: Invalid GeoMap vertex X at row " + row), false;
        const std::optional<double> y = Parse_Real(points->Cells(4, r));
        if (!y) return Say("ERROR: Invalid GeoMap vertex Y at row " + row), false;
        v.ID = *id, v.X = *x, v.Y = *y;
        Vertices.push_back(v);
    }
    for (std::size_t i = 0; i < Vertices.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (Vertices[j].ID == Vertices[i].ID) {
                Say("WARNING: Duplicate Point ID " + std::to_string(Vertices[i].ID) + " found at row " + std::to_string(i) +
                    ".");
                return false;
            }
    if (!Read_Excel_Source(file, 2, true, shapes) || !shapes) return false;
    for (int r = shapes->FixedRows(), last = Last_Used_Row(*shapes); r <= last; ++r) {
        const std::string row = std::to_string(r - shapes->FixedRows() + 2) + ".";
        TPolygon_Record p;
        p.Name = Trim(shapes->Cells(2, r));
        const std::optional<double> g = Parse_Real(shapes->Cells(3, r));
        if (!g) return Say("ERROR: Invalid GeoMap polygon G at row " + row), false;
        const std::optional<double> lo = Parse_Real(shapes->Cells(4, r));
        if (!lo) return Say("ERROR: Invalid GeoMap polygon Z-Min at row " + row), false;
        const std::optional<double> hi = Parse_Real(shapes->Cells(5, r));
        if (!hi) return Say("ERROR: Invalid GeoMap polygon Z-Max at row " + row), false;
        p.G = *g, p.Z_Min = *lo, p.Z_Max = *hi;
        const std::string ids = Trim(shapes->Cells(6, r));
        if (!ids.empty()) {
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = ids.find(',', from);
                const std::string piece = Trim(ids.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
                char* end = nullptr;
                const long v = std::strtol(piece.c_str(), &end, 10);
                p.Vertex_Array.push_back(!piece.empty() && *end == '\0' ? static_cast<int>(v) : -1);
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
        Polygons.push_back(std::move(p));
    }
    return true;
}

namespace {

// The corners of the polygon in list order; Missing gets the IDs without a vertex.
std::vector<xy_type> Outline(const TGeoMap& Map, const TGeoMap::TPolygon_Record& P, std::vector<int>& Missing)
{
    std::vector<xy_type> corners;
    for (int id : P.Vertex_Array) {
        const auto v = std::find_if(Map.Vertices.begin(), Map.Vertices.end(),
                                    [id](const TGeoMap::TVertex_Record& r) { return r.ID == id; });
        if (v == Map.Vertices.end())
            Missing.push_back(id);
        else
            corners.push_back({v->X, v->Y});
    }
    return corners;
}

}  // namespace

bool TGeoMap::Build_GeoMap_Solid()
{
    if (!Project) return false;
    std::unique_ptr<TSolid> solid = Create_Solid_With_Dimensions(Project->X.Min, Project->X.Max, Project->Y.Min,
                                                                 Project->Y.Max, Project->Z.Min, Project->Z.Max, No_Data);
    if (!solid) return false;
    for (const TPolygon_Record& p : Polygons) {
        std::vector<int> missing;
        const std::vector<xy_type> corners = Outline(*this, p, missing);
        if (!missing.empty()) {
            Say("ERROR: " + p.Name + " Vertex #" + std::to_string(missing.front()) + " is undefined. Skipping polygon.");
            continue;
        }
        if (corners.size() <= 2) continue;
        int lo = solid->Z_Local(p.Z_Min), hi = solid->Z_Local(p.Z_Max);
        if (lo > hi) std::swap(lo, hi);
        lo = std::max(lo, 0);
        hi = std::min(hi, solid->Z_Nodes - 1);
        if (hi < lo) {
            Say("ERROR: " + p.Name + " Z range is outside the model. Skipping polygon.");
            continue;
        }
        PolyStream_Object ring;
        for (const xy_type& c : corners) ring.Add_Point(c);
        ring.Compute_Dimensions_Of_Bounding_Rectangle();
        for (int x = 0; x < solid->X_Nodes; ++x)
            for (int y = 0; y < solid->Y_Nodes; ++y)
                if (ring.Inside(solid->X_Min + x * solid->X_Spacing, solid->Y_Min + y * solid->Y_Spacing))
                    for (int z = lo; z <= hi; ++z) solid->Save_Node(x, y, z, static_cast<float>(p.G));
    }
    if (Read_Opt_Bool(S, "UPPER_SURFACE_FILTER", false)) {
        const std::string name = Read_Opt_Filename(S, "UPPER_SURFACE_NAME", "");
        TVN_Grid grid;
        if (!Load_Grid_Logged(&grid, name, "GeoMap upper-surface filter grid", nullptr, false) ||
            !Grid_Solid_Same_XY(grid, name, *solid, Read_Opt_Filename(S, "OUTPUT_SOLID", "")))
            return false;
        for (int x = 0; x < solid->X_Nodes; ++x)
            for (int y = 0; y < solid->Y_Nodes; ++y) {
                const double top = grid.Node(x, y);
                if (top < -9.99999e26) continue;
                for (int z = 0; z < solid->Z_Nodes; ++z)
                    if (solid->Z_Min + z * solid->Z_Spacing > top) solid->Save_Node(x, y, z, static_cast<float>(No_Data));
            }
    }
    solid->Notes.clear();
    return Save_Solid_Logged(solid.get(), Read_Opt_Filename(S, "OUTPUT_SOLID", ""), "GeoMap block model", nullptr);
}

bool TGeoMap::Plot_GeoMap_Polygons()
{
    if (!Zb2D) {
        Say("ERROR: No 2D diagram is available for the GeoMap polygon map.");
        return false;
    }
    std::unique_ptr<TFDQuery> types = dmf ? dmf->GetUnits(lttLith, true, "Name") : nullptr;
    if (!types) {
        Say("ERROR: Unable to load the GeoMap polygon lithology lookup table.");
        return false;
    }
    const bool patterns = Read_Opt_Bool(S, "PLOT_PATTERNS", false);
    const double scaler = Read_Opt_Float(S, "PATTERN_SCALER", 0);
    for (const TPolygon_Record& p : Polygons) {
        std::vector<int> missing;
        const std::vector<xy_type> corners = Outline(*this, p, missing);
        for (int id : missing) Say("ERROR: " + p.Name + " Vertex #" + std::to_string(id) + " is undefined.");
        if (corners.empty()) continue;
        TColor background = 16777215, foreground = 0;
        int pattern = 1;
        double size = 3.0;
        std::string layer;
        bool matched = false;
        for (types->First(); !types->Eof(); types->Next()) {
            if (std::fabs(types->FieldByName("GValue").AsFloat() - p.G) >= 0.0001) continue;
            matched = true;
            layer = types->FieldByName("Name").AsString();
            background = static_cast<TColor>(types->FieldByName("Background").AsInteger());
            pattern = types->FieldByName("PatternTypeId").AsInteger();
            foreground = static_cast<TColor>(types->FieldByName("Foreground").AsInteger());
            size = types->FieldByName("PatternSize").AsFloat() * scaler;
        }
        if (!matched)
            Say("Warning: No lithology type has the G value " + Float_To_Text(p.G, 4) + " of GeoMap polygon " + p.Name +
                "; it is drawn in the default style.");
        if (corners.size() < 3) continue;
        Zb2D->XyList.Clear();
        for (const xy_type& c : corners) Zb2D->XyList.Add(c);
        LType pattern_line = Default_LType;
        pattern_line.Color = foreground;
        pattern_line.Width = 1;
        TZbObjectFactory::Save_Polyfill(Zb2D, Zb2D->LayerNumber(layer),
                                        {.Fill = true,
                                         .Fill_Color = background,
                                         .Border = true,
                                         .Pattern = patterns,
                                         .Pattern_Number = static_cast<std::int16_t>(pattern),
                                         .Pattern_Style = pattern_line,
                                         .Pattern_Size = size});
    }
    return true;
}

bool TGeoMap::Plot_GeoMap_Points()
{
    if (!Zb2D) {
        Say("ERROR: No 2D diagram is available for the GeoMap point map.");
        return false;
    }
    const double radius = Read_Opt_Float(S, "SYMBOL_SIZE", 0), label = Read_Opt_Float(S, "LABEL_SIZE", 0),
                 offset = Read_Opt_Float(S, "LABEL_OFFSET", 0);
    const auto color = static_cast<TColor>(Read_Opt_Int(S, "FONT_COLOR", 0));
    for (const TVertex_Record& v : Vertices) {
        const std::int64_t layer = Zb2D->LayerNumber("Point: " + std::to_string(v.ID));
        TZbObjectFactory::Save_Raster_Symbol(Zb2D, layer, 199, radius, v.X, v.Y, true);
        Rectangle_Type rect{};
        TZbObjectFactory::Save_Text(
            Zb2D, layer, v.X + offset, v.Y + offset, std::to_string(v.ID), rect,
            {.Direction = 45, .Size = label, .Vert_Align = 2, .Foreground = color, .Halo_Color = 0});
    }
    return true;
}

bool TGeoMap::Process(int Operation_Type)
{
    if (!Read_GeoMap_Workbook()) return false;
    if (Operation_Type == 0) return Build_GeoMap_Solid();
    if (Operation_Type == 1) {
        if (!Plot_GeoMap_Polygons()) return false;
        return !Read_Opt_Bool(S, "PLOT_POINT_SYMBOLS", false) || Plot_GeoMap_Points();
    }
    return true;
}

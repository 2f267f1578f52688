#include "compilers/sections/Location_Map_Compiler.h"

#include "core/TextHelpers.h"
#include "database/SectionRoute.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTableMaker.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "platform/SQLPreprocessor.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <stdexcept>

namespace {

const char* const Sec = "LOCATION_MAP";

std::vector<XY_Line_Type> Rows_Of(const std::string& Kind, const std::string& Row_Table, const std::string& Name, bool First_Only)
{
    if (!dmf) throw std::runtime_error("No project database is open.");
    TFDConnection& c = dmf->dmConnection;
    const TVariant id = c.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
        {TVariant(Name), TVariant(Kind)});
    if (id.IsNull()) throw std::runtime_error("The " + Kind + " table \"" + Name + "\" was not found.");
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT {id X1}, {id Y1}, {id X2}, {id Y2} FROM " + Id_Macro(Row_Table) +
                  " WHERE {id ProjectTablesId} = :id ORDER BY {id SortOrder}, {id Id}",
              rows, {id});
    std::vector<XY_Line_Type> out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        out.push_back({rows->Fields()[0].AsFloat(), rows->Fields()[1].AsFloat(), rows->Fields()[2].AsFloat(),
                       rows->Fields()[3].AsFloat()});
        if (First_Only) break;
    }
    return out;
}

}  // namespace

void Split_Name_List(const std::string& Text, std::vector<std::string>& List)
{
    List.clear();
    size_t from = 0;
    while (from <= Text.size()) {
        const size_t cut = Text.find('/', from);
        const std::string piece = Trim(Text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (!piece.empty()) List.push_back(piece);
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
}

TLocationMap_Compiler::TLocationMap_Compiler(Zb2D_Object* AnZb2D) : Zb2D(AnZb2D)
{
    Split_Name_List(Read_Opt_String(Sec, "SECTIONS", ""), sect_list);
    section_line = Read_Opt_LType(Sec, "SECT_LTYPE");
    label_section_endpoints = Read_Opt_Bool(Sec, "SECT_LABEL_ENDPOINTS", false);
    section_font_size = Read_Opt_Float(Sec, "SECT_LABEL_SIZE", 0);
    section_label_offset = Read_Opt_Float(Sec, "SECT_LABEL_OFFSET", 0);
    Split_Name_List(Read_Opt_String(Sec, "PROFILES", ""), profile_list);
    profile_line = Read_Opt_LType(Sec, "PROFILE_LTYPE");
    label_profile_endpoints = Read_Opt_Bool(Sec, "PROFILE_LABEL_ENDPOINTS", false);
    profile_font_size = Read_Opt_Float(Sec, "PROFILE_LABEL_SIZE", 0);
    profile_label_offset = Read_Opt_Float(Sec, "PROFILE_LABEL_OFFSET", 0);
    Split_Name_List(Read_Opt_String(Sec, "FENCES", ""), fence_list);
    fence_line = Read_Opt_LType(Sec, "FENCE_LTYPE");
    show_captions = Read_Opt_Bool(Sec, "SHOW_CAPTIONS", true);
    random_colors = Read_Opt_Bool(Sec, "RANDOM_COLORS", false);
    endpoint_prefix = Read_Opt_String(Sec, "ENDPOINT_PREFIX", "");
    endpoint_suffix = Read_Opt_String(Sec, "ENDPOINT_SUFFIX", "'");
}

void TLocationMap_Compiler::Set_Line_Style(const LType& Style)
{
    fStyle = Style;
    if (random_colors) {
        std::uniform_int_distribution<int> d(0, 223);
        const int r = d(fRandom), g = d(fRandom), b = d(fRandom);
        fStyle.Color = static_cast<TColor>(r | (g << 8) | (b << 16));
    }
    fCaption = show_captions ? fName : std::string();
}

void TLocationMap_Compiler::Line(std::int64_t Layer, const std::vector<xy_type>& Points, double Caption_Size, double Spacing)
{
    Zb2D->XyList.Clear();
    for (const xy_type& p : Points) Zb2D->XyList.Add(p);
    TZbObjectFactory::Save_Polyline(Zb2D, Layer, fStyle,
                                    {.Caption = fCaption,
                                     .Caption_Font_Size = Caption_Size,
                                     .Caption_Opaque = true,
                                     .Caption_Spacing = Spacing,
                                     .Appendage_Size = Caption_Size,
                                     .Symbol_Color = fStyle.Color});
    Zb2D->XyList.Clear();
}

void TLocationMap_Compiler::Label_End_Points(std::int64_t Layer, const xy_type& Start, const xy_type& End, double Offset,
                                             double Size)
{
    const std::string name = Trim(fName);
    TZbObjectFactory::Save_Txt(Zb2D, Layer, Start.X + Offset, Start.Y + Offset, name,
                               {.Size = Size, .Horz_Align = 1, .Vert_Align = 1});
    TZbObjectFactory::Save_Txt(Zb2D, Layer, End.X + Offset, End.Y + Offset, endpoint_prefix + name + endpoint_suffix,
                               {.Size = Size, .Horz_Align = 1, .Vert_Align = 1});
}

bool TLocationMap_Compiler::Process()
{
    if (!Zb2D) return false;
    const double size = Project ? Project->Size2D() * 0.01 : 0;
    section_font_size *= size;
    section_label_offset *= size;
    profile_font_size *= size;
    profile_label_offset *= size;
    bool result = false;
    if (!sect_list.empty()) {
        result = true;
        const std::int64_t layer = Zb2D->LayerNumber("Section Lines");
        for (const std::string& name : sect_list) {
            fName = name;
            TVN_Points points;
            const bool loaded = Lookup_Table_Exists(name, mttSectionRoute) ? points.Load_SectionRouteTable(name)
                                                                           : points.Load_XYTable(name, false);
            if (!loaded || points.Count() < 2) continue;
            const std::vector<xy_type> v(points.begin(), points.end());
            const double spacing = std::hypot(v.back().X - v.front().X, v.back().Y - v.front().Y) / 2;
            Set_Line_Style(section_line);
            Line(layer, v, section_font_size, spacing);
            if (label_section_endpoints) Label_End_Points(layer, v.front(), v.back(), section_label_offset, section_font_size);
        }
    }
    if (!profile_list.empty()) {
        result = true;
        const std::int64_t layer = Zb2D->LayerNumber("Profile Lines");
        for (const std::string& name : profile_list) {
            fName = name;
            const std::vector<XY_Line_Type> rows = Rows_Of("Profile", "tProfile", name, true);
            if (rows.empty()) continue;
            const xy_type a{rows[0].x1, rows[0].y1}, b{rows[0].x2, rows[0].y2};
            Set_Line_Style(profile_line);
            Line(layer, {a, b}, profile_font_size, std::hypot(b.X - a.X, b.Y - a.Y) / 2);
            if (label_profile_endpoints) Label_End_Points(layer, a, b, profile_label_offset, profile_font_size);
        }
    }
    if (!fence_list.empty()) {
        result = true;
        for (const std::string& name : fence_list) {
            fName = name;
            const std::int64_t layer = Zb2D->LayerNumber("Fence: " + name);
            const std::vector<XY_Line_Type> rows = Rows_Of("XYPair", "tXYPair", name, false);
            Set_Line_Style(fence_line);
            for (const XY_Line_Type& r : rows)
                Line(layer, {{r.x1, r.y1}, {r.x2, r.y2}}, 3.0, std::hypot(r.x2 - r.x1, r.y2 - r.y1) / 2);
        }
    }
    return result;
}

// The scene writer's grid surfaces and vertical panels: "FLATGRID", "ELEVGRID", "VERTGRID",
// "COLORFENCE", the embedded "GRID" values, and the simple colour scheme of the morph models.
#include "Zembra3D/Zb3D_Object.h"

#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/VNFiles_OS.h"
#include "core/Vector3.h"
#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <memory>
#include <utility>

namespace {

// Colour type and the three colours that go together into one colour scheme; Grid_Colors fills it
// and Write_Scheme writes it out.
struct TGrid_Colors {
    TColorType Type;
    TColor Min, Mid, Max;
};

// The scheme's colours over the starting minimum, middle and maximum.
TGrid_Colors Grid_Colors(std::int32_t scheme, bool surface, TColor min_start, TColor mid_start, TColor max_start,
                         TColor min_color, TColor max_color, TColor mmm_min, TColor mmm_mid, TColor mmm_max,
                         TColor false_color, TColor true_color)
{
    // Start from the caller's three colours, so a scheme that sets none of its own, such as 3 or
    // 5, writes them as they came.
    TGrid_Colors c{Grid_Scheme_Color_Type(scheme, surface), min_start, mid_start, max_start};
    // Schemes 0 and 2 replace the two end colours and leave Mid at its starting value; scheme 1
    // replaces all three.
    if (scheme == 0) c.Min = min_color, c.Max = max_color;
    else if (scheme == 1) c.Min = mmm_min, c.Mid = mmm_mid, c.Max = mmm_max;
    else if (scheme == 2) c.Min = false_color, c.Max = true_color;
    return c;
}

// Converts the fill, minimum, middle and maximum colours to 3D colours in one place, so Surface
// and vGrid hand over plain TColor values. The range, interval and cycles pass through unchanged.
void Write_Scheme(pugi::xml_node parent, const TGrid_Colors& c, const std::string& table, TColor fill, double lo,
                  double hi, double interval, std::int32_t cycles)
{
    XML_Write_Color_Scheme(parent, c.Type, table, Int_To_3DColor(fill), lo, hi, Int_To_3DColor(c.Min),
                           Int_To_3DColor(c.Mid), Int_To_3DColor(c.Max), interval, cycles, nullptr);
}

}  // namespace

// Turns a scheme number into a colour type by its position in the table, so the order of the
// entries must match the scheme numbers 0 to 11. Scheme 12 depends on the target: continuous for a
// surface, solid for a vertical panel. Negative numbers and those above 12 fall back to solid.
TColorType Grid_Scheme_Color_Type(std::int32_t scheme, bool surface)
{
    static const TColorType types[] = {gcMinMax,       gcMinMidMax,         gcLogical,          gcColorTable,
                                       gcSolid,        gcLithology,         gcStratigraphy,     gcZerezIviriigraphy,
                                       gcLithTable,    gcStratTable,        gcZerezIviriTable,  gcWellConstruction};
    if (scheme == 12) return surface ? gcContinuous : gcSolid;
    return scheme >= 0 && scheme < 12 ? types[scheme] : gcSolid;
}

// Opens up a range whose ends are nearly equal, in place, so later steps have a span to divide; a
// range with a real span is left untouched. For example, 100 to 100 becomes 99.9999 to 100.0001.
void Widen_Constant_Range(double& g_min, double& g_max)
{
    if (!Near_Zero(g_max - g_min)) return;
    // Scaling a value near zero would hardly move it, so a fixed span round zero is used instead.
    if (Near_Zero(g_min)) {
        g_min = -1e-6;
        g_max = 1e-6;
        return;
    }
    g_min *= 0.999999;
    g_max *= 1.000001;
    // Scaling moves negative values the other way: -100 to -100 gives -99.9999 and -100.0001, so
    // the ends are swapped to keep g_min the lower.
    if (g_min > g_max) std::swap(g_min, g_max);
}

// The legend step comes from the user's settings, read afresh on each call. With automatic
// intervals on, it is the minor tick step worked out from the range and the major one is dropped;
// otherwise it is the manual interval, 0 if none is set.
double Legend_3D_Interval(double g_min, double g_max)
{
    if (Read_Opt_Bool("LEGEND_3D_GENERIC", "AUTOMATIC_INTERVALS", false)) {
        double minor = 0, major = 0;
        Nice_Tick_Intervals(g_min, g_max, 20, minor, major);
        return minor;
    }
    return Read_Opt_Float("LEGEND_3D_GENERIC", "MANUAL_INTERVAL", 0);
}

// Embeds a grid's geometry, node values and metadata under the element. The caller's grid is used
// if there is one; otherwise the file is loaded from the project folder into a copy that is freed
// on return. If neither gives a grid, the failure is logged and false is returned, with GRID_NAME
// already written.
bool Zb3D_Object::save_grid(TScene_Element* pElem, const TVN_Grid* grid, const std::string& name, bool Delete,
                            const std::string& preface)
{
    pElem->Node.append_child("GRID_NAME").text() = Extract_File_Base(name).c_str();
    const std::string path = Add_Project_Folder(name);
    std::unique_ptr<TVN_Grid> loaded;
    if (!grid && File_Exists(path)) {
        loaded = std::make_unique<TVN_Grid>();
        if (loaded->Load(path, "embedded Zembra3D grid", false)) grid = loaded.get();
    }
    if (!grid) {
        Current_Logger->Add("Error: Unable to find " + path + " grid for subsequent embedding within Zembra3D file.");
        return false;
    }
    // The preface goes in front of the tag, so an empty one gives plain "GRID".
    pugi::xml_node g = pElem->Node.append_child((preface + "GRID").c_str());
    g.append_attribute("Embedded") = "true";
    XML_Write_Float(g, "X", grid->X_Min);
    XML_Write_Float(g, "Y", grid->Y_Min);
    XML_Write_Integer(g, "X_NODES", grid->X_Nodes);
    XML_Write_Integer(g, "Y_NODES", grid->Y_Nodes);
    XML_Write_Float(g, "X_SPACING", grid->X_Spacing);
    XML_Write_Float(g, "Y_SPACING", grid->Y_Spacing);
    std::string text;
    TBase64_Line_Encoder enc(text);
    // Y runs fastest: node (i, j) is value i * Y_Nodes + j. With Y_Nodes = 3, node (1, 2) is value
    // 5, counting from 0. A reader must use the same order.
    for (int i = 0; i < grid->X_Nodes; ++i)
        for (int j = 0; j < grid->Y_Nodes; ++j) {
            const double v = grid->Node(i, j);
            // Anything at or below the limit is written as the one no-data value. A NaN fails the
            // comparison too and is stored the same way.
            const double stored = v > No_Data_Limit ? v : No_Data_Value;
            enc.Append_Doubles(&stored, 1);
        }
    // A double has 8 bytes and Base64 works in groups of 3, so a value can end in the middle of a
    // group. Finish must follow the last value and come before the text is read.
    enc.Finish();
    pugi::xml_node d = g.append_child("DATA");
    d.append_attribute("Encoded") = "Base64";
    d.text() = text.c_str();
    if (!grid->MetaData.empty()) {
        std::string lines;
        for (const std::string& l : grid->MetaData) lines += l + "\r\n";
        g.append_child("METADATA").text() = lines.c_str();
    }
    // A panel's grid of the user's own (not one this run made) is never removed.
    if (Delete && File_Exists(path) && Is_Program_Temp_File(path)) Delete_File_Logged(path, "temporary grid image file");
    return true;
}

// Writes the grid surface described by ModPlot, flat or elevated, and then grows the scene
// extents. It changes ModPlot as it goes: the Z range may be widened, and a flat grid's name
// becomes a full path.
void Zb3D_Object::Surface()
{
    TModPlot_Rec& m = ModPlot;
    // This must come before the interval and the scheme, which both use the range; m is a
    // reference, so the widened range stays in ModPlot.
    Widen_Constant_Range(m.Z_Min, m.Z_Max);
    const double interval = Legend_3D_Interval(m.Z_Min, m.Z_Max);
    const TGrid_Colors c = Grid_Colors(m.Color_Scheme, true, m.Min_Color, m.MMM_Min_Color, m.Max_Color, m.Min_Color,
                                       m.Max_Color, m.MMM_Min_Color, m.MMM_Mid_Color, m.MMM_Max_Color, m.False_Color,
                                       m.True_Color);
    TScene_Element* e = Item(m.Parent_Element, m.Flat ? "FLATGRID" : "ELEVGRID",
                             !m.Group_Name.empty() ? m.Group_Name : m.Flat ? "Flat Grid" : "Elevation Grid");
    pugi::xml_node s = e->Node;
    save_string(e, "GRID_NAME", m.Grid_Name);
    save_grid(e, m.Grid, m.Grid_Name, false, "");
    XML_Write_Fill_Style(s, m.Fill_Type, 1, 1);
    Write_Scheme(s, c, m.Color_Table, m.Fill_Color, m.Z_Min, m.Z_Max, interval, m.Cycles);
    s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    if (m.Flat) {
        XML_Write_Float(s, "ELEVATION", m.Flat_Z);
        m.Grid_Name = Add_Project_Folder(m.Grid_Name);
    }
    // The extents follow a grid held in memory. One that save_grid loaded from file is gone by
    // now, so the extents stay as they were.
    if (!m.Grid) return;
    update_from_grid(*m.Grid, m.Flat);
    // A flat grid is drawn at Flat_Z, so that elevation must lie within the scene's Z extents.
    if (m.Flat) Widen(zb3d_z_min, zb3d_z_max, m.Flat_Z);
}

// Common start of both panel kinds: the element, its embedded grid and a solid fill. The caller
// adds its own nodes to the element returned. The grid comes from memory, so save_grid needs no
// file to embed it.
TScene_Element* Zb3D_Object::Panel_Head(TScene_Element* pElem, const char* tag, const std::string& name,
                                        const TVN_Grid& grid)
{
    TScene_Element* e = Item(pElem, tag, name);
    save_string(e, "GRID_NAME", name);
    // The fence compilers name a temporary grid of their own for each panel.
    save_grid(e, &grid, name, true, "");
    XML_Write_Fill_Type(e->Node, ftSolid, 1, 1);
    return e;
}

// Writes a vertical panel coloured by grid value, with the range taken as given. The palette's
// three-colour set is the starting point, so scheme 0 takes Min_Color and Max_Color but keeps
// MMM_Mid_Color in the middle.
void Zb3D_Object::vGrid(TScene_Element* pElem, const std::string& name, const TVN_Grid& grid, const TPalette& Palette,
                        const xyz_type& top, const xyz_type& base, double g_min, double g_max)
{
    const double interval = Legend_3D_Interval(g_min, g_max);
    const TGrid_Colors c =
        Grid_Colors(Palette.Color_Scheme, false, Palette.MMM_Min_Color, Palette.MMM_Mid_Color, Palette.MMM_Max_Color,
                    Palette.Min_Color, Palette.Max_Color, Palette.MMM_Min_Color, Palette.MMM_Mid_Color,
                    Palette.MMM_Max_Color, Palette.False_Color, Palette.True_Color);
    TScene_Element* e = Panel_Head(pElem, "VERTGRID", name, grid);
    pugi::xml_node v = e->Node;
    Write_Scheme(v, c, Palette.Table_Name, 255, g_min, g_max, interval, Palette.Cycles);
    v.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    v.append_child("TRANSPARENCY").text() = "1";
    save_corners(e, top, base);
}

// Writes a panel with a colour filter in place of a colour scheme, so the two unnamed range values
// are not used.
void Zb3D_Object::vcGrid(TScene_Element* pElem, const std::string& name, const TVN_Grid& grid, const xyz_type& top,
                         const xyz_type& base, double, double, bool color_filter, TColor color_filter_color,
                         std::int32_t color_filter_tolerance)
{
    TScene_Element* e = Panel_Head(pElem, "COLORFENCE", name, grid);
    pugi::xml_node v = e->Node;
    v.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    XML_Write_Color_Filter(v, color_filter, color_filter_color, color_filter_tolerance, true);
    v.append_child("TRANSPARENCY").text() = "1";
    save_corners(e, top, base);
}

// Writes the short colour scheme, with the type as text. A number outside 0 to 11 gives an empty
// Scheme attribute, and the range is written as given, without widening.
void Zb3D_Object::color_scheme(TScene_Element* pElem, std::int32_t scheme, const std::string& table_name,
                               TColor skin_color, double g_min, double g_max, TColor c_min, TColor c_max)
{
    static const char* const names[] = {"gcMinMax",       "gcMinMidMax",         "gcSolid",      "gcColorTable",
                                        "gcSolid",        "gcLithology",         "gcStratigraphy",
                                        "gcZerezIviriigraphy", "gcLithTable",    "gcStratTable", "gcZerezIviriTable",
                                        "gcWellConstruction"};
    pugi::xml_node s = pElem->Node.append_child("COLOR_SCHEME");
    s.append_attribute("Scheme") = scheme >= 0 && scheme < 12 ? names[scheme] : "";
    s.append_child("FILENAME").text() = table_name.c_str();
    // The three nodes share the tag COLOR, so their order alone tells them apart: skin, minimum,
    // maximum.
    for (TColor c : {skin_color, c_min, c_max}) XML_Write_Color(s, c, "COLOR");
    pugi::xml_node m = s.append_child("MIN_MAX_INTERVAL");
    XML_Write_Float(m, "MINIMUM_VALUE", g_min);
    XML_Write_Float(m, "MAXIMUM_VALUE", g_max);
    XML_Write_Float(m, "INTERVAL", Legend_3D_Interval(g_min, g_max));
}

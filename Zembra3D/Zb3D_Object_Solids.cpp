// The scene writer's voxel models: graded models ("MODEL3D" or "ISOSURFACE"), colour models
// ("COLOR3D" and their volume lines), lithology models ("LITH_MODEL" with the project's types)
// and the embedded "MODEL" element that carries the voxel values.
#include "Zembra3D/Zb3D_Object.h"

#include "Zembra3D/Color_Scheme.h"
#include "Zembra3D/Hoops.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Vector3.h"
#include "database/VnDmF.h"
#include "gridding/Base64.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr TColor White = 0xFFFFFF;

// The filter is built on the first call, so it can be set while other static objects are still
// being constructed. The reference returned is the one shared slot that the setter below replaces
// and Solid consults.
TScene_Solid_Volumetrics_Filter& Volumetrics_Filter()
{
    static TScene_Solid_Volumetrics_Filter f;
    return f;
}

// Which of the colours count depends on Type; those that a scheme does not set stay white and are
// written all the same.
struct TSolid_Scheme {
    TColorType Type = gcSolid;
    TColor Fill = White, Min = White, Mid = White, Max = White;
};

// The palette's scheme and its colours, all four starting white.
TSolid_Scheme Solid_Scheme(const TPalette& p)
{
    TSolid_Scheme s;
    const int code = p.Color_Scheme;
    s.Type = Grid_Scheme_Color_Type(code, false);
    // Each code takes its colours from different palette fields: code 1 uses the separate
    // three-colour set, code 2 the false and true colours, and code 4 has one fill colour, stored
    // in Min_Color.
    if (code == 0) s.Min = p.Min_Color, s.Max = p.Max_Color;
    else if (code == 1) s.Min = p.MMM_Min_Color, s.Mid = p.MMM_Mid_Color, s.Max = p.MMM_Max_Color;
    else if (code == 2) s.Min = p.False_Color, s.Max = p.True_Color;
    else if (code == 4) s.Fill = p.Min_Color;
    // TColor keeps red in the low byte, so 0x0000FF is red. Code 4 passes through here too: its
    // Fill stays as set above, while Min, Mid and Max take these fixed colours.
    if (code >= 3 && code <= 11) s.Min = 0x0000FF, s.Mid = 0x008000, s.Max = 0x800080;  // red, green, purple
    return s;
}

// The result is handed on from XML_Write_Color_Scheme; Solid uses it as the lower limit for the
// interval of the isosurface's caps. No colour entries are passed, so a table is referred to by
// name only.
double Write_Solid_Scheme(pugi::xml_node parent, const TSolid_Scheme& s, const TPalette& p, double lo, double hi,
                          double interval)
{
    return XML_Write_Color_Scheme(parent, s.Type, p.Table_Name, Int_To_3DColor(s.Fill), lo, hi, Int_To_3DColor(s.Min),
                                  Int_To_3DColor(s.Mid), Int_To_3DColor(s.Max), interval, p.Cycles, nullptr);
}

// Voxel outlines only for full voxels.
void Write_Model_Style(pugi::xml_node parent, std::int32_t voxel_style)
{
    const TModelType type = Voxel_Style_Model_Type(voxel_style);
    XML_Write_Model_Type(parent, type, 1, 1);
    // The option is read only for full voxels; for points or no model the outline is written as
    // disabled whatever the setting.
    const bool borders = type == mtVoxels && Read_Opt_Bool("BLOCK_DIAGRAM", "VOXEL_BORDERS", false);
    parent.append_child("MODEL_OUTLINE_VOXEL").append_attribute("Enabled") = Bool_To_XML_Text(borders);
}

// All other units, the undefined one included, are treated by the caller as metres.
bool Feet_XY(TVN_Units xy) { return xy == XY_LCS_Feet || xy == XY_SPC_Feet || xy == XY_UTM_Feet; }

}  // namespace

// Gives back the previous filter, so that a caller can install its own for a while and then
// restore the old one. The filter is shared by all scene objects.
TScene_Solid_Volumetrics_Filter Set_Scene_Solid_Volumetrics_Filter(TScene_Solid_Volumetrics_Filter Filter)
{
    TScene_Solid_Volumetrics_Filter old = std::move(Volumetrics_Filter());
    Volumetrics_Filter() = std::move(Filter);
    return old;
}

// Values other than 1 and 2 mean that no voxels or points are drawn.
TModelType Voxel_Style_Model_Type(std::int32_t voxel_style)
{
    return voxel_style == 1 ? mtVoxels : voxel_style == 2 ? mtPoints : mtNone;
}

// Writes one element, either "ISOSURFACE" or "MODEL3D", and then the parts common to both: name,
// transparency and the embedded voxel values. The range is put in order first, because the colour
// scheme, the filter and the cap interval all depend on it.
void Zb3D_Object::Solid(TScene_Element* pElem, const std::string& model_name, const TSolid& model,
                        const std::string& model_title, double g_min, double g_max, double null_value,
                        const TSolid_Style& Style)
{
    TPalette palette;
    Read_Modplot_Color_Scheme(palette);
    const TSolid_Scheme scheme = Solid_Scheme(palette);
    // The interval comes from the range as passed, before it is widened.
    const double interval = Legend_3D_Interval(g_min, g_max);
    Widen_Constant_Range(g_min, g_max);
    // A range passed in reverse is put right here, so g_max - g_min below is not negative.
    if (g_min > g_max) std::swap(g_min, g_max);
    double filter_min = Style.Filter_Min, filter_max = Style.Filter_Max;
    // Without a filter the bounds become the whole range. For an isosurface this also sets the
    // level: a range of 2 to 50 writes an ISOLEVEL of 2, while a filter from 10 would write 10.
    if (!Style.Filter)
        filter_min = g_min, filter_max = g_max;

    TScene_Element* e = nullptr;
    if (Style.Isosurface) {
        e = Item(pElem, "ISOSURFACE", model_title);
        pugi::xml_node s = e->Node;
        s.append_child("MODEL_NAME").text() = Extract_File_Name(model_name).c_str();
        XML_Write_Draw_Type(s, dsSolid, 1);
        const double smallest = Write_Solid_Scheme(s, scheme, palette, g_min, g_max, interval);
        double cap_interval = interval;
        // With automatic intervals and scheme 3 the caps get an interval of at least a hundredth
        // of the range, which limits them to about 100 steps. For a range of 0 to 200 and a
        // smallest interval of 0.5 the result is max(0.5, 2) = 2.
        if (Read_Opt_Bool("LEGEND_3D_GENERIC", "AUTOMATIC_INTERVALS", false) && palette.Color_Scheme == 3 &&
            interval > 0)
            cap_interval = std::max(smallest, 0.01 * (g_max - g_min));
        s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
        XML_Write_Float(s, "ISOLEVEL", filter_min);
        XML_Write_Float(s, "NULL_VALUE", null_value);
        XML_Write_Cap_Scheme(s, Style.Iso_Contour ? csContoured : csSolid, cap_interval);
        s.append_child("ISOSTYLE").text() = Style.Iso_Contour ? "1" : "0";
    } else {
        e = Item(pElem, "MODEL3D", model_title);
        pugi::xml_node s = e->Node;
        Write_Model_Style(s, Style.Voxel_Style);
        Write_Solid_Scheme(s, scheme, palette, g_min, g_max, interval);
        s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
        // The bounds are written even when the filter is off; they then span the full range.
        XML_Write_Filter(s, Style.Filter, filter_min, filter_max);
    }
    if (Style.Isomesh)
        Make_Iso_Mesh(model_name, *this);
    e->Node.append_child("MODEL_NAME").text() = model_name.c_str();
    e->Node.append_child("TRANSPARENCY").text() = "1";
    save_embedded_model(model, e);
    update_from_solid(model);
    // The test for an installed filter must come first, since the next term calls it. Volumetrics
    // need all three: a filter, its consent to this Command, and the option, which is not read
    // when either of the first two fails.
    if (Volumetrics_Filter() && Volumetrics_Filter()(Command) && Read_Opt_Bool("SOLID_VOL", "INCLUDE", false))
        Generic_Volumetrics(DataNode, &model, Extract_File_Name(model_name));
}

// The last parameter is ignored. Besides the element itself, this adds a group of text lines with
// the filled, empty and total volumes.
void Zb3D_Object::color_solid(TScene_Element* pElem, const TSolid& model, const std::string& model_name,
                              const std::string& model_title, std::int32_t voxel_style, double)
{
    TScene_Element* e = Item(pElem, "COLOR3D", model_title);
    pugi::xml_node s = e->Node;
    s.append_child("MODEL_NAME").text() = model_name.c_str();
    Write_Model_Style(s, voxel_style);
    s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    XML_Write_Color_Filter(s, false, 0x808080, 10, true);
    s.append_child("TRANSPARENCY").text() = "1";
    update_from_solid(model);
    Current_Logger->Add("Computing color volumetrics ...");
    save_embedded_model(model, e);

    // Every node stands for one full cell. A model of 2 x 3 x 4 nodes spaced 10, 10 and 5 has 24
    // cells of 500, so with 4 null nodes the volumes are 10000 filled and 2000 empty. The
    // conditional picks which of the two sums the cell is added to.
    const double voxel = model.X_Spacing * model.Y_Spacing * model.Z_Spacing;
    double full = 0, empty = 0;
    for (int z = 0; z < model.Z_Nodes; ++z)
        for (int y = 0; y < model.Y_Nodes; ++y)
            for (int x = 0; x < model.X_Nodes; ++x) (TSolid::Is_Null(model.Node(x, y, z)) ? empty : full) += voxel;
    // The model's own units come first and the project's only fill in when those are undefined.
    const TVN_Units xy = model.unitz.XY_Units != Units_Undefined ? model.unitz.XY_Units
                                                                 : (Project ? Project->OutXYUnits() : Units_Undefined);
    // The XY unit alone decides between cubic feet and cubic metres, so Z_Spacing has to be in
    // that same unit.
    const TVN_Units from = Feet_XY(xy) ? Volume_Cubic_Feet : Volume_Cubic_Meters;
    // A project without a volume unit reports the model's own.
    const TVN_Units to = Project && Project->VolumeUnits() != Units_Undefined ? Project->VolumeUnits() : from;
    full = Convert_Units_Value(full, from, to);
    empty = Convert_Units_Value(empty, from, to);
    const std::string unit = " " + Units_Caption(to);
    TScene_Element* g = group(pElem, "Color Model Volumetrics");
    info(g, "Non-Null Volume = " + Float_To_Text(full, 0) + unit);
    info(g, "Null Volume = " + Float_To_Text(empty, 0) + unit);
    info(g, "Total Volume = " + Float_To_Text(full + empty, 0) + unit);
}

void Zb3D_Object::Lithology(TScene_Element* pElem, const std::string& model_name, const TSolid& model,
                            const std::string& model_title, double g_min, double g_max, const TLithology_Style& Style)
{
    // The two bounds are settled independently: with DFilter_Min at No_Data_Value, Filter_Min 3
    // and DFilter_Max 8, the types are tested against 3 to 8.
    const double lo = Style.DFilter_Min == No_Data_Value ? Style.Filter_Min : Style.DFilter_Min;
    const double hi = Style.DFilter_Max == No_Data_Value ? Style.Filter_Max : Style.DFilter_Max;
    TScene_Element* e = Item(pElem, "LITH_MODEL", model_title);
    pugi::xml_node s = e->Node;
    s.append_child("MODEL_NAME").text() = Extract_File_Name(model_name).c_str();
    Write_Model_Style(s, Style.Voxel_Style);
    pugi::xml_node c = s.append_child("COLOR_SCHEME");
    c.append_attribute("Scheme") = "gcLithology";
    // The file name is left empty and the four colours are a fixed white; the palette plays no
    // part in this scheme.
    c.append_child("FILENAME");
    for (int k = 0; k < 4; ++k) XML_Write_Color(c, White);
    pugi::xml_node m = c.append_child("MIN_MAX_INTERVAL");
    XML_Write_Float(m, "MINIMUM_VALUE", g_min);
    XML_Write_Float(m, "MAXIMUM_VALUE", g_max);
    XML_Write_Integer(c, "CYCLES", 1);
    save_embedded_model(model, e);
    // The voxel filter takes the Filter_ bounds as they are; lo and hi affect only the list of
    // types below.
    XML_Write_Filter(s, Style.Filter, Style.Filter_Min, Style.Filter_Max);

    // The element and its embedded model are already in the scene at this point, so a caller that
    // catches the exception still has them, without LITH_TYPES.
    if (!dmf || !dmf->Connected()) throw Exception("No project database is open for the lithology model.");
    std::vector<TLith> liths;
    {
        // The inner block releases the query as soon as the rows are copied, before the types are
        // written.
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, true, "NAME");
        for (q->First(); !q->Eof(); q->Next()) {
            TLith l;
            l.Name = q->FieldByName("Name").AsString();
            l.GValue = q->FieldByName("GValue").AsFloat();
            l.Density = q->FieldByName("Density").AsFloat();
            // Both bounds are inclusive: with 3 to 8, G values 3 and 8 stay enabled and 9 does
            // not. Disabled types are still written, so the list remains complete.
            l.Enabled = (!Style.Filter && !Style.DFilter) || (l.GValue >= lo && l.GValue <= hi);
            liths.push_back(std::move(l));
        }
    }
    XML_Write_Lith(s.append_child("LITH_TYPES"), liths);
    update_from_solid(model);
}

// Writes origin, node counts and spacings, then one block of values per x index. Within a block z
// runs fastest and y next, so a reader has to loop in the same order. A model of 10 x 20 x 5 nodes
// gives 10 blocks of 20 * 5 * 4 = 400 bytes before encoding.
bool Zb3D_Object::save_embedded_model(const TSolid& model, TScene_Element* pElem)
{
    pugi::xml_node m = pElem->Node.append_child("MODEL");
    m.append_attribute("Embedded") = "y";
    XML_Write_Float(m, "X", model.X_Min);
    XML_Write_Integer(m, "X_NODES", model.X_Nodes);
    XML_Write_Float(m, "X_SPACING", model.X_Spacing);
    XML_Write_Float(m, "Y", model.Y_Min);
    XML_Write_Integer(m, "Y_NODES", model.Y_Nodes);
    XML_Write_Float(m, "Y_SPACING", model.Y_Spacing);
    XML_Write_Float(m, "Z", model.Z_Min);
    XML_Write_Integer(m, "Z_NODES", model.Z_Nodes);
    XML_Write_Float(m, "Z_SPACING", model.Z_Spacing);
    pugi::xml_node d = m.append_child("DATA");
    d.append_attribute("Encoded") = "Base64";
    std::vector<std::uint8_t> column;
    for (int x = 0; x < model.X_Nodes; ++x) {
        column.clear();
        for (int y = 0; y < model.Y_Nodes; ++y)
            for (int z = 0; z < model.Z_Nodes; ++z) {
                std::uint32_t bits;
                const float g = model.Node(x, y, z);
                std::memcpy(&bits, &g, 4);
                // Shifting the bits out from the low end gives little-endian bytes on any machine:
                // 1.0, which is 0x3F800000, becomes 00 00 80 3F.
                for (int b = 0; b < 4; ++b) column.push_back(static_cast<std::uint8_t>(bits >> (8 * b)));
            }
        std::string text;
        // A new encoder for each block means that every block can be decoded by itself. Block
        // names count from 1, so x = 0 is BLOCK1.
        TBase64_Line_Encoder enc(text);
        enc.Append(column.data(), column.size());
        enc.Finish();
        d.append_child(("BLOCK" + std::to_string(x + 1)).c_str()).text() = text.c_str();
    }
    d.append_attribute("Block_Count") = std::to_string(model.X_Nodes).c_str();
    if (!model.MetaData.empty()) {
        std::string lines;
        // The line break goes before every line but the first, so the text does not end with one.
        for (std::size_t k = 0; k < model.MetaData.size(); ++k) lines += (k ? "\r\n" : "") + model.MetaData[k];
        m.append_child("METADATA").text() = lines.c_str();
    }
    return true;
}

bool Zb3D_Object::save_embedded_model(const std::string& model_name, TScene_Element* pElem)
{
    TSolid model;
    // The model is loaded before the element is touched, so a failed load returns false and leaves
    // no partial MODEL behind.
    if (!Load_Solid_Logged(&model, model_name, "embedded solid model", nullptr, false)) return false;
    return save_embedded_model(model, pElem);
}

// The scene writer's iso-shells (an "ISOSURFACE" with its "XISOSURFACE" shells) and morph
// animations ("MORPH_MODEL", "VOXEL_MORPH" with their "MODEL_STEP" children and the common
// model geometry). These write only what the caller passes; the readers judge it.
#include "Zembra3D/Zb3D_Object.h"

#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Vector3.h"
#include "settings/Settings.h"

#include <string>

namespace {

// COLOR_SCHEME of a one-colour shell over the range.
void Write_Shell_Scheme(pugi::xml_node parent, TColor color, double g_min, double g_max, double interval)
{
    // A gcSolid scheme needs one colour, so c goes in as the solid colour and again as the
    // minimum, middle and maximum. The range and interval are still passed, because the shells
    // share them for their legends and contoured caps.
    const T3DColor c = Int_To_3DColor(color);
    XML_Write_Color_Scheme(parent, gcSolid, "", c, g_min, g_max, c, c, c, interval, 1, nullptr);
}

}  // namespace

// The first shell becomes the ISOSURFACE and later ones become XISOSURFACE children of it, so the
// returned element owns the whole set. The On flag is tested only for the later shells; the first
// is written whatever its flag says.
TScene_Element* Zb3D_Object::IsoShells(TScene_Element* pElem, const std::string& model_name, const TSolid&,
                                       double g_min, double g_max, const std::vector<TIso_Shell>& Shells,
                                       double null_value)
{
    double interval = 0, major = 0;
    Nice_Tick_Intervals(g_min, g_max, 20, interval, major);
    // g_min and g_max are by-value copies, so widening them reaches the schemes written below but
    // not the caller's numbers.
    Widen_Constant_Range(g_min, g_max);
    // front() on an empty vector is undefined, so an empty list falls back to a default TIso_Shell
    // and an ISOSURFACE is still written.
    const TIso_Shell first = Shells.empty() ? TIso_Shell{} : Shells.front();

    // Write_Shell
    TScene_Element* e = Item(pElem, "ISOSURFACE", first.Title);
    pugi::xml_node s = e->Node;
    s.append_child("MODEL_NAME").text() = Extract_File_Name(model_name).c_str();
    XML_Write_Draw_Type(s, first.Wireframe ? dsWireFrame : dsSolid, 1);
    Write_Shell_Scheme(s, first.Color, g_min, g_max, interval);
    s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    XML_Write_Float(s, "ISOLEVEL", first.Threshold);
    XML_Write_Float(s, "NULL_VALUE", null_value);
    XML_Write_Cap_Scheme(s, csContoured, interval);
    save_opacity(e, first.Opacity);

    // Write_X_Shell, for shells 2 .. 6
    for (std::size_t n = 1; n < Shells.size() && n < 6; ++n) {
        const TIso_Shell& shell = Shells[n];
        // A shell that is off still uses up its place, because the loop limits the index and not
        // the number written. With eight shells and Shells[3] off, indexes 1, 2, 4 and 5 are
        // written, while 6 and 7 are never reached.
        if (!shell.On) continue;
        TScene_Element* x = Item(e, "XISOSURFACE", shell.Title);
        pugi::xml_node xs = x->Node;
        XML_Write_Draw_Type(xs, shell.Wireframe ? dsWireFrame : dsSolid, 1);
        Write_Shell_Scheme(xs, shell.Color, g_min, g_max, interval);
        xs.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
        XML_Write_Float(xs, "ISOLEVEL", shell.Threshold);
        XML_Write_Cap_Scheme(xs, csContoured, interval);
        save_opacity(x, shell.Opacity);
    }
    return e;
}

// Writes only the styling. The caller keeps the returned element and passes it to
// add_morph_model_step for each step and to morph_model_finish for the grid geometry.
TScene_Element* Zb3D_Object::save_morph_model(TScene_Element* pElem, const std::string& name,
                                              const TMorph_Model_Style& Style)
{
    TScene_Element* e = Item(pElem, "MORPH_MODEL", name);
    pugi::xml_node s = e->Node;
    XML_Write_Draw_Type(s, dsSolid, 1);
    color_scheme(e, Style.Color_Scheme, Style.Table_Name, 0x0000FF, Style.G_Min, Style.G_Max, Style.C_Min, Style.C_Max);
    s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    XML_Write_Cap_Scheme(s, csContoured, Style.Contour_Interval);
    s.append_child("TRANSPARENCY").text() = "1";
    return e;
}

TScene_Element* Zb3D_Object::save_morph_voxel_model(TScene_Element* pElem, const std::string& name,
                                                    const TMorph_Voxel_Style& Style)
{
    TScene_Element* e = Item(pElem, "VOXEL_MORPH", name);
    pugi::xml_node s = e->Node;
    XML_Write_Draw_Type(s, dsSolid, 1);
    color_scheme(e, Style.Color_Scheme, Style.Table_Name, 0x0000FF, Style.G_Min, Style.G_Max, Style.C_Min, Style.C_Max);
    s.append_child("SMOOTH_FILL").append_attribute("Enabled") = "true";
    s.append_child("TRANSPARENCY").text() = "1";
    const TModelType type = Voxel_Style_Model_Type(Style.Voxel_Style);
    XML_Write_Model_Type(s, type, 1, 1);
    // The && reads the setting only for mtVoxels. Other model types get false, yet
    // MODEL_OUTLINE_VOXEL is still written for them.
    const bool borders = type == mtVoxels && Read_Opt_Bool("BLOCK_DIAGRAM", "VOXEL_BORDERS", false);
    s.append_child("MODEL_OUTLINE_VOXEL").append_attribute("Enabled") = Bool_To_XML_Text(borders);
    XML_Write_Filter(s, Style.Filter, Style.Low_Filter, Style.High_Filter);
    return e;
}

void Zb3D_Object::add_morph_model_step(TScene_Element* pElem, const std::string& file_name, std::int32_t increments)
{
    XML_Write_Model_Step(pElem->Node, file_name, increments);
}

void Zb3D_Object::morph_model_finish(TScene_Element* pElem, double xmin, double ymin, double zmin,
                                     std::int32_t xnodes, std::int32_t ynodes, std::int32_t znodes, double xspacing,
                                     double yspacing, double zspacing)
{
    // The parameters arrive grouped by kind (minimums, node counts, spacings) but are passed on
    // axis by axis as minimum, count, spacing. Numeric types convert silently here, so the
    // compiler would not reject a mixed-up order.
    XML_Write_Model(pElem->Node, xmin, xnodes, xspacing, ymin, ynodes, yspacing, zmin, znodes, zspacing, nullptr);
}

// The lithology and colour models, and the volume and mass texts of the volumetrics reports.
#include "Zembra3D/Zb3D_Lith_Model.h"

#include "Zembra3D/Item_Scheme.h"
#include "core/Conversions.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

TVN_Units Project_XY_Kind() { return Project ? Project->OutXYUnits() : Units_Undefined; }

// A project without a volume unit keeps the native one; without a mass unit, kilograms.
TVN_Units Project_Volume_Units(TVN_Units native)
{
    return Project && Project->VolumeUnits() != Units_Undefined ? Project->VolumeUnits() : native;
}

TVN_Units Project_Mass_Units()
{
    return Project && Project->MassUnits() != Units_Undefined ? Project->MassUnits() : Mass_Kilograms;
}

} // namespace

TVN_Units Native_Volume_Units(TVN_Units XYKind)
{
    return XYKind == XY_LCS_Feet || XYKind == XY_SPC_Feet || XYKind == XY_UTM_Feet ? Volume_Cubic_Feet
                                                                                   : Volume_Cubic_Meters;
}

// ---------------------------------------------------------------- lithology model

bool T3DLithModel::XMLRead(pugi::xml_node PXNode)
{
    const bool read = T3DSolidModel::XMLRead(PXNode);
    bool types = false;
    for (pugi::xml_node c : PXNode.children())
        if (XML_Name_Is(c, "LITH_TYPES")) types = XML_Read_Lith(c, Lith) > 0;
    return read && types;
}

void T3DLithModel::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Solid_Element(PXNode, "LITH_MODEL");
    XML_Write_Lith(e.append_child("LITH_TYPES"), Lith);
    Write_Child_Items(e);
}

void T3DLithModel::UpdateGridColors()
{
    T3DSolidModel::UpdateGridColors();
    const double voxel = XSpacing * YSpacing * ZSpacing;
    const TVN_Units native = Native_Volume_Units(Project_XY_Kind());
    const TVN_Units density_units = Read_Opt_Units("LITH_TABLE", "DENSITY_UNITS");
    std::vector<double> voxel_mass(Lith.size(), 0.0);
    if (density_units != Units_Undefined) {
        const double cubic_meters = Convert_Units_Value(voxel, native, Volume_Cubic_Meters);
        for (std::size_t i = 0; i < Lith.size(); ++i)
            voxel_mass[i] =
                cubic_meters * Convert_Units_Value(Lith[i].Density, density_units, Density_Kilograms_Per_Cubic_Meter);
    }
    double count = 0, kg = 0;
    bool have_previous = false;
    double previous = 0;
    int match = -1;
    for (int x = 0; x < XNodes; ++x)
        for (int y = 0; y < YNodes; ++y)
            for (int z = 0; z < ZNodes; ++z) {
                const std::size_t k = Index(x, y, z);
                const double v = Model[k];
                // Runs of one value are common: the previous match is reused.
                if (!have_previous || std::fabs(v - previous) > 1e-6) {
                    match = -1;
                    for (std::size_t i = 0; i < Lith.size(); ++i)
                        if (std::fabs(Lith[i].GValue - v) <= 1e-6) {
                            match = static_cast<int>(i);
                            break;
                        }
                }
                have_previous = true;
                previous = v;
                if (match >= 0 && Lith[match].Enabled) {
                    count += 1;
                    kg += voxel_mass[match];
                } else {
                    Colors.Alpha[k] = 0;
                }
            }
    Volume = Convert_Units_Value(count * voxel, native, Project_Volume_Units(native));
    Mass = density_units == Units_Undefined ? 0 : Convert_Units_Value(kg, Mass_Kilograms, Project_Mass_Units());
}

bool T3DLithModel::IsFilteredOut(int ix, int iy, int iz) const
{
    return std::fabs(Color(ix, iy, iz).Alpha) < 1e-7;
}

// ---------------------------------------------------------------- colour model

void T3DColorModel::ReadModel()
{
    if (!Read_Model_File(true)) return;
    GMin = Abs_GMin = 0;
    GMax = Abs_GMax = 16777215;
    GRange = Abs_GRange = 16777215;
    ModelLoaded = true;
}

void T3DColorModel::UpdateGridColors()
{
    if (!Colors_Ready()) Colors.SetSize(XNodes, YNodes, ZNodes);
    UpdateRGBColors(FColorFilter, FColor3D, FToleranceRange, FInclude);
    ArraysCreated = false;
    FVolume = VisibleVolume();
}

double T3DColorModel::VisibleVolume() const
{
    double count = 0;
    if (!Colors_Ready()) return 0;
    for (std::size_t k = 0; k < Model.size(); ++k)
        if (Model[k] > Solid_Null_Limit && Colors.Alpha[k] != 0) count += 1;
    return count * XSpacing * YSpacing * ZSpacing;
}

void T3DColorModel::SetSelectColor(TColor Value)
{
    if (Value == FSelectColor) return;
    FSelectColor = Value;
    FColor3D = Int_To_3DColor(Value);
}

bool T3DColorModel::XMLRead(pugi::xml_node PXNode)
{
    T3DSolidModel::XMLRead(PXNode);
    FToleranceRange = 10;
    Read_Color_Filter_Children(PXNode, FColorFilter, FInclude, FToleranceRange, FSelectColor,
                               [&](TColor c) { SetSelectColor(c); });
    return true;
}

void T3DColorModel::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = Write_Common_Element(PXNode, "COLOR3D");
    Write_Model_Element(e);
    e.append_child("MODEL_NAME").text() = Scene_File_Reference(ModelName).c_str();
    XML_Write_Model_Type(e, ModelType, PtSize, LineWidth);
    e.append_child("SMOOTH_FILL").append_attribute("Enabled") = Bool_To_XML_Text(SmoothFill);
    XML_Write_Color_Filter(e, FColorFilter, FSelectColor, FToleranceRange, FInclude);
    XML_Write_Float(e, "TRANSPARENCY", Transparency());
    XMLWriteOutline(e);
    Write_Child_Items(e);
}

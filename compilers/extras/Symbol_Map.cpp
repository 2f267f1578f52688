#include "compilers/extras/Symbol_Map.h"

#include "commands/Output_Services.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/Mask_Object.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

const std::string S = "SYMAP";

// The switches of the parts not built yet, with their names in the not-built line.
struct TUnbuilt {
    const char *Section, *Key, *Name;
};
constexpr TUnbuilt Unbuilt_Parts[] = {
    {"SYMAP", "PLOT_UNIRAS", "The uniform raster-symbol scheme of the point map"},
    {"SYMAP", "PLOT_COLRAS", "The raster-symbol-by-column scheme of the point map"},
    {"SYMAP", "PLOT_TABRAS", "The raster-symbol range-table scheme of the point map"},
    {"SYMAP", "PLOT_COLMSYM", "The symbol-by-column scheme of the point map"},
    {"SYMAP", "PLOT_TABSYM", "The symbol range-table scheme of the point map"},
    {"SYMAP", "PLOT_CIRCSYM", "The circle scheme of the point map"},
    {"SYMAP", "INCLUDE_IMAGES", "The image placement of the point map"},
    {"SYMAP", "INCLUDE_HYPERLINKS", "The hyperlink list of the point map"},
    {"RADLAB", "PLOT_LABELS", "The radial labelling of the point map"},
    {"BLOCK_LBL", "PLOT_LABELS", "The block labelling of the point map"},
    {"ANCHOR_LBL", "PLOT_LABELS", "The anchored labelling of the point map"},
};

double Cell_Value(TSuperGrid* Grid, int Column, int Row)
{
    if (!Grid || Column < 0 || Column >= Grid->ColCount() || Row < 0 || Row >= Grid->RowCount()) return -1.7e308;
    return Text_To_Float_Def(Grid->Cells(Column, Row), -1.7e308);
}

bool Has_Value(double v) { return v > -1e308 && std::fabs(v) < 9.99999e26; }

}  // namespace

TPointMap::TPointMap()
{
    UniVec.Active = Read_Opt_Bool(S, "PLOT_UNISYM", false);
    UniVec.Vector_Symbol = Read_Opt_Symbol(S, "UNISYM_SYMBOL");
    UniVec.Fixed_Size = Read_Opt_Bool(S, "UNISYM_FIXED", false);
    UniVec.Size = Read_Opt_Float(S, "UNISYM_FIXED_SIZE", 0);
    UniVec.Z_Column = Read_Opt_Int(S, "UNISYM_Z_COLUMN", 0);
    UniVec.Linear = Read_Opt_Bool(S, "UNISYM_LINEAR", false);
    UniVec.Scaler = Read_Opt_Float(S, "UNISYM_SCALER", 0);
    UniVec.Min_Size = Read_Opt_Float(S, "UNISYM_MIN", 0);
    UniVec.Max_Size = Read_Opt_Float(S, "UNISYM_MAX", 0);
    Unbuilt = Unbuilt_Part();
}

std::string TPointMap::Unbuilt_Part() const
{
    for (const TUnbuilt& u : Unbuilt_Parts)
        if (Read_Opt_Bool(u.Section, u.Key, false)) return u.Name;
    return "";
}

bool TPointMap::Create_Symbol_Map(const TParticles& Particles, TSuperGrid* DataGrid, std::int64_t layer_number)
{
    if (!Unbuilt.empty()) return Report_Not_Built(Unbuilt);
    if (!Zb2D) return false;
    if (!use_preset_range_for_size)
        Project_Size = std::hypot(Particles.X3.Max - Particles.X3.Min, Particles.Y3.Max - Particles.Y3.Min);
    TMapType& m = UniVec;
    if (!m.Active) return true;
    if (m.Fixed_Size) {
        m.Size = Project_Size * m.Size * 0.01;
    } else {
        m.Min_Size = Project_Size * m.Min_Size * 0.01;
        m.Max_Size = Project_Size * m.Max_Size * 0.01;
        m.Size_Range = m.Max_Size - m.Min_Size;
        m.Z_Min = 1e27, m.Z_Max = -1e27;
        if (!Ignore_Datasheet)
            for (int i = 0; i < Particles.Population; ++i) {
                const double v = Cell_Value(DataGrid, m.Z_Column, Particles.ID.Dat[i]);
                if (!Has_Value(v)) continue;
                m.Z_Min = std::min(m.Z_Min, v);
                m.Z_Max = std::max(m.Z_Max, v);
            }
        m.Z_Range = std::fabs(m.Z_Max - m.Z_Min);
        if (m.Z_Range == 0) m.Z_Range = 1;
    }
    LType line{psSolid, 1, m.Vector_Symbol.Color, 0};
    Mask_Object_Type mask;
    for (int i = 0; i < Particles.Population; ++i) {
        double size = m.Size;
        if (!m.Fixed_Size) {
            const double v = Cell_Value(DataGrid, m.Z_Column, Particles.ID.Dat[i]);
            if (!Has_Value(v)) continue;
            size = m.Linear ? v * m.Scaler : m.Min_Size + m.Size_Range * (v - m.Z_Min) / m.Z_Range;
        }
        Zb2D->Save_Symbol_Masked(layer_number, m.Vector_Symbol.Number, Particles.X3.Dat[i], Particles.Y3.Dat[i], size,
                                 size, 0, line, false, mask);
    }
    return true;
}

TSymbol_Map_Compiler::TSymbol_Map_Compiler(int aCommand, TSuperGrid* aSuperGrid, int aX_Column, int aY_Column)
    : Command(aCommand), SuperGrid(aSuperGrid),
      X_Column(aX_Column < 0 ? Read_Opt_Int(S, "X_COLUMN", 0) : aX_Column),
      Y_Column(aY_Column < 0 ? Read_Opt_Int(S, "Y_COLUMN", 0) : aY_Column)
{
}

bool TSymbol_Map_Compiler::Process()
{
    if (!Zb2D) {
        Current_Logger->Add("Error: Unable to create symbol map because no 2D diagram is available.");
        return false;
    }
    if (!SuperGrid) {
        Current_Logger->Add("Error: Unable to create symbol map because no datasheet is available.");
        return false;
    }
    Current_Logger->Add("Extracting data for point symbols and/or labels ...");
    int z_column = -1, minimum = 1;
    if (Read_Opt_Bool(S, "INCLUDE_Z", false) && Read_Opt_Bool("SPATIAL_FILTER", "ACTIVE", false) &&
        Read_Opt_Bool("SPATIAL_FILTER", "Z_FILTER", false)) {
        z_column = Read_Opt_Int(S, "Z_COLUMN", -1);
        if (z_column < 2 || z_column >= SuperGrid->ColCount()) {
            Current_Logger->Add("Error: Select a valid Z (Elevation) column for point-symbol spatial filtering.");
            return false;
        }
        minimum = 0;
    }
    TParticles points;
    if (!Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, z_column, -1, -1, minimum, false, points,
                                    "point symbols") ||
        Global_Abort_Requested())
        return false;
    if (points.Population == 0) {
        Current_Logger->Add("No point symbols fall within the spatial filter.");
        return true;
    }
    TPointMap map;
    map.Zb2D = Zb2D;
    map.use_preset_range_for_size = true;
    map.Project_Size = Project ? std::hypot(Project->X.Max - Project->X.Min, Project->Y.Max - Project->Y.Min) : 0;
    if (!map.Create_Symbol_Map(points, SuperGrid, Zb2D->LayerNumber(Layer_Name)) || Global_Abort_Requested())
        return false;
    if (Command != 188 && Read_Opt_Bool(S, "PLOT_STRIKE_DIP", false))
        return Report_Not_Built("The strike-and-dip overlay of the symbol map");
    Current_Logger->Add("Symbol map has been created.");
    return true;
}

#include "compilers/symbolmaps/GU_Radial_Map.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cstdio>

namespace {

const std::string M = "MULTIVAR", L = "PIE_CHART_LABELS";
constexpr TColor White = 16777215;

std::string Suffix(int i)
{
    char text[8];
    std::snprintf(text, sizeof text, "_%02d", i);
    return text;
}

}  // namespace

TGU_Radial_Map::TGU_Radial_Map(std::uint32_t user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(static_cast<int>(user_op_type), user_datagrid, user_start_new_datasheet)
{
    Plot_Labels = Read_Opt_Bool(L, "ACTIVE", false);
    Radial_Labels = Read_Opt_Bool(L, "RADIAL", false);
    Project_Size = Project ? Project->Size(Size_2D) : 0;
    Font.size = Read_Opt_Float(L, "SIZE", 0) * Project_Size * 0.01;
    Font.color = Read_Opt_Color(L, "COLOR", 0);
    Label_Offset = Read_Opt_Float(L, "OFFSET", 0) * Project_Size * 0.01;
    Plot_Key = Read_Opt_Bool("PERI2D", "SYMKEY", false);
    Sectors = 0;
}

TGU_Radial_Map::~TGU_Radial_Map() = default;

void TGU_Radial_Map::Define_Ray(int i)
{
    if (i < 1 || i > 12) return;
    TRayType& ray = Ray[static_cast<std::size_t>(i)];
    const std::string suffix = Suffix(i);
    ray.Plot = Read_Opt_Bool(M, "PLOT" + suffix, false);
    if (!ray.Plot) return;
    if (External_Columns.size() > static_cast<std::size_t>(i) + 1) {
        const int column = External_Columns[static_cast<std::size_t>(i) + 1];
        if (column < 0) {
            ray.Plot = false;
            return;
        }
        DefCol(ray.Col, column, false, false, Units_Undefined);
    } else {
        DefCol(ray.Col, M, "COLUMN" + suffix, false, false, Units_Undefined);
    }
    if (!Ray_Value_Defined(i)) {
        ray.Plot = false;
        return;
    }
    ray.Color = Read_Opt_Color(M, "COLOR" + suffix, 0);
    ray.Explode = Read_Opt_Bool(M, "EXPLODE" + suffix, false);
    ray.Scaler = Read_Opt_Float(M, "MAX" + suffix, 0);
    ray.Caption = Cell(ray.Col->column, 0);
    Compute_Column_Stats(ray.Col->column, false, 0, false, 0, nullptr);
    ray.Min = Column_Stats->Min;
    ray.Max = Column_Stats->Max;
    ray.Range = Column_Stats->Range;
    ray.Sum = Column_Stats->Sum;
    ++Sectors;
}

bool TGU_Radial_Map::Ray_Value_Defined(int i) const
{
    if (i < 1 || i > 12 || !GatorGrid) return false;
    const TGatorReal* col = Ray[static_cast<std::size_t>(i)].Col;
    return col && col->column > 0 && col->column < GatorGrid->ColCount();
}

double TGU_Radial_Map::Ray_Row_Value(int i, double Default) const
{
    if (i < 1 || i > 12) return Default;
    const TGatorReal* col = Ray[static_cast<std::size_t>(i)].Col;
    return col && col->Found ? col->Value : Default;
}

void TGU_Radial_Map::Plot_Symbol_Key()
{
    if (Sectors < 1) return;
    Zb2D_Object key(zbChart);
    key.SetFileName("TEMP_SYMBOL_KEY");
    Font2d font = Font;
    font.size = 75;
    const double a = 360.0 / Sectors;
    double azimuth = 0;
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        TZbObjectFactory::Save_Wedge(
            &key, 0, 0, 0, 0, 100, azimuth, azimuth + a,
            {.Fill = true, .Fill_Color = ray.Color, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3.0});
        double x = 0, y = 0;
        Offset_By_Azimuth(0, 0, azimuth + a / 2, 100, x, y);
        TZbObjectFactory::Save_Callout(&key, 0, x, y, azimuth + a / 2, 100, ray.Caption,
                                       {.Font = font, .Radial = Radial_Labels});
        azimuth += a;
    }
    Snapshot_Diagram(&key);
}

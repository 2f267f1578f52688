#include "compilers/symbolmaps/SpindleGram.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string S = "SPINDLEGRAM";

xyz_type Shifted(const xyz_type& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz}; }

}  // namespace

std::string TSpindleGram_Compiler::Sample_Name(int GatorRow) const
{
    if (Sample_ID && GatorGrid && Sample_ID->column > 0 && Sample_ID->column < GatorGrid->ColCount())
        return Cell(Sample_ID->column, GatorRow);
    const int shown = GatorRow - (GatorGrid ? GatorGrid->FixedRows() : 0) + 1;
    return "Row " + std::to_string(shown);
}

void TSpindleGram_Compiler::Initialize()
{
    // 1. columns and options
    if (External_Columns.size() >= 2) {
        if (External_Columns.size() > 14 && External_Columns[14] >= 0) DefCol(Sample_ID, External_Columns[14], false);
        DefCol(XY, External_Columns[0], External_Columns[1], true, true, Project_Out_XY_Units());
    } else {
        DefCol(Sample_ID, S, "SAMPLE_ID_COLUMN", false);
        DefCol(XY, S, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    }
    if (!XY || !Zb3D) {
        Aborting = true;
        return;
    }
    Diagram_Type = Read_Opt_Int(S, "DIAGRAM_TYPE", 0);
    Opacity = Read_Opt_Int(S, "OPACITY", 0);
    Proportional_Radii = Read_Opt_Bool(S, "PROPORTIONAL_RADII", false);
    Min_Radius = Read_Opt_Float(S, "MIN_RADIUS", 0);
    Max_Radius = Read_Opt_Float(S, "MAX_RADIUS", 0);
    Proportional_Heights = Read_Opt_Bool(S, "PROPORTIONAL_HEIGHTS", false);
    Spindle_Height = Read_Opt_Float(S, "SPINDLE_HEIGHT", 0);
    Plot_Axes = Read_Opt_Bool(S, "PLOT_AXES", false);
    Axis_Color = Read_Opt_Color(S, "AXIS_COLOR", 0);
    Plot_Titles = Read_Opt_Bool(S, "PLOT_TITLES", false);
    Title_Font = Read_Opt_Font3d(S, "TITLE_FONT");
    Title_X_Offset = Read_Opt_Float(S, "TITLE_X_OFFSET", 0);
    Title_Y_Offset = Read_Opt_Float(S, "TITLE_Y_OFFSET", 0);
    Title_Z_Offset = Read_Opt_Float(S, "TITLE_Z_OFFSET", 0);
    Plot_Labels = Read_Opt_Bool(S, "PLOT_LABELS", false);
    Label_Font = Read_Opt_Font3d(S, "LABEL_FONT");
    Label_X_Offset = Read_Opt_Float(S, "LABEL_X_OFFSET", 0);
    Label_Y_Offset = Read_Opt_Float(S, "LABEL_Y_OFFSET", 0);
    Label_Z_Offset = Read_Opt_Float(S, "LABEL_Z_OFFSET", 0);
    Plot_Names = Read_Opt_Bool(S, "PLOT_NAMES", false);
    Plot_Values = Read_Opt_Bool(S, "PLOT_VALUES", false);
    Decimals = Read_Opt_Int(S, "DECIMALS", 0);
    Perimeter = Read_Opt_Bool(S, "PERIMETER", false);
    Perimeter_Color = Read_Opt_Color(S, "PERIMETER_COLOR", 0);
    Perimeter_Opacity = Read_Opt_Int(S, "PERIMETER_OPACITY", 0);

    // 2. rays
    for (int i = 1; i <= 12; ++i) {
        Define_Ray(i);
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        Rays_In_Use.push_back(i);
        ColStats.push_back({ray.Col->column, ray.Caption, ray.Min, ray.Max, ray.Range, ray.Sum, ray.Color});
    }

    // 3. row totals over the enabled rows
    if (GatorGrid)
        for (int row = GatorGrid->FixedRows(); row < GatorGrid->RowCount(); ++row) {
            if (Cell(1, row) == "0") continue;
            double total = 0, lo = 1e27, hi = -1e27;
            for (const TColStats& c : ColStats) {
                double v = 0;
                if (!Gator_Parse_Number(Cell(c.Index, row), v, Number_Format())) continue;
                total += v;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            if (!(total > 0)) continue;
            RowStats.push_back({row, Sample_Name(row), lo, hi, hi - lo, total});
            Min_Sum = std::min(Min_Sum, total);
            Max_Sum = std::max(Max_Sum, total);
        }
    Sum_Range = Max_Sum - Min_Sum;

    // 4. the range of all ray columns
    for (const TColStats& c : ColStats) {
        Min_Value = std::min(Min_Value, c.Min);
        Max_Value = std::max(Max_Value, c.Max);
    }
    Range = Max_Value - Min_Value;

    // 5. sizes from percent of the project's size
    const double to_units = Project_Size / 100;
    Min_Radius *= to_units;
    Max_Radius *= to_units;
    Title_X_Offset *= to_units, Title_Y_Offset *= to_units, Title_Z_Offset *= to_units;
    Label_X_Offset *= to_units, Label_Y_Offset *= to_units, Label_Z_Offset *= to_units;
    Radius_Range = std::fabs(Max_Radius - Min_Radius);

    // 6. groups
    Main_Group = Zb3D->group(Read_Opt_String(S, "OUTPUT_3D_GROUP", ""));
    Axes_Group = Zb3D->group(Main_Group, "Axes");
    Symbols_Group = Zb3D->group(Main_Group, "Symbols");
    Titles_Group = Zb3D->group(Main_Group, "Titles");
    Sleeves_Group = Zb3D->group(Main_Group, "Sleeves");
    Labels_Group = Zb3D->group(Main_Group, "Labels");
}

void TSpindleGram_Compiler::Process_Row(int GatorRow)
{
    TSpindle s;
    s.ID = Sample_Name(GatorRow);
    s.Base = {XY->X, XY->Y, 0};
    s.Top = {XY->X, XY->Y, Spindle_Height};
    for (int i : Rays_In_Use) {
        const double v = Ray_Row_Value(i, 0);
        s.Chem.push_back(v <= -1e26 ? 0 : v);
    }
    s.Percent.assign(s.Chem.size(), 0);
    Spindle.push_back(std::move(s));
}

bool TSpindleGram_Compiler::Finalize()
{
    const std::size_t rays = ColStats.size();
    for (TSpindle& s : Spindle) {
        double T = 0;
        for (double v : s.Chem) T += v;
        s.Sum = T;
        for (std::size_t j = 0; j < rays; ++j) s.Percent[j] = T == 0 ? 0 : s.Chem[j] / T;
        const double R = !Proportional_Radii ? Max_Radius : Max_Sum > 0 ? Max_Radius * T / Max_Sum : 0;
        if (Perimeter)
            Zb3D->cylinder(Sleeves_Group, s.ID, true, Perimeter_Color, s.Base, s.Top, R, Perimeter_Opacity / 100.0);
        if (Plot_Axes) Zb3D->line(Axes_Group, s.ID, Axis_Color, 1, psSolid, s.Base, s.Top);
        if (Plot_Titles)
            Zb3D->Lab(Titles_Group, s.Top, Shifted(s.Top, Title_X_Offset, Title_Y_Offset, Title_Z_Offset), s.ID,
                      Title_Font, true, 0);
        double z = s.Base.Z;
        for (std::size_t j = 0; j < rays; ++j) {
            const TColStats& c = ColStats[j];
            const double r = Proportional_Radii ? R * s.Percent[j] : R;
            const double h = Proportional_Heights ? Spindle_Height * s.Percent[j] : Spindle_Height / rays;
            const xyz_type bottom{s.Base.X, s.Base.Y, z}, top{s.Base.X, s.Base.Y, z + h},
                middle{s.Base.X, s.Base.Y, z + h / 2};
            const double opacity = Opacity / 100.0;
            switch (Diagram_Type) {
            case 0: Zb3D->Cone(Symbols_Group, c.Title, r, c.Color, top, bottom, opacity); break;
            case 1: Zb3D->cylinder(Symbols_Group, c.Title, true, c.Color, bottom, top, r, opacity); break;
            case 2:
                Zb3D->Cone(Symbols_Group, c.Title, r, c.Color, middle, top, opacity);
                Zb3D->Cone(Symbols_Group, c.Title, r, c.Color, middle, bottom, opacity);
                break;
            case 3: Zb3D->Sphere(Symbols_Group, middle, c.Color, r, h / 2, c.Title); break;
            default: break;
            }
            if (Plot_Labels) {
                const std::string value = Float_To_Text(s.Chem[j], Decimals);
                const std::string text = Plot_Names && Plot_Values ? c.Title + " " + value
                                         : Plot_Names              ? c.Title
                                         : Plot_Values             ? value
                                                                   : std::string();
                if (!text.empty())
                    Zb3D->Lab(Labels_Group, middle, Shifted(middle, Label_X_Offset, Label_Y_Offset, Label_Z_Offset),
                              text, Label_Font, true, 0);
            }
            z += h;
        }
    }
    TGU_Radial_Map::Finalize();
    return true;
}

// The content of one profile by command, and the strip logs and collar distances around it.
#include "compilers/sections/Profile_Compiler.h"

#include "commands/Command_Features.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/sections/Grid_Profiles.h"
#include "compilers/sections/Log_Info.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Text_Files.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/Particle_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Aquifer_Types.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "modelling/Surface_Profile.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <sstream>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

bool Flag(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }

double Field_Or(TFDQuery& q, const char* Name, double Fallback)
{
    TField* f = q.FindField(Name);
    return f && !f->IsNull() ? f->AsFloat() : Fallback;
}

}  // namespace

// ---------------------------------------------------------------- dispatch

bool TProfile_Compiler::Draw_Content(Zb2D_Object& Diagram)
{
    switch (Command) {
    case 78: return Aquifer_Profile(Diagram);
    case 151: return Slice_Profile_Solid(Diagram, "Color.Profile");
    case 191: return Dip_Profile(Diagram);
    case 234: return Slice_Profile_Solid(Diagram, "Fractures.Profile");
    case 304: return Grid_Profile(Diagram);
    case 305: return Grid_List_Profile(Diagram);
    case 343: {
        Title = Read_Opt_String("IDATA_0", "TRACK", "");
        return Slice_Profile_Solid(Diagram, "Profile." + Title);
    }
    case 447: return Lithology_Profile(Diagram);
    case 465: return Strip_Log_Profile(Diagram);
    case 510: return Slice_Profile_Solid(Diagram, Read_Opt_String("PDATA_0", "TRACK", "") + " Profile");
    case 715: return Slice_Profile_Solid(Diagram, "Profile.Solid");
    case 759: return Stratigraphy_Profile(Diagram);
    case 787: {
        Title = Read_Opt_String("TDATA_0", "TRACK", "");
        return Slice_Profile_Solid(Diagram, "Profile." + Title);
    }
    default: return false;
    }
}

// ---------------------------------------------------------------- solids

bool TProfile_Compiler::Slice_Profile_Solid(Zb2D_Object& Diagram, const std::string& Layer_Name)
{
    if (!fSolid) {
        switch (Command) {
        case 151: fSolid = Get_Color_Solid(Command, false, SuperGrid); break;
        case 234: fSolid = Get_Frac_Solid(Command); break;
        case 343: fSolid = Get_Idata_Solid(Command, IData_Particles, SuperGrid); break;
        case 510: fSolid = Get_Pdata_Solid(Command, SuperGrid); break;
        case 787: fSolid = Get_Idata_Solid(Command, TData_Particles, SuperGrid); break;
        case 715: {
            Solid_Name = Read_Opt_Filename("SOLID", "INPUT_SOLID", "");
            auto solid = std::make_unique<TSolid>();
            if (!Load_Solid_Logged(solid.get(), Solid_Name, "solid-profile input solid", nullptr, false)) return false;
            g_min = solid->g_min;
            g_max = solid->g_max;
            fSolid = std::move(solid);
            break;
        }
        default: return false;
        }
        if (!fSolid) return false;
    }
    if (Command == 234) Use_Faults = false;
    const TSolid& solid = *fSolid;
    Say("Creating profile from solid model (" + Solid_Name + ") ...");
    xy_type a{}, b{};
    double start = 0;
    // A line that misses the solid draws no slice.
    if (!Clip_Line(solid.X_Min, solid.Y_Min, solid.X_Max, solid.Y_Max, a, b, start)) return false;
    if (!Set_Contour_Intervals(solid.g_min, solid.g_max)) return false;
    Start_Profile_Or_Section(Diagram);
    return generic_slice(Command, solid, Diagram, Layer_Name, start, a.X, a.Y, b.X, b.Y, Use_Faults, solid.g_min,
                         solid.g_max);
}

bool TProfile_Compiler::Lithology_Profile(Zb2D_Object& Diagram)
{
    if (!fSolid && (!Get_Lithology_Solid(Command, Flag("LITHOMOD", "CREATE_NEW_SOLID"), fSolid, Solid_Name, SuperGrid) ||
                    !fSolid))
        return false;
    xy_type a{}, b{};
    double start = 0;
    if (!Clip_Line(fSolid->X_Min, fSolid->Y_Min, fSolid->X_Max, fSolid->Y_Max, a, b, start)) return false;
    define_lith_layers(Diagram);
    return lithology_slice(*fSolid, Diagram, start, a.X, a.Y, b.X, b.Y);
}

// ---------------------------------------------------------------- bands between surfaces

bool TProfile_Compiler::Aquifer_Profile(Zb2D_Object& Diagram)
{
    Say("Creating aquifer profile ...");
    const TAquifers aquifers;
    const std::int64_t layer = Diagram.LayerNumber("Aquifer");
    const auto slice = [&](const aquifer_type& Aquifer) {
        std::string superface, subface, isopach;
        if (!Aquifer_Grids(Command, Aquifer.name, superface, subface, isopach, Flag("AQ_UNITS", "REMOVE_DUPLICATES"),
                           Read_Opt_Int("AQ_UNITS", "DUPLICATE_SOLUTION", 0)))
            return;
        TVN_Grid upper, lower;
        if (!Load_Grid_Logged(&upper, superface, "aquifer-profile superface grid", nullptr, false) ||
            !Load_Grid_Logged(&lower, subface, "aquifer-profile subface grid", nullptr, false))
            return;
        xy_type a{}, b{};
        double start = 0;
        if (!Clip_Line(upper.X_Min, upper.Y_Min, upper.X_Max, upper.Y_Max, a, b, start)) return;
        Two_Surface_Slice_2D(Diagram, layer, start, a.X, a.Y, b.X, b.Y, upper, lower, Aquifer.pattern, 1, false, 0, 0);
    };
    if (Flag("AQ_UNITS", "ALL")) {
        for (int i = 0; i < aquifers.Count(); ++i)
            if (aquifers.GetAquifer(i).number != -1) slice(aquifers.GetAquifer(i));
    } else {
        const int i = aquifers.IndexOf(Read_Opt_String("AQ_UNITS", "TRACK", ""));
        if (i >= 0 && aquifers.GetAquifer(i).number != -1) slice(aquifers.GetAquifer(i));
    }
    return true;
}

bool TProfile_Compiler::Stratigraphy_Profile(Zb2D_Object& Diagram)
{
    const bool all = Flag("STRATMOD", "ALL_STRATA_TYPES");
    if (interpolate_strat && Flag("STRATMOD", "INTERPOLATE_SURFACES")) {
        if (!Set_Dimensions_For_All_Grids() || !Strat_Grids(Command, true, all)) return false;
        interpolate_strat = false;
    }
    const int passes = Read_Opt_Int("STRAT_PROFILE", "SMOOTHING_PASSES", 0);
    Say("Creating stratigraphic profile ...");
    if (!StratUnitData) return false;
    const bool truncate = Flag("EXTRAS", "SNIP") && Command_Allows_Snip(static_cast<int>(Command));
    const double top = Read_Opt_Float("SNIP", "TOP_ELEVATION", 0), base = Read_Opt_Float("SNIP", "BASE_ELEVATION", 0);
    TFDQuery& table = *StratUnitData;
    for (table.First(); !table.Eof(); table.Next()) {
        if (!all && !table.FieldByName("ShowInLegend").AsBoolean()) continue;
        const std::string name = table.FieldByName("Name").AsString();
        const std::int64_t layer = Diagram.LayerNumber("Profile." + name);
        Pattern_Rec pattern{};
        pattern.Number = static_cast<std::int32_t>(Field_Or(table, "PatternTypeId", 0));
        pattern.Size = Field_Or(table, "PatternSize", 1);
        pattern.Background = static_cast<TColor>(Field_Or(table, "Background", 0x00FFFFFF));
        pattern.Foreground = static_cast<TColor>(Field_Or(table, "ForeGround", 0));
        pattern.Thickness = static_cast<std::int32_t>(Field_Or(table, "PatternThick", 1));
        std::unique_ptr<TVN_Grid> upper, lower;
        const int found = Load_Contacts(name, upper, lower);
        if (found == 1) continue;
        if (found == 2 || !upper || !lower) return false;
        double start = 0;
        if (!Two_Surface_Slice_2D(Diagram, layer, start, P1.X, P1.Y, P2.X, P2.Y, *upper, *lower, pattern, passes, truncate,
                                  top, base))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- dips

bool TProfile_Compiler::Dip_Profile(Zb2D_Object& Diagram)
{
    TParticles dips;
    if (!Dips_To_Particles(static_cast<int>(Command), "DIP_PROFILE", SuperGrid, false, dips)) return false;
    const double L = Read_Opt_Float("DIP_PROFILE", "LINE_LENGTH", 0);
    const bool arrow = Flag("DIP_PROFILE", "ARROW"), circle = Flag("DIP_PROFILE", "PLOT_CIRCLE");
    const bool absolute = Flag("DIP_PROFILE", "Z_ABSOLUTE");
    const double clip = Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0);
    const double azimuth = XY_Azimuth(P1, P2);
    TVN_Grid surface;
    if (!absolute &&
        !Load_Grid_Logged(&surface, Read_Opt_Filename("DIP_PROFILE", "INPUT_GRID", ""), "dip-profile surface grid", nullptr,
                          false))
        return false;
    for (int i = 0; i < dips.Population; ++i) {
        const double x = dips.X3.Dat[i], y = dips.Y3.Dat[i];
        bool on = false;
        double station = 0, z = 0;
        Station_On_Segment(P1.X, P1.Y, P2.X, P2.Y, x, y, dips.Z3.Dat[i], on, station, z);
        if (!on) continue;
        xy_type foot{};
        Offset_XY_By_Azimuth(P1, azimuth, station, foot);
        if (std::hypot(x - foot.X, y - foot.Y) > clip) continue;
        const double drawn = Dip_Drawing_Azimuth(Apparent_Dip(dips.Dip1.Dat[i], dips.Azi1.Dat[i], azimuth));
        double elevation = z;
        if (!absolute) {
            const int col = surface.X_Local(foot.X), row = surface.Y_Local(foot.Y);
            if (!surface.Inside(col, row)) continue;
            elevation = surface.Node(col, row);
        }
        const TColor color = static_cast<TColor>(dips.Color.Dat.size() > static_cast<size_t>(i) ? dips.Color.Dat[i] : 0);
        if (circle)
            TZbObjectFactory::Save_Circle(&Diagram, 0, station, elevation, L * 0.1,
                                          {.Filled = true, .Fill_Color = color});
        double ex = 0, ey = 0;
        Offset_By_Azimuth(station, elevation, drawn, L, ex, ey);
        LType line = Default_LType;
        line.Color = color;
        line.Width = 1;
        if (arrow)
            TZbObjectFactory::Save_Arrow(&Diagram, 0, line, station, elevation, ex, ey, L * 0.1, true, true);
        else
            TZbObjectFactory::Save_Line(&Diagram, 0, line, station, elevation, ex, ey, true);
    }
    return true;
}

// ---------------------------------------------------------------- grids

bool TProfile_Compiler::Grid_Profile(Zb2D_Object& Diagram)
{
    const std::string file = Read_Opt_Filename("GRID_SLICE", "INPUT_GRID", "");
    xy_type a{}, b{};
    double start = 0;
    {
        TVN_Grid extent;
        if (!Load_Grid_Logged(&extent, file, "grid-profile source grid", nullptr, false)) return false;
        if (!Clip_Line(extent.X_Min, extent.Y_Min, extent.X_Max, extent.Y_Max, a, b, start)) {
            // The surface profile reports a grid the line misses.
            a = P1;
            b = P2;
            start = 0;
        }
    }
    const char* S = "POLYLINE_2D";
    TSurface_Profile profile;
    return profile.Add(Diagram, file, Read_Opt_LType(S, "LINE_TYPE"), Read_Opt_Int(S, "SMOOTHING", 0),
                       Flag(S, "PLOT_LABELS"), Read_Opt_String(S, "LABEL_CAPTION", ""), Read_Opt_Color(S, "LABEL_COLOR", 0),
                       Read_Opt_Float(S, "LABEL_SIZE", 0), Read_Opt_Float(S, "LABEL_SPACING", 0), Flag(S, "LABEL_OPAQUE"),
                       Read_Opt_Color(S, "LABEL_BACKGROUND", 0), Flag(S, "PLOT_SYMBOLS"), Read_Opt_Int(S, "SYMBOL_TYPE", 0),
                       Read_Opt_Symbol(S, "SYMBOL"), Read_Opt_Float(S, "SYMBOL_SIZE", 0),
                       Read_Opt_Float(S, "SYMBOL_SPACING", 0), a.X, a.Y, b.X, b.Y, start, false, 9999.0);
}

bool TProfile_Compiler::Grid_List_Profile(Zb2D_Object& Diagram)
{
    TGU_Grid_Profiles rows(Command, External_Grid_List ? External_Grid_List : SuperGrid);
    rows.External_Columns.assign(External_Columns.begin(), External_Columns.end());
    rows.Zb2D = &Diagram;
    rows.P1 = P1;
    rows.P2 = P2;
    rows.X_Start = 0;
    return rows.ProcessMe();
}

// ---------------------------------------------------------------- strip logs and collars

void TProfile_Compiler::Add_Collar_Distances(Zb2D_Object& Diagram, double& High)
{
    const double size = Project ? Project->Size(Size_3D) : 0;
    const double tick = size * Read_Opt_Float("COLLARDIST", "TICK_HEIGHT", 0) * 0.01 / Exaggeration;
    const double font = size * Read_Opt_Float("COLLARDIST", "FONT_SIZE", 0) * 0.01;
    switch (Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0)) {
    case 0: High = Project ? Project->Z.Max : 0; break;
    case 1:
        Diagram.Update_Header();
        High = Diagram.Header().Y_Max;
        break;
    case 2: High = Read_Opt_Float("PROFILE_OPTIONS", "MAXIMUM_ELEVATION", 0); break;
    default: break;
    }
    std::string text;
    try {
        if (Log_Info_File.empty() || !Load_Text_String(Log_Info_File, text, true)) return;
    } catch (const std::exception&) {
        return;
    }
    TLog_Info info;
    if (!Parse_Log_Info(text, info)) return;
    const double length = std::hypot(info.X2 - info.X1, info.Y2 - info.Y1);
    TZbObjectFactory::Save_Line(&Diagram, 0, Default_LType, 0, High, length, High, true);
    const int decimals = Read_Opt_Int("COLLARDIST", "DECIMALS", 0);
    const int orientation = Read_Opt_Int("COLLARDIST", "ORIENTATION", 0);
    for (const TLog_Info_Record& r : info.Boreholes) {
        double fx = 0, fy = 0;
        Perpendicular_Foot(info.X1, info.Y1, info.X2, info.Y2, r.X, r.Y, fx, fy);
        const double s = std::hypot(fx - info.X1, fy - info.Y1);
        TZbObjectFactory::Save_Line(&Diagram, 0, Default_LType, s, High, s, High + tick, true);
        const std::string label = Float_To_Text(std::hypot(r.X - fx, r.Y - fy), decimals);
        double angle = 0;
        int horizontal = 0, vertical = 1;
        switch (orientation) {
        case 0: break;
        case 1: angle = 45, horizontal = 0, vertical = 2; break;
        case 2: angle = 90, horizontal = 1, vertical = 2; break;
        default: continue;
        }
        Rectangle_Type bounds{};
        TZbObjectFactory::Save_Text(
            &Diagram, 0, s, High + 1.5 * tick, label, bounds,
            {.Direction = angle, .Size = font, .Horz_Align = horizontal, .Vert_Align = vertical});
    }
    Diagram.Update_Header();
    High += std::fabs(Diagram.Header().Y_Max - Diagram.Header().Y_Min) * 0.1;
}

#include "datasheet/Orientation_Extract.h"

#include "core/Geometry.h"
#include "core/Stereo_Projection.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

// ============================================================ dips

TExtract_Dips_From_DataSheet_To_Particles::TExtract_Dips_From_DataSheet_To_Particles(int user_op_type,
                                                                                     TSuperGrid* user_datagrid)
    : TDataGator(user_op_type, user_datagrid, false)
{
    X_Column = Read_Opt_Int("DIPS", "X_COLUMN", 0);
    Y_Column = Read_Opt_Int("DIPS", "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int("DIPS", "Z_COLUMN", 0);
    Direction_Column = Read_Opt_Int("DIPS", "DIRECTION_COLUMN", 0);
    Direction_Is_Strike = Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
    Declination_Correction = Read_Opt_Float("GENERAL", "DECLINATION", 0.0);
    Dip_Column = Read_Opt_Int("DIPS", "dip_column", 0);
    Fixed_Color = Read_Opt_Bool("DIPS", "FIXED_COLOR", false);
    Color_Column = Read_Opt_Int("DIPS", "COLOR_COLUMN", 0);
    Color_Value = Read_Opt_Int("DIPS", "COLOR_VALUE", 0);
    Fixed_Radius = Read_Opt_Bool("DIPS", "FIXED_RADII", false);
    Radius_Value = Read_Opt_Float("DIPS", "RADIUS_VALUE", 0.0);
    Radius_Column = Read_Opt_Int("DIPS", "RADIUS_COLUMN", 0);
    Radius_Multiplier = Read_Opt_Float("DIPS", "RADIUS_MULTIPLIER", 0.0);
    Fixed_Aperture = Read_Opt_Bool("DIPS", "FIXED_APERTURE", false);
    Aperture_Value = Read_Opt_Float("DIPS", "APERTURE_VALUE", 0.0);
    Aperture_Column = Read_Opt_Int("DIPS", "APERTURE_COLUMN", 0);
    Aperture_Multiplier = Read_Opt_Float("DIPS", "APERTURE_MULTIPLIER", 0.0);
    Fixed_Downdip_Distance = Read_Opt_Bool("DIPS", "DOWNSLOPE_UNIFORM", false);
    Downdip_Distance_Value = Read_Opt_Float("DIPS", "DOWNSLOPE_DISTANCE", 0.0);
    Downdip_Distance_Column = Read_Opt_Int("DIPS", "DOWNSLOPE_COLUMN", 0);
    Fixed_Updip_Distance = Read_Opt_Bool("DIPS", "UPSLOPE_UNIFORM", false);
    Updip_Distance_Value = Read_Opt_Float("DIPS", "UPSLOPE_DISTANCE", 0.0);
    Updip_Distance_Column = Read_Opt_Int("DIPS", "UPSLOPE_COLUMN", 0);
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
}

void TExtract_Dips_From_DataSheet_To_Particles::Initialize()
{
    // Callers switch Z on after construction, so the Z range is decided here.
    Spatial_Filter->Filter_Z = Spatial_Filter->Filter_Z && Include_Z;
    DefCol(P1, X_Column, Y_Column, true, true, Project_Out_XY_Units());
    if (Include_Z) DefCol(Z1, Z_Column, true, true, Project_Out_Z_Units());
    DefCol(Direction, Direction_Column, true, false, Units_Undefined);
    DefCol(Dip, Dip_Column, true, false, Units_Undefined);
    if (Fixed_Color)
        DefVar(Color, Color_Value);
    else
        DefCol(Color, Color_Column, true);
    const auto optional = [this](TGatorReal*& d, bool include, bool fixed, double value, int column) {
        if (!include) return;
        if (fixed)
            DefVar(d, value);
        else
            DefCol(d, column, true, true, Project_Out_Z_Units());
    };
    optional(Radius, Include_Radii, Fixed_Radius, Radius_Value, Radius_Column);
    optional(Aperture, Include_Apertures, Fixed_Aperture, Aperture_Value, Aperture_Column);
    optional(D1, Include_Downdip_Distance, Fixed_Downdip_Distance, Downdip_Distance_Value, Downdip_Distance_Column);
    optional(D2, Include_Updip_Distance, Fixed_Updip_Distance, Updip_Distance_Value, Updip_Distance_Column);
    Particles.Initialize(Dip_Particles);
}

void TExtract_Dips_From_DataSheet_To_Particles::Process_Row(int GatorRow)
{
    const double z = Include_Z ? Z1->Value : 0.0;
    if (Spatial_Filter->Is_Spatially_Filtered(P1->X, P1->Y, z, No_Data_Value)) return;
    // Strikes follow the right-hand rule: the plane dips 90 degrees clockwise of its strike.
    double direction = Direction->Value + Declination_Correction;
    if (Direction_Is_Strike) {
        direction += 90;
        if (direction > 360) direction -= 360;
    }
    TParticle p{};
    p.ID = GatorRow;
    p.X3 = P1->X;
    p.Y3 = P1->Y;
    p.Z3 = z;
    p.Azi1 = direction;
    p.Dip1 = -Dip->Value;
    p.Color = Color->Value;
    if (Include_Radii) p.Radius = Fixed_Radius ? Radius->Value : Radius->Value * Radius_Multiplier;
    if (Include_Apertures) p.Aperture = Fixed_Aperture ? Aperture->Value : Aperture->Value * Aperture_Multiplier;
    p.D1 = Include_Downdip_Distance ? D1->Value : Downdip_Distance_Value;
    p.D2 = Include_Updip_Distance ? D2->Value : Updip_Distance_Value;
    Particles.Add(p);
}

namespace {

TCommand_Source_Loader& Source_Loader()
{
    static TCommand_Source_Loader loader;
    return loader;
}

} // namespace

TCommand_Source_Loader Set_Command_Source_Loader(TCommand_Source_Loader Loader)
{
    return std::exchange(Source_Loader(), std::move(Loader));
}

const TCommand_Source_Loader& Command_Source_Loader() { return Source_Loader(); }

bool Dips_To_Particles(int Command, const std::string& Section, TSuperGrid* Grid, bool Include_Radii,
                       TParticles& Particles)
{
    const int source = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    std::unique_ptr<TSuperGrid> loaded;
    std::vector<std::pair<std::string, int>> columns;
    if (source == 1 || source == 2) {
        if (!Source_Loader()) {
            Current_Logger->Add("Error: The command data source loader is not built yet.");
            return false;
        }
        if (!Source_Loader()(Command, Section, loaded, columns) || !loaded) return false;
        Grid = loaded.get();
    }
    {
        TExtract_Dips_From_DataSheet_To_Particles x(Command, Grid);
        x.Include_Z = true;
        x.Include_Radii = Include_Radii;
        if (loaded) {
            // Mapped by key: commands list their inputs in different orders (a title before
            // the colour, no Z on a plan map).
            const auto column = [&](const char* Key) {
                for (const auto& [key, c] : columns)
                    if (key == Key) return c;
                return -1;
            };
            x.X_Column = column("X_COLUMN");
            x.Y_Column = column("Y_COLUMN");
            x.Z_Column = column("Z_COLUMN");
            x.Include_Z = x.Z_Column >= 0;
            x.Direction_Column = column("DIRECTION_COLUMN");
            x.Dip_Column = column("DIP_COLUMN");
            if (!x.Fixed_Color) x.Color_Column = column("COLOR_COLUMN");
            if (Include_Radii && !x.Fixed_Radius) x.Radius_Column = column("RADIUS_COLUMN");
        }
        if (!x.ProcessMe()) return false;
        Particles.Copy_Particles(x.Particles);
    }
    return Particles.Finalize(1, false, false, "");
}

// ============================================================ planes

void TDataSheet_To_Plane_Extractor::Initialize()
{
    Particles.Initialize(Plane_Particles);
    DefCol(Direction, Direction_Column, true, false, Units_Undefined);
    DefCol(Dip, Dip_Column, true, false, Units_Undefined);
}

void TDataSheet_To_Plane_Extractor::Process_Row(int GatorRow)
{
    TParticle p{};
    p.ID = GatorRow;
    p.Azi1 = Direction->Value;
    p.Dip1 = Dip->Value;
    Particles.Add(p);
}

bool Extract_Plane_Particles(TSuperGrid* Grid, int Direction_Column, int Dip_Column, TParticles& Particles)
{
    {
        TDataSheet_To_Plane_Extractor x(0, Grid, false);
        x.Direction_Column = Direction_Column;
        x.Dip_Column = Dip_Column;
        if (!x.ProcessMe()) return false;
        Particles.Copy_Particles(x.Particles);
    }
    return Particles.Finalize(1, false, false, "");
}

// ============================================================ stereonet points

void TDataSheet_To_StereoNet_Extractor::Initialize()
{
    Particles.Initialize(Stereonet_Particles);
    DefCol(Strike, Strike_Column, true, false, Units_Undefined);
    DefCol(Dip, Dip_Column, true, false, Units_Undefined);
    if (Data_Type == 2) DefCol(Rake, Rake_Column, true, false, Units_Undefined);
    plot_fixed_circles = Read_Opt_Bool("STEREO", "GREAT_CIRCLE_STYLE", false);
    line = Read_Opt_LType("STEREO", "GREAT_CIRCLE_LTYPE");
    color_only_column = Read_Opt_Bool("STEREO", "GREAT_CIRCLE_COLOR_ONLY", false);
    if (!plot_fixed_circles) {
        DefCol(line_col, "STEREO", "GREAT_CIRCLE_LTYPE_COLUMN", false);
        if (color_only_column) {
            line.Width = Read_Opt_Int("STEREO", "GREAT_CIRCLE_THICKNESS", 0);
            line.Style = static_cast<TPenStyle>(Read_Opt_Int("STEREO", "GREAT_CIRCLE_LINE_TYPE", 0));
        }
    }
}

void TDataSheet_To_StereoNet_Extractor::Process_Row(int GatorRow)
{
    constexpr double Rad = Deg_To_Rad;
    double s = Strike->Value, d = Dip->Value;
    double trend = 0, distance = 0;
    switch (Data_Type) {
    case 0: // the pole of the plane
        s = (Right_Hand_Rule ? s - 90 : s - 180) + Declination;
        Normalize_Azimuth(s);
        trend = s * Rad;
        distance = d * Rad;
        break;
    case 1:
        Normalize_Azimuth(s);
        s += Declination;
        trend = s * Rad;
        distance = (90 - d) * Rad;
        break;
    case 2: {
        if (Right_Hand_Rule) s += 90;
        s += Declination;
        Normalize_Azimuth(s);
        // s is now the dip direction either way; the rake runs from the right-hand strike.
        const TStereo_Line l = Rake_To_Line((s - 90) * Rad, d * Rad, Rake->Value * Rad);
        trend = l.Trend;
        distance = l.Distance;
        break;
    }
    default: break;
    }
    const TStereo_Point at = Stereo_Project(trend, distance, Equal_Area_Projection);
    TParticle p{};
    p.ID = GatorRow;
    p.X3 = at.X;
    p.Y3 = at.Y;
    p.Azi1 = trend;
    p.Dip1 = distance;
    LType row_line = line;
    if (!plot_fixed_circles && line_col && line_col->Found) {
        if (color_only_column)
            row_line.Color = static_cast<TColor>(Str_To_Int_Or(Trim(line_col->Value), 0));
        else
            row_line.SetLine(line_col->Value);
    }
    p.Color = static_cast<std::int32_t>(row_line.Color);
    p.Thickness = row_line.Width;
    p.Style = static_cast<std::int32_t>(row_line.Style);
    Particles.Add(p);
}

bool Stereonet_To_Particles(TSuperGrid* Grid, int Data_Type, int Strike_Column, int Dip_Column, int Rake_Column,
                            bool Right_Hand_Rule, double Declination, bool Equal_Area_Projection,
                            TParticles& Particles)
{
    {
        TDataSheet_To_StereoNet_Extractor x(0, Grid, false);
        x.Data_Type = Data_Type;
        x.Strike_Column = Strike_Column;
        x.Dip_Column = Dip_Column;
        x.Rake_Column = Rake_Column;
        x.Right_Hand_Rule = Right_Hand_Rule;
        x.Declination = Declination;
        x.Equal_Area_Projection = Equal_Area_Projection;
        if (!x.ProcessMe() || x.Aborting) return false;
        Particles.Copy_Particles(x.Particles);
    }
    return Particles.Finalize(1, false, false, "");
}

// ============================================================ fractures

bool Fractures_To_Stereonet_Particles(int, bool Strike_Rule, bool Equal_Area, bool Single_Borehole, int BhId,
                                      bool Fixed_Style, const LType& Line, TParticles& Particles)
{
    Particles.Initialize(Stereonet_Particles);
    if (!dmf) return Particles.Finalize(0, false, false, "");
    const int width = Read_Opt_Int("STEREO", "GREAT_CIRCLE_THICKNESS", 0);
    const int style = Read_Opt_Int("STEREO", "GREAT_CIRCLE_LINE_TYPE", 0);
    std::unique_ptr<TClientDataSet> locations = dmf->BoreholeData(ibhAll, "", "");
    for (locations->First(); !locations->Eof(); locations->Next()) {
        const int id = locations->FieldByName("BhId").AsInteger();
        if (Single_Borehole && id != BhId) continue;
        if (locations->FieldByName("Enabled").AsBoolean()) {
            TFDQuery& q = dmf->qFractureValues;
            dmf->RefreshDataset(q, id, false);
            for (q.First(); !q.Eof(); q.Next()) {
                const double azimuth = q.FieldByName("Azimuth").AsFloat();
                TParticle p{};
                p.ID = id;
                p.Azi1 = (Strike_Rule ? azimuth - 90 : azimuth - 180) * Deg_To_Rad;
                p.Dip1 = q.FieldByName("Inclination").AsFloat() * Deg_To_Rad;
                p.D3 = q.FieldByName("Depth").AsFloat();
                const TStereo_Point at = Stereo_Project(p.Azi1, p.Dip1, Equal_Area);
                p.X3 = at.X;
                p.Y3 = at.Y;
                p.Color = Fixed_Style ? std::int32_t(Line.Color) : q.FieldByName("Color").AsInteger();
                p.Thickness = Fixed_Style ? Line.Width : width;
                p.Style = Fixed_Style ? std::int32_t(Line.Style) : style;
                Particles.Add(p);
            }
        }
        if (Single_Borehole) break;
    }
    return Particles.Finalize(0, false, false, "");
}

/*
 * Initialize turns the percentage sizes into scene lengths once, from the longest value in the
 * length column, and Process_Row then draws each row through Spine, twice when Bidirectional is
 * set. All spines therefore share one tube radius and one cone size, whatever their own length.
 * Process_Row depends on the statistics, sizes and group left by Initialize.
 */
#include "compilers/glyphs/GU_UrchinGram.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/UniStats.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {
const char* const S = "URCHINGRAM";
}

void TGU_UrchinGram::Initialize()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Current_Logger->Add("Creating UrchinGram ...");
    const int color = Column_Of(m, 0, S, "COLOR_COLUMN");
    if (!Glyph_Rows::Check_Required(*this, color)) return;
    DefCol(Color, color, true);
    DefCol(Direction, Column_Of(m, 1, S, "DIRECTION_COLUMN"), true, false, Units_Undefined);
    DefCol(Inclination, Column_Of(m, 2, S, "INCLINATION_COLUMN"), true, false, Units_Undefined);
    DefCol(Length, Column_Of(m, 3, S, "LENGTH_COLUMN"), true, false, Units_Undefined);
    Length_Multiplier = Read_Opt_Float(S, "MULTIPLIER", 0);
    Fixed_Color = Read_Opt_Bool(S, "FIXED_COLOR", false);
    Tube_Radius = Read_Opt_Float(S, "TUBE_RADIUS", 0);
    Cone_Radius = Read_Opt_Float(S, "CONE_RADIUS", 0);
    Cone_Height = Read_Opt_Float(S, "CONE_HEIGHT", 0);
    Bidirectional = Read_Opt_Bool(S, "BIDIRECTIONAL", false);
    // Length is dereferenced on the next line, so an abort raised while binding columns must end
    // the set-up here.
    if (Aborting) return;
    // The statistics are needed even with fixed colours, because the sizes below depend on the
    // maximum.
    Compute_Column_Stats(Length->column, false, 0, false, 0, nullptr);
    Min_Length = Column_Stats->Min;
    Max_Length = Column_Stats->Max;
    Length_Range = Column_Stats->Range;
    // The sizes are percentages of the longest spine as drawn.
    const double s = Max_Length * Length_Multiplier * 0.01;
    // With a maximum length of 40 and a multiplier of 0.5 the longest spine is 20 and s is 0.2, so
    // a TUBE_RADIUS of 5 becomes 1.
    Tube_Radius *= s;
    Cone_Radius *= s;
    Cone_Height *= s;
    Primary_Group = Zb3D->group(Read_Opt_String(S, "OUTPUT_3D_GROUP", ""));
}

void TGU_UrchinGram::Spine(TScene_Element* Row, TColor C, double L, double Dir, double Inc)
{
    const xyz_type o{0, 0, 0};
    xyz_type e{}, t{};
    Offset_XYZ_By_Azimuth_Inclination(o, Dir, Inc, L, e);
    // The cone starts at the tube's end and keeps its direction, so a spine reaches L plus
    // Cone_Height from the origin, not L.
    Offset_XYZ_By_Azimuth_Inclination(e, Dir, Inc, Cone_Height, t);
    Zb3D->cylinder(Row, "Cylinder", true, C, o, e, Tube_Radius, 1.0);
    Zb3D->Cone(Row, "Cone", Cone_Radius, C, e, t, 1.0);
}

void TGU_UrchinGram::Process_Row(int)
{
    // The length is compared before the multiplier is applied, matching the statistics of the raw
    // column.
    const TColor color = Fixed_Color ? static_cast<TColor>(Color->Value)
                                     : Glyph_Rows::Length_Color(Length->Value, Min_Length, Length_Range);
    const double L = Length->Value * Length_Multiplier;
    const double dir = Direction->Value, inc = Inclination->Value;
    TScene_Element* row = Zb3D->group(Primary_Group, "Azi=" + Float_To_Text(dir, 1) + " Inc=" + Float_To_Text(inc, 1));
    Spine(row, color, L, dir, inc);
    // The opposite direction is half a turn away with the inclination negated: 30 and 40 become
    // 210 and -40, while a direction of 200 becomes 20. Choosing the sign this way keeps a
    // direction from 0 up to 360 within that range.
    if (Bidirectional) Spine(row, color, L, dir < 180 ? dir + 180 : dir - 180, -inc);
}

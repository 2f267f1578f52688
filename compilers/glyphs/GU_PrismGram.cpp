/*
 * Each row becomes one or two calls to Pyramid, which turns two azimuths, two inclinations and a
 * length into triangles around the origin. Initialize must run first: it binds the columns, reads
 * the options, gathers the length statistics when colours depend on them and makes the group that
 * every row's own group goes under. Process_Row then relies on all of that without checking it
 * again. A missing scene or required colour column ends the set-up before any option is read.
 */
#include "compilers/glyphs/GU_PrismGram.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/UniStats.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {
const char* const S = "PRISMGRAM";
}

void TGU_PrismGram::Initialize()
{
    using Glyph_Rows::Column_Of;
    const std::vector<int>& m = External_Columns;
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    Current_Logger->Add("Creating PrismGram ...");
    const int color = Column_Of(m, 0, S, "COLOR_COLUMN");
    // The colour column is demanded even when FIXED_COLOR is off and Process_Row colours by
    // length.
    if (!Glyph_Rows::Check_Required(*this, color)) return;
    DefCol(Color, color, true);
    DefCol(Min_Inclination, Column_Of(m, 1, S, "MIN_INCLINATION_COLUMN"), true, false, Units_Undefined);
    DefCol(Max_Inclination, Column_Of(m, 2, S, "MAX_INCLINATION_COLUMN"), true, false, Units_Undefined);
    DefCol(Min_Azimuth, Column_Of(m, 3, S, "MIN_AZIMUTH_COLUMN"), true, false, Units_Undefined);
    DefCol(Max_Azimuth, Column_Of(m, 4, S, "MAX_AZIMUTH_COLUMN"), true, false, Units_Undefined);
    DefCol(Length, Column_Of(m, 5, S, "LENGTH_COLUMN"), true, false, Units_Undefined);
    Length_Multiplier = Read_Opt_Float(S, "MULTIPLIER", 0);
    Fixed_Color = Read_Opt_Bool(S, "FIXED_COLOR", false);
    Bidirectional = Read_Opt_Bool(S, "BIDIRECTIONAL", false);
    Bevel_Top = Read_Opt_Bool(S, "BEVEL_TOP", false);
    Bevel_Factor = Read_Opt_Float(S, "BEVEL_FACTOR", 0);
    // Length is dereferenced next and the group is made after that, so an abort raised while
    // binding columns has to stop here.
    if (Aborting) return;
    // With fixed colours these fields stay 0, which is harmless because Process_Row reads them
    // only when colouring by length.
    if (!Fixed_Color) {
        Compute_Column_Stats(Length->column, false, 0, false, 0, nullptr);
        Min_Length = Column_Stats->Min;
        Max_Length = Column_Stats->Max;
        Length_Range = Column_Stats->Range;
    }
    Primary_Group = Zb3D->group(Read_Opt_String(S, "OUTPUT_3D_GROUP", ""));
}

// The four corners lie at distance L from the origin and run round the rim, neighbours sharing one
// angle, so each consecutive pair forms a side with the origin. Changing the order would cross the
// faces.
void TGU_PrismGram::Pyramid(TScene_Element* Row, TColor C, double L, double Azi1, double Azi2, double Inc1,
                            double Inc2)
{
    const xyz_type o{0, 0, 0};
    xyz_type q1{}, q2{}, q3{}, q4{};
    Offset_XYZ_By_Azimuth_Inclination(o, Azi1, Inc1, L, q1);
    Offset_XYZ_By_Azimuth_Inclination(o, Azi1, Inc2, L, q2);
    Offset_XYZ_By_Azimuth_Inclination(o, Azi2, Inc2, L, q3);
    Offset_XYZ_By_Azimuth_Inclination(o, Azi2, Inc1, L, q4);
    const auto tri = [&](const xyz_type& a, const xyz_type& b, const xyz_type& c) {
        Zb3D->Triangle(Row, "", C, 1, 0, true, a, b, c, 1.0);
    };
    tri(o, q1, q2);
    tri(o, q2, q3);
    tri(o, q3, q4);
    tri(o, q4, q1);
    // The bevel's apex lies on the mean direction: azimuths 10 to 30, inclinations 40 to 60, L 5
    // and a factor of 1.2 put it 6 out at azimuth 20, inclination 50.
    if (Bevel_Top) {
        xyz_type t{};
        Vector_From_Azimuth_Inclination((Azi1 + Azi2) / 2, (Inc1 + Inc2) / 2, L * Bevel_Factor, t);
        tri(t, q1, q2);
        tri(t, q2, q3);
        tri(t, q3, q4);
        tri(t, q4, q1);
    } else {
        // The flat top is two triangles sharing the q1 to q3 diagonal.
        tri(q1, q2, q3);
        tri(q1, q3, q4);
    }
}

void TGU_PrismGram::Process_Row(int)
{
    // The unmultiplied length is used because the statistics were taken from the unmultiplied
    // column.
    const TColor color = Fixed_Color ? static_cast<TColor>(Color->Value)
                                     : Glyph_Rows::Length_Color(Length->Value, Min_Length, Length_Range);
    const double L = Length->Value * Length_Multiplier;
    double inc1 = Min_Inclination->Value, inc2 = Max_Inclination->Value;
    double azi1 = Min_Azimuth->Value, azi2 = Max_Azimuth->Value;
    const std::string name = "Inc=" + Float_To_Text(inc1, 1) + " to " + Float_To_Text(inc2, 1) +
                             " Azi=" + Float_To_Text(azi1, 1) + " to " + Float_To_Text(azi2, 1);
    TScene_Element* row = Zb3D->group(Primary_Group, name);
    Pyramid(row, color, L, azi1, azi2, inc1, inc2);
    if (!Bidirectional) return;
    // Both edges get the same turn, chosen from their middle. Azimuths 170 to 200 become -10 to
    // 20, whose middle is 5; turning each edge by its own value would give 350 and 20, whose
    // middle of 185 would put the bevel's apex on the wrong side.
    const double turn = (azi1 + azi2) / 2 < 180 ? 180 : -180;
    azi1 += turn;
    azi2 += turn;
    Pyramid(row, color, L, azi1, azi2, -inc1, -inc2);
}

/*
 * Builds one scene group per row, holding an optional label, the row's cylinders and a stem line.
 * Initialize reads the plot switches, binds top and base columns only for the segments switched
 * on, and creates the filter that Process_Row consults. Process_Row draws the segments before the
 * stem because they widen the range the stem covers.
 */
#include "compilers/glyphs/GU_GeoCylinders.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/glyphs/Glyph_Rows.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SpatialFilter.h"
#include "settings/Settings.h"

#include <cstdio>
#include <string>

namespace {
const char* const S = "GEOCYLINDERS";
constexpr double No_Depth = -1e27;

std::string Segment_Key(std::size_t i)
{
    char key[8];
    // Index 0 gives C01 and index 11 gives C12; the same key is the prefix of the segment's _TOP,
    // _BASE and _Color options.
    std::snprintf(key, sizeof key, "C%02zu", i + 1);
    return key;
}
}  // namespace

TGU_GeoCylinders::TGU_GeoCylinders(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

// Defined here because destroying the unique_ptr needs the complete TSpatial_Filter, which the
// header only forward-declares.
TGU_GeoCylinders::~TGU_GeoCylinders() = default;

void TGU_GeoCylinders::Initialize()
{
    if (!Zb3D) {
        AbortProcessing();
        return;
    }
    DefCol(ID, S, "ID_COLUMN", false);
    DefCol(Collar, S, "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
    DefCol(Collar_Z, S, "Z_COLUMN", true, true, Project_Out_Z_Units());
    for (std::size_t i = 0; i < Segment.size(); ++i) Segment[i].Plot = Read_Opt_Bool(S, Segment_Key(i), false);
    for (std::size_t i = 0; i < Segment.size(); ++i) {
        TSegment& s = Segment[i];
        if (!s.Plot) continue;
        const std::string key = Segment_Key(i);
        DefCol(s.Top, S, key + "_TOP", false, true, Project_Out_Z_Units());
        DefCol(s.Base, S, key + "_BASE", false, true, Project_Out_Z_Units());
        s.Color = Read_Opt_Color(S, key + "_Color", 0);
    }
    if (Aborting) return;
    Elevations = Read_Opt_Bool(S, "ELEVATIONS", false);
    Radius = Read_Opt_Float(S, "RADIUS", 0);
    Plot_IDs = Read_Opt_Bool(S, "PLOT_IDS", false);
    Label_Font = Read_Opt_Font3d(S, "FONT");
    Offset = Read_Opt_Float(S, "LABEL_OFFSET", 0);
    Plot_Leaders = Read_Opt_Bool(S, "LEADERS", false);
    Primary_Group = Zb3D->group("Boreholes");
    Spatial_Filter = std::make_unique<TSpatial_Filter>();
    Spatial_Filter->Filter_D = false;
}

void TGU_GeoCylinders::Process_Row(int GatorRow)
{
    const std::string name = Glyph_Rows::Row_Name(GatorRow, ID);
    TScene_Element* row = Zb3D->group(Primary_Group, name);
    const double x = Collar->X, y = Collar->Y, collar = Collar_Z->Value;
    // Starting both at the collar keeps the collar on the stem. With depths, a collar at 100 and
    // an interval from 10 to 25, the cylinder runs from 90 to 75 and the stem from 75 to 100.
    double low = collar, high = collar;
    if (Plot_IDs && !Spatial_Filter->Is_Spatially_Filtered(x, y, collar, 0))
        Zb3D->Lab(row, {x, y, collar}, {x, y, collar + Offset}, name, Label_Font, Plot_Leaders, 0);
    for (const TSegment& s : Segment) {
        // A segment needs both ends: if the top or base was not found in this row, only that
        // interval is dropped and the others are still drawn.
        if (!s.Plot || !s.Top || !s.Base || !s.Top->Found || !s.Base->Found) continue;
        const double top = Elevations ? s.Top->Value : collar - s.Top->Value;
        const double base = Elevations ? s.Base->Value : collar - s.Base->Value;
        // Only the top is tested, so an interval is kept or dropped whole, and a dropped one does
        // not lengthen the stem.
        if (Spatial_Filter->Is_Spatially_Filtered(x, y, top, No_Depth)) continue;
        Zb3D->cylinder(row, "", true, s.Color, {x, y, top}, {x, y, base}, Radius, 1.0);
        Update_Real_Range(low, high, top);
        Update_Real_Range(low, high, base);
    }
    // The stem's extent is known only now; the collar stands for the borehole in the test.
    if (!Spatial_Filter->Is_Spatially_Filtered(x, y, collar, No_Depth))
        Zb3D->line(row, "", 0, 1, psSolid, {x, y, low}, {x, y, high});
}

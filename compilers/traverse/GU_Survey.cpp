#include "compilers/traverse/GU_Survey.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "datasheet/Fast_Numbers.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <climits>
#include <cmath>

namespace {

const char* const Section = "SURVEY";
constexpr std::size_t Text_Limit = 80;

bool Has(const TGatorBase* d) { return d && d->Found; }

double Value_Or_Zero(const TGatorReal* d) { return Has(d) ? d->Value : 0; }

}  // namespace

TGU_Survey::TGU_Survey(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

TGU_Survey::~TGU_Survey() = default;

void TGU_Survey::Log(const std::string& Line) const { Current_Logger->Add(Line); }

int TGU_Survey::Survey_Column(std::size_t Index, const char* Key) const
{
    int column = -1;
    if (!External_Columns.empty())
        column = Index < External_Columns.size() ? External_Columns[Index] : -1;
    else
        column = Read_Opt_Int(Section, Key, 0);
    // Only data columns: a key left at 0 names the row-number column, which is none.
    if (!GatorGrid || column < GatorGrid->FixedCols() || column >= GatorGrid->ColCount()) return -1;
    return column;
}

void TGU_Survey::Initialize()
{
    const TVN_Units xy = Project_Out_XY_Units(), z = Project_Out_Z_Units();
    DefCol(Control_XY, Survey_Column(0, "STATION_X_COLUMN"), Survey_Column(1, "STATION_Y_COLUMN"), false, false, xy);
    DefCol(Control_Z, Survey_Column(2, "STATION_Z_COLUMN"), false, false, z);
    DefCol(Control, Survey_Column(3, "STATION_NUMBER_COLUMN"), false);
    DefCol(Description, Survey_Column(4, "STATION_DESCRIPTION_COLUMN"), false);
    DefCol(Station_a, Survey_Column(5, "FROM_COLUMN"), false);
    DefCol(Station_b, Survey_Column(6, "TO_COLUMN"), false);
    DefCol(Bearing, Survey_Column(7, "BEARING_COLUMN"), false, false, Units_Undefined);
    DefCol(Inclination, Survey_Column(8, "INCLINATION_COLUMN"), false, false, Units_Undefined);
    DefCol(Distance, Survey_Column(9, "DISTANCE_COLUMN"), false, false, z);
    DefCol(Instrument_Height, Survey_Column(10, "INSTRUMENT_HEIGHT_COLUMN"), false, false, z);
    DefCol(Target_Height, Survey_Column(11, "TARGET_HEIGHT_COLUMN"), false, false, z);
    if (op_type == 774) {
        DefCol(Initial_Radius, Survey_Column(12, "INITIAL_RADIUS_COLUMN"), false, false, z);
        DefCol(Final_Radius, Survey_Column(13, "FINAL_RADIUS_COLUMN"), false, false, z);
        DefCol(Tube_Color, Survey_Column(14, "COLOR_COLUMN"), false);
    } else if (op_type == 773) {
        DefCol(Panel_Point_1, Survey_Column(12, "PANEL_POINT_1_COLUMN"), false);
        DefCol(Panel_Point_2, Survey_Column(13, "PANEL_POINT_2_COLUMN"), false);
        DefCol(Panel_Point_3, Survey_Column(14, "PANEL_POINT_3_COLUMN"), false);
        DefCol(Panel_Point_4, Survey_Column(15, "PANEL_POINT_4_COLUMN"), false);
    }
    Declination = Read_Opt_Float("GENERAL", "DECLINATION", 0);
    Inclination_Type = Read_Opt_Int("GENERAL", "INCLINATION_TYPE", 0);
    Panels.clear();
    Points.clear();
    Traverses.clear();
}

std::int32_t TGU_Survey::Station_Number(const TGatorInteger* Station, int GatorRow) const
{
    if (!Has(Station)) return 0;
    double v = 0;
    if (Gator_Parse_Number(Cell(Station->column, GatorRow), v, Number_Format()) && v >= 1 &&
        v <= Max_Station_Number && v == std::floor(v))
        return static_cast<std::int32_t>(v);
    return -1;
}

bool TGU_Survey::Station_Cell_Valid(const TGatorInteger* Station, int GatorRow, const char* What)
{
    if (Station_Number(Station, GatorRow) >= 0) return true;
    Station_Refused = true;
    Devavu_Error_Or_Log("The " + std::string(What) + " \"" +
                        std::string(Trim_View(Cell(Station->column, GatorRow))) + "\" in row #" +
                        std::to_string(GatorGrid->Row_Number(GatorRow)) +
                        " is not a station number (a whole number from 1 to " +
                        Int64_To_Grouped_Text(Max_Station_Number) + ").");
    return false;
}

Survey_Point_Type TGU_Survey::Station_Copy(std::int32_t Number) const
{
    if (Number >= 1 && Number <= static_cast<std::int32_t>(Points.size()))
        return Points[static_cast<std::size_t>(Number - 1)];
    Survey_Point_Type p;
    p.Number = Number;
    return p;
}

void TGU_Survey::Process_Row(int GatorRow)
{
    switch (Pass) {
    case 0: {
        if (Station_Refused) return;
        const std::pair<const TGatorInteger*, const char*> cells[] = {
            {Control, "station number"},   {Station_a, "from station"},  {Station_b, "to station"},
            {Panel_Point_1, "panel point"}, {Panel_Point_2, "panel point"}, {Panel_Point_3, "panel point"},
            {Panel_Point_4, "panel point"}};
        for (const auto& [d, what] : cells)
            if (!Station_Cell_Valid(d, GatorRow, what)) return;
        for (const TGatorInteger* d : {Control, Station_a, Station_b})
            Highest_Station = std::max(Highest_Station, Station_Number(d, GatorRow));
        return;
    }
    case 1: {
        const std::int32_t b = Station_Number(Control, GatorRow);
        if (b == 0) return;
        FirstPoint = std::min(FirstPoint, b);
        Survey_Point_Type& p = Points[static_cast<std::size_t>(b - 1)];
        const bool placed = Has(Control_XY) && Has(Control_Z);
        p.defined = p.control = placed;
        p.X = placed ? Control_XY->X : 0;
        p.Y = placed ? Control_XY->Y : 0;
        p.Z = placed ? Control_Z->Value : 0;
        p.Description = Description ? Utf8_Head(Description->Value, Text_Limit) : std::string();
        p.Number = b;
        return;
    }
    case 2: {
        const std::int32_t a = Station_Number(Station_a, GatorRow), c = Station_Number(Station_b, GatorRow);
        if (a == 0 || c == 0 || !Has(Bearing) || !Has(Inclination) || !Has(Distance)) return;
        Survey_Point_Type A = Points[static_cast<std::size_t>(a - 1)];
        Survey_Point_Type C = Points[static_cast<std::size_t>(c - 1)];
        if (A.defined == C.defined) return;
        const double i = Convert_Inclination(Inclination->Value, Inclination_Type, 0);
        const double beta = Bearing->Value + Declination;
        const double d = Distance->Value;
        const double h_i = Value_Or_Zero(Instrument_Height), h_t = Value_Or_Zero(Target_Height);
        if (A.defined) {
            const double theta = i * Deg_To_Rad;
            C.Z = A.Z + h_i + d * std::sin(theta) - h_t;
            Offset_By_Azimuth(A.X, A.Y, beta, d * std::cos(theta), C.X, C.Y);
            C.defined = true;
        } else {
            const double theta = -i * Deg_To_Rad;
            Offset_By_Azimuth(C.X, C.Y, beta - 180, d * std::cos(theta), A.X, A.Y);
            A.Z = C.Z + h_t + d * std::sin(theta) - h_i;
            A.defined = true;
        }
        Survey_Traverse_Type t;
        t.p1 = a;
        t.p2 = c;
        t.bearing = beta;
        t.inclination = i;
        t.distance = d;
        t.x1 = A.X, t.y1 = A.Y, t.z1 = A.Z;
        t.x2 = C.X, t.y2 = C.Y, t.z2 = C.Z;
        if (op_type == 774) {
            t.radius_1 = Value_Or_Zero(Initial_Radius);
            t.radius_2 = Value_Or_Zero(Final_Radius);
            t.color = static_cast<TColor>((Has(Tube_Color) ? Tube_Color->Value : 0));
        }
        Traverses.push_back(t);
        Points[static_cast<std::size_t>(a - 1)] = A;
        Points[static_cast<std::size_t>(c - 1)] = C;
        return;
    }
    case 3: {
        if (op_type != 773) return;
        const std::int32_t p1 = Station_Number(Panel_Point_1, GatorRow), p2 = Station_Number(Panel_Point_2, GatorRow),
                           p3 = Station_Number(Panel_Point_3, GatorRow);
        if (p1 == 0 || p2 == 0 || p3 == 0) return;
        const std::int32_t given = Station_Number(Panel_Point_4, GatorRow);
        const std::int32_t p4 = given != 0 ? given : p3;
        Survey_Panel_Type panel;
        panel.name = Utf8_Head(Int64_To_Grouped_Text(p1) + "/" + Int64_To_Grouped_Text(p2) + "/" +
                                   Int64_To_Grouped_Text(p3) + "/" + Int64_To_Grouped_Text(p4),
                               Text_Limit);
        panel.p1 = Station_Copy(p1);
        panel.p2 = Station_Copy(p2);
        panel.p3 = Station_Copy(p3);
        panel.p4 = Station_Copy(p4);
        Panels.push_back(std::move(panel));
        return;
    }
    default: return;
    }
}

bool TGU_Survey::ProcessMe()
{
    Initialize();
    Pass = 0;
    Highest_Station = 0;
    Station_Refused = false;
    // A refused station, a definition that failed or an abort: no list is made.
    if (!DoProcessing() || Station_Refused) return false;
    if (Highest_Station == 0) {
        Devavu_Error("", 1053);
        return false;
    }
    Log("Allocating memory for " + Int64_To_Grouped_Text(Highest_Station) + " points.");
    Points.assign(static_cast<std::size_t>(Highest_Station), Survey_Point_Type{});
    for (std::int32_t n = 1; n <= Highest_Station; ++n) Points[static_cast<std::size_t>(n - 1)].Number = n;
    FirstPoint = INT_MAX;
    // Two sweeps of pass 2 follow chains listed out of order.
    for (int pass : {1, 2, 2, 3}) {
        Pass = pass;
        if (!DoProcessing()) {
            Free_Lists();
            return false;
        }
    }
    return Finalize();
}

void TGU_Survey::Free_Lists()
{
    Panels.clear();
    Panels.shrink_to_fit();
    Points.clear();
    Points.shrink_to_fit();
    Traverses.clear();
    Traverses.shrink_to_fit();
}

bool TGU_Survey::Finalize()
{
    switch (op_type) {
    case 772: Draw_Survey_Map(); break;
    case 773: Draw_Survey_Panels(); break;
    case 774: Draw_Survey_Tubes(); break;
    case 775: Write_XYZ_Table(); break;
    case 776: Draw_Survey_Diagram_3D(); break;
    default: break;
    }
    Free_Lists();
    TDataGator::Finalize();
    return true;
}

void TGU_Survey::Write_XYZ_Table()
{
    if (!Ledger) return;
    Log("Creating xyz table ...");
    const TVN_Units xy = Project_Out_XY_Units(), z = Project_Out_Z_Units();
    TSuperGrid& ledger = *Ledger;
    ledger.Define_Column(2, "Station", ctTEXT, Units_Undefined, 60, taLeftJustify);
    ledger.Define_Column(3, "X (Easting)", ctXY, xy, 120, taRightJustify);
    ledger.Define_Column(4, "Y (Northing)", ctXY, xy, 120, taRightJustify);
    ledger.Define_Column(5, "Z (Elevation)", ctZVALUE, z, 120, taRightJustify);
    ledger.Define_Column(6, "Description", ctTEXT, Units_Undefined, 200, taLeftJustify);
    const int xy_dec = Default_Decimals_For_Units(xy), z_dec = Default_Decimals_For_Units(z);
    const std::int32_t first = FirstPoint == INT_MAX ? 1 : FirstPoint;
    int row = 2;
    for (std::int32_t n = first; n <= Highest_Station; ++n, ++row) {
        const Survey_Point_Type& p = Points[static_cast<std::size_t>(n - 1)];
        ledger.Add(2, row, Int64_To_Grouped_Text(n));
        if (p.defined) {
            ledger.Add(3, row, Float_To_Text(p.X, xy_dec));
            ledger.Add(4, row, Float_To_Text(p.Y, xy_dec));
            ledger.Add(5, row, Float_To_Text(p.Z, z_dec));
            ledger.Add(6, row, p.Description);
        } else {
            ledger.Add(6, row, "Error: Unable to compute XYZ for this point.");
        }
    }
    ledger.Update_Status(true, true, true);
}

std::string TGU_Survey::Observation_Label(const Survey_Traverse_Type& t)
{
    return "A=" + Float_To_Text(t.bearing, 1) + " I=" + Float_To_Text(t.inclination, 1) +
           " D=" + Float_To_Text(t.distance, 1);
}

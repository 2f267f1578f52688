/*
 * Measures grids and writes the results as columns of a ledger, and makes new grids that are flat
 * or a dipping plane. For a report, Compute_Stats_From_File loads the grid named in Grid_Name and
 * fills numbers and display texts, and Populate_Report then writes them; it walks the same rows
 * once for the titles and once for each grid, so the row order ties the two together. A new grid
 * takes its lattice from Grid_Block, which is sized from the points first when there are some.
 */
#include "modelling/Grid_Stats.h"

#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Size.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"

#include <chrono>
#include <cmath>
#include <filesystem>

static_assert(Linear_Feet == 18 && Linear_Meters == 22, "the report's Z unit codes");
static_assert(XY_LCS_Feet == 46 && XY_UTM_Meters == 51 && XY_Custom == 53, "the report's XY unit codes");

namespace {

const std::string Indent3 = "\u00A0\u00A0\u00A0";

std::string Text6(double v) { return Float_To_Text(v, 6); }

double File_Date(const std::string& name)
{
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(name, ec);
    // An unreadable time gives 2, which is 1900-01-01 in this day count, so a missing date doesn't
    // stop the statistics.
    if (ec) return 2.0;
    const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t));
    const double seconds = std::chrono::duration<double>(sys.time_since_epoch()).count();
    // Days since 1899-12-30, local time.
    const std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    std::tm local{};
    localtime_r(&tt, &local);
    // tm_gmtoff is the local offset in seconds east of UTC, and 25569 is the day number of
    // 1970-01-01. Noon UTC on 1970-01-02 at an offset of 3600 gives (129600 + 3600) / 86400 +
    // 25569 = 25570.5417.
    return (seconds + static_cast<double>(local.tm_gmtoff)) / 86400.0 + 25569.0;
}

// The three-point dip and dip direction at node (i, j); false when a Z is null.
bool Node_Dip(const TVN_Grid& g, int i, int j, double Null_Below, double& dip, double& dip_direction)
{
    // The last column and row look back instead of forward. An axis with one node would give index
    // -1, so the callers check for at least two nodes on both axes first.
    const int i1 = i + 1 < g.X_Nodes ? i + 1 : i - 1;
    const int j2 = j + 1 < g.Y_Nodes ? j + 1 : j - 1;
    const xyz_type p0{g.X_Global(i), g.Y_Global(j), g.Node(i, j)};
    const xyz_type p1{g.X_Global(i1), g.Y_Global(j), g.Node(i1, j)};
    const xyz_type p2{g.X_Global(i), g.Y_Global(j2), g.Node(i, j2)};
    if (!(p0.Z > Null_Below && p1.Z > Null_Below && p2.Z > Null_Below)) return false;
    Three_Point_Dip_Direction(p0, p1, p2, dip, dip_direction);
    return true;
}

}  // namespace

// Strike is at right angles to the dip direction and is folded into the half circle above 0 up to
// 180: 30 gives 120, 200 gives 290 and then 110, and 90 stays at 180.
double Strike_Of_Dip_Direction(double Dip_Direction)
{
    double s = Dip_Direction + 90;
    while (s > 180) s -= 180;
    return s;
}

std::vector<double> Grid_Values_Of_Kind(const TVN_Grid& Grid, int Kind)
{
    std::vector<double> values;
    // Kind 1 gives node values, 2 dip, 3 dip direction and 4 strike; another kind gives an empty
    // list. Null nodes are left out, so a position in the list can't be turned back into a node.
    if (Kind < 1 || Kind > 4) return values;
    if (Kind == 1) {
        for (int i = 0; i < Grid.X_Nodes; ++i)
            for (int j = 0; j < Grid.Y_Nodes; ++j)
                if (Grid.Node(i, j) > -1e26) values.push_back(Grid.Node(i, j));
        return values;
    }
    if (Grid.X_Nodes < 2 || Grid.Y_Nodes < 2) return values;
    for (int i = 0; i < Grid.X_Nodes; ++i) {
        for (int j = 0; j < Grid.Y_Nodes; ++j) {
            double dip = 0, dd = 0;
            if (!Node_Dip(Grid, i, j, -1e26, dip, dd)) continue;
            values.push_back(Kind == 2 ? dip : Kind == 3 ? dd : Strike_Of_Dip_Direction(dd));
        }
        Current_Logger->Percent(i, Grid.X_Nodes);
    }
    return values;
}

TGrid_Stats::TGrid_Stats() : Grid(std::make_unique<TVN_Grid>()) {}
TGrid_Stats::~TGrid_Stats() = default;

bool TGrid_Stats::Compute_Stats_From_File()
{
    Current_Logger->Add("Evaluating " + Grid_Name + " grid statistics...");
    Grid = std::make_unique<TVN_Grid>();
    // A failed load leaves Grid null while figures and texts of an earlier grid stay, so a caller
    // must look at the result before reporting.
    if (!Load_Grid_Logged(Grid.get(), Grid_Name, "grid-stat file", nullptr, true)) {
        Grid.reset();
        return false;
    }
    Date_Created = File_Date(Grid_Name);
    TVN_Grid& g = *Grid;
    g.Compute_Stats();
    // One object serves a whole list of files, so the totals of the grid before are cleared here.
    for (TUniStats* s : {&Node_Stats, &Slope_Stats, &Aspect_Stats, &Strike_Stats}) s->Initialize();
    Volume = Non_Zero_Node_Area = 0;
    for (int i = 0; i < g.X_Nodes; ++i)
        for (int j = 0; j < g.Y_Nodes; ++j) {
            const double z = g.Node(i, j);
            // Nulls are handed to Node_Stats too, but are kept out of volume and area. Volume is
            // signed: nodes 2.5, 0 and -1 with a cell area of 100 give 250 - 100 = 150, and a
            // non-zero area of 200.
            Node_Stats.Add(z);
            if (!(z > No_Data_Limit)) continue;
            Volume += g.Cell_Area * z;
            if (std::fabs(z) > 1e-8) Non_Zero_Node_Area += g.Cell_Area;
        }
    Node_Stats.Process();

    Current_Logger->Add("Evaluating slope/aspect ...");
    if (g.X_Nodes > 1 && g.Y_Nodes > 1) {
        for (int i = 0; i < g.X_Nodes; ++i) {
            for (int j = 0; j < g.Y_Nodes; ++j) {
                double dip = 0, dd = 0;
                if (!Node_Dip(g, i, j, No_Data_Limit, dip, dd)) continue;
                Slope_Stats.Add(dip);
                Aspect_Stats.Add(dd);
                Strike_Stats.Add(Strike_Of_Dip_Direction(dd));
            }
            Current_Logger->Percent(i, g.X_Nodes);
        }
    }
    Slope_Stats.Process();
    Aspect_Stats.Process();
    Strike_Stats.Process();

    const TVN_Units xy = g.Unitz.XY_Units, z = g.Unitz.Z_Units;
    Horizontal_Units.clear();
    Vertical_Units.clear();
    Volume_Units.clear();
    if (xy == XY_LCS_Feet || xy == XY_SPC_Feet || xy == XY_UTM_Feet) {
        Horizontal_Units = "Feet";
        Area_Units = "Square Feet";
    } else if (xy == XY_LCS_Meters || xy == XY_SPC_Meters || xy == XY_UTM_Meters) {
        Horizontal_Units = "Meters";
        Area_Units = "Square Meters";
    } else {
        Area_Units = "Square XY coordinate units";
    }
    if (z == Linear_Feet) {
        Vertical_Units = "Feet";
        Volume_Units = "Cubic Feet";
    } else if (z == Linear_Meters) {
        Vertical_Units = "Meters";
        Volume_Units = "Cubic Meters";
    }
    // Cubic units hold only when map and height share a known unit. Feet in XY with meters in Z
    // gives Square Feet x and the Z caption, replacing the text set above.
    const bool same = !Horizontal_Units.empty() && Horizontal_Units == Vertical_Units;
    if (!same) Volume_Units = Area_Units + " x " + Units_Caption(z);

    Total_Nodes = g.X_Nodes * g.Y_Nodes;
    Grid_Area = Total_Nodes * g.Cell_Area;
    Center_Of_Mass_X = g.Center_Of_Mass_X;
    Center_Of_Mass_Y = g.Center_Of_Mass_Y;
    Grid_Name_String = Extract_File_Name(Grid_Name);
    Date_String = DateTime_To_Text(Date_Created, User_Format);
    X_Min_String = Text6(g.X_Min);
    X_Max_String = Text6(g.X_Max);
    X_Spacing_String = Text6(g.X_Spacing);
    X_Nodes_String = std::to_string(g.X_Nodes);
    Y_Min_String = Text6(g.Y_Min);
    Y_Max_String = Text6(g.Y_Max);
    Y_Spacing_String = Text6(g.Y_Spacing);
    Y_Nodes_String = std::to_string(g.Y_Nodes);
    Total_Nodes_String = std::to_string(Total_Nodes);
    Cell_Area_String = Text6(g.Cell_Area);
    // This is the area between the outer nodes, while Grid_Area counts a full cell for each node.
    // With 11 by 11 nodes 10 apart and a cell area of 100 that is 10000 against 12100.
    Grid_Area_String = Text6((g.X_Max - g.X_Min) * (g.Y_Max - g.Y_Min));
    Cell_Area_Sum_String = Text6(Grid_Area);
    Volume_String = Text6(Volume);
    Non_Zero_Node_Area_String = Text6(Non_Zero_Node_Area);
    XY_Units_String = Units_Caption(xy);
    Z_Units_String = Units_Caption(z);
    LCS_Lon_String = Text6(g.Unitz.LCS_Lon);
    LCS_Lat_String = Text6(g.Unitz.LCS_Lat);
    SPC_Zone_String = SPC_Zone_Caption(g.Unitz.SPC_Zone, false);
    UTM_Datum_String = Datum_Index_Caption(g.Unitz.DatumIdx, false);
    UTM_Zone_String = UTM_Zone_Caption(g.Unitz.UTM_Zone, false);
    // Catches NaN and infinity as well as null-sized values; one bad coordinate turns both texts
    // to n/a.
    const auto bad = [](double v) { return !std::isfinite(v) || v < No_Data_Limit || v > 9.99999e26; };
    if (bad(Center_Of_Mass_X) || bad(Center_Of_Mass_Y)) {
        Center_Of_Mass_X_String = Center_Of_Mass_Y_String = "n/a";
    } else {
        Center_Of_Mass_X_String = Text6(Center_Of_Mass_X);
        Center_Of_Mass_Y_String = Text6(Center_Of_Mass_Y);
    }
    return true;
}

void TGrid_Stats::Populate_Report(TSuperGrid& Ledger, int Col, bool Titles)
{
    Ledger.Ledger_Y = 3;
    const TVN_Units xy = Grid ? Grid->Unitz.XY_Units : Units_Undefined;
    // A title ending in a colon is a heading and takes no value. The row is stepped even when
    // nothing is written, which keeps values level with their titles; a new row must therefore go
    // through this call in both passes.
    const auto row = [&](const std::string& title, const std::string& value) {
        const bool heading = !title.empty() && title.back() == ':';
        if (Titles)
            Ledger.Add(2, Ledger.Ledger_Y, heading ? title : Indent3 + title);
        else if (!heading && !value.empty())
            Ledger.Add(Col, Ledger.Ledger_Y, value);
        ++Ledger.Ledger_Y;
    };
    // Projection rows that don't fit the grid's coordinate system stay blank but keep their place,
    // so grids of different systems can stand side by side.
    const bool lcs = xy == XY_LCS_Feet || xy == XY_LCS_Meters;
    const bool utm = xy == XY_UTM_Feet || xy == XY_UTM_Meters;
    const bool spc = xy == XY_SPC_Feet || xy == XY_SPC_Meters;
    row("Model Information:", "");
    row("Grid Name", Grid_Name_String);
    row("File Date", Date_String);
    row("XY Units", XY_Units_String);
    row("Z Units", Z_Units_String);
    row("Area Units", Area_Units);
    row("Volume Units", Volume_Units);
    row("Projection Information:", "");
    row("Coordinate System", XY_Units_String);
    row("LCS Longitude (Degrees)", lcs ? LCS_Lon_String : "");
    row("LCS Latitude (Degrees)", lcs ? LCS_Lat_String : "");
    row("UTM Datum", utm ? UTM_Datum_String : "");
    row("UTM Zone", utm ? UTM_Zone_String : "");
    row("SPCS Zone", spc ? SPC_Zone_String : "");
    row("CRS Parameters", xy == XY_Custom && Grid ? Grid->Unitz.PJ_Params : "");
    row("Dimensions:", "");
    row("X-Min (XY Units)", X_Min_String);
    row("X-Max (XY Units)", X_Max_String);
    row("X-Spacing (XY Units)", X_Spacing_String);
    row("X-Nodes", X_Nodes_String);
    row("Y-Min (XY Units)", Y_Min_String);
    row("Y-Max (XY Units)", Y_Max_String);
    row("Y-Spacing (XY Units)", Y_Spacing_String);
    row("Y-Nodes", Y_Nodes_String);
    row("Total Nodes", Total_Nodes_String);
    row("Volumetrics:", "");
    row("Center of Mass X (XY Units)", Center_Of_Mass_X_String);
    row("Center of Mass Y (XY Units)", Center_Of_Mass_Y_String);
    row("Cell Area (Area Units)", Cell_Area_String);
    row("Map Area (Area Units)", Grid_Area_String);
    row("Grid Area (Area Units)", Cell_Area_Sum_String);
    row("Non-Zero Node Area (Area Units)", Non_Zero_Node_Area_String);
    row("Model Volume (Volume Units)", Volume_String);
    const std::string column_title = Extract_File_Base(Extract_File_Name(Grid_Name));
    const std::pair<const char*, TUniStats*> blocks[4] = {{"Node Statistics:", &Node_Stats},
                                                          {"Slope Analysis:", &Slope_Stats},
                                                          {"Aspect Analysis:", &Aspect_Stats},
                                                          {"Strike Analysis:", &Strike_Stats}};
    for (const auto& [heading, stats] : blocks) {
        row(heading, "");
        if (Titles) {
            stats->Populate_Ledger_Title_Column(Ledger, Indent3);
        } else {
            stats->Populate_Ledger_Data_Column(Ledger, Col, column_title);
            // This extra step is made in the data pass alone. It has to agree with the rows the
            // TUniStats calls use, or the blocks that follow slip against their titles.
            ++Ledger.Ledger_Y;
        }
    }
}

void TGrid_Stats::Populate_Ledger_Title_Column(TSuperGrid& Ledger)
{
    Ledger.Define_Column(2, "Description", ctTEXT, Units_Undefined, 48, taLeftJustify);
    Ledger_Add_Lines(Ledger, {"Grid Statistics"});
    Populate_Report(Ledger, 2, true);
    // The statistics blocks define their own title column; the report's is the wider one.
    Ledger.Define_Column(2, "Description", ctTEXT, Units_Undefined, 48, taLeftJustify);
}

void TGrid_Stats::Populate_Ledger_Data_Column(TSuperGrid& Ledger, int Col)
{
    const std::string title = Extract_File_Base(Extract_File_Name(Grid_Name));
    Ledger.Define_Column(Col, title, ctTEXT, Units_Undefined, 40, taRightJustify);
    Populate_Report(Ledger, Col, false);
}

bool TGrid_Stats::Compute_Stats_From_List(const std::vector<std::string>& StringList, TSuperGrid& Ledger)
{
    bool titles = false;
    for (std::size_t p = 0; p < StringList.size(); ++p) {
        Grid_Name = StringList[p];
        if (!Compute_Stats_From_File()) continue;
        if (!titles) {
            Populate_Ledger_Title_Column(Ledger);
            titles = true;
        }
        // The column follows the place in the list: when the second of three files fails, the
        // others land in columns 3 and 5. Column 2 holds the titles, written once after the first
        // file that loads.
        Populate_Ledger_Data_Column(Ledger, static_cast<int>(p) + 3);
    }
    return true;
}

bool grid_initialize_object::Process(const TParticles& Particles)
{
    // Without points the current Grid_Block is used as it stands, which is why it is checked
    // below. With points Grid_Block itself is changed.
    if (Particles.Population > 0 && !Particles_Grid_Dimensions(Particles)) return false;
    const blok_type& b = Grid_Block;
    if (!(b.X_Spacing > 0) || !(b.Y_Spacing > 0) || b.X_Nodes < 1 || b.Y_Nodes < 1) {
        Current_Logger->Add("Error: The current grid dimensions have no nodes; set the grid dimensions first.");
        return false;
    }
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(b.X_Min, b.X_Spacing, b.X_Nodes, b.Y_Min, b.Y_Spacing, b.Y_Nodes);
    if (horizontal) {
        for (int i = 0; i < g.X_Nodes; ++i)
            for (int j = 0; j < g.Y_Nodes; ++j) g.Save_Node(i, j, default_z);
    } else {
        const double a_n = Apparent_Dip(dip_amount, dip_direction, 0);
        const double a_e = Apparent_Dip(dip_amount, dip_direction, 90);
        for (int i = 0; i < g.X_Nodes; ++i)
            for (int j = 0; j < g.Y_Nodes; ++j) g.Save_Node(i, j, 0);
        // The plane falls towards its dip direction (the apparent dips point downwards), so the
        // statistics of the grid give back the dip direction asked for.
        const auto rise = [](double azimuth, double apparent_dip, double run) {
            // The run is lengthened to the distance along the slope: an apparent dip of 45 over a
            // run of 100 gives about 141.42, and the vector drops by 100.
            xyz_type v{};
            Vector_From_Azimuth_Inclination(azimuth, -apparent_dip,
                                            run / std::cos(std::fabs(apparent_dip) * M_PI / 180), v);
            return v.Z;
        };
        // The first column must be complete before the rows, which add their eastward rise to it.
        // Node (0, 0) stays 0 as the origin of the plane.
        for (int e = 1; e < g.Y_Nodes; ++e) g.Save_Node(0, e, rise(0, a_n, e * g.Y_Spacing));
        for (int r = 0; r < g.Y_Nodes; ++r)
            for (int f = 1; f < g.X_Nodes; ++f) g.Save_Node(f, r, g.Node(0, r) + rise(90, a_e, f * g.X_Spacing));
    }
    if (pivot) {
        const int x = g.X_Local(reference_x), y = g.Y_Local(reference_y);
        if (g.Inside(x, y)) {
            // The whole grid moves until the node at the reference point holds reference_z: a node
            // at -12 and a reference of 100 add 112 everywhere. On a flat grid this replaces
            // default_z.
            const double shift = reference_z - g.Node(x, y);
            for (int i = 0; i < g.X_Nodes; ++i)
                for (int j = 0; j < g.Y_Nodes; ++j) g.Data[i][j] += shift;
            // Data was changed directly, so the stored range is moved along with it.
            g.Z_Min += shift;
            g.Z_Max += shift;
        } else {
            Current_Logger->Add("Warning: Reference point is not within grid.");
        }
    }
    return Save_Grid_Logged(&g, grid_name, "initialized grid", nullptr, true);
}

// Process reads its settings from the object's fields, so they are set before the call; its
// result, including a failed save, is handed on.
bool Initialize_Grid_From_Points(const TParticles& Particles, const std::string& Grid_Name, bool Horizontal,
                                 double Default_Z, double Dip_Direction, double Dip_Amount, bool Pivot,
                                 double Reference_X, double Reference_Y, double Reference_Z)
{
    grid_initialize_object o;
    o.grid_name = Grid_Name;
    o.horizontal = Horizontal;
    o.default_z = Default_Z;
    o.dip_direction = Dip_Direction;
    o.dip_amount = Dip_Amount;
    o.pivot = Pivot;
    o.reference_x = Reference_X;
    o.reference_y = Reference_Y;
    o.reference_z = Reference_Z;
    return o.Process(Particles);
}

/*
 * Overwrites the voxels of a solid that lie inside or outside a region: near given points, near
 * borehole paths, within polygons or within tubes. The constructors read settings; Process then
 * gathers the region, loads the solid through Load_Checked, replaces voxels in memory and saves,
 * so a region that cannot be read stops the run before the solid is loaded. Voxels are tested by
 * their centres, for polygons in X and Y alone, and the tube filter can test corners too. The
 * point filter leaves null voxels as they are, while the others overwrite them like any voxel.
 */
#include "compilers/solid/Solid_Spatial_Filters.h"

#include "boreholes/Worm.h"
#include "commands/Command_Data_Source.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/VN_MultiThread.h"
#include "database/VnDmF.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/MiscTableMaker.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Survey_Tube_Extract.h"
#include "datasheet/XYZ_Extract.h"
#include "modelling/Diagram_Conversions.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/DataSet.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr double Null_Value = -1e27;

// Narrows a setting to a voxel value. Casting a double beyond the range of float is undefined, so
// NaN, infinities and sizes over 3.4e38 become the null instead: 5.5 stays 5.5, while 1e39 gives
// -1e27.
float Stored(double c) { return std::isfinite(c) && std::fabs(c) <= 3.4e38 ? static_cast<float>(c) : -1e27f; }

std::string In(const char* Section)
{
    return Read_Opt_Filename(Section, "INPUT_SOLID", std::string(Section) + "_Input_Solid.VnMod");
}
std::string Out(const char* Section)
{
    return Read_Opt_Filename(Section, "OUTPUT_SOLID", std::string(Section) + "_Output_Solid.VnMod");
}

// The solid must load and have at least one node on each axis. A refusal by the node check is
// logged here, so callers just return false.
bool Load_Checked(TSolid& Solid, const std::string& File, const char* What, const char* Check)
{
    if (!Load_Solid_Logged(&Solid, File, What, nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(&Solid, Check, 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    return true;
}

double Squared(double x, double y, double z) { return x * x + y * y + z * z; }

// Perpendicular distance of Q from the tube's axis when Q projects onto the segment; negative
// when it does not. A tube of no length measures from its start, so it holds a ball.
double Axis_Distance(double Qx, double Qy, double Qz, const TParticles& T, int n)
{
    const double x1 = T.X1.Dat[n], y1 = T.Y1.Dat[n], z1 = T.Z1.Dat[n];
    const double dx = T.X2.Dat[n] - x1, dy = T.Y2.Dat[n] - y1, dz = T.Z2.Dat[n] - z1;
    const double L2 = Squared(dx, dy, dz);
    const double q2 = Squared(Qx - x1, Qy - y1, Qz - z1);
    if (L2 <= 0) return std::sqrt(q2);
    // t is the projection of Q on the axis times the tube's length, which is why it is compared
    // with L2 and not with the length. For a tube from (0,0,0) to (10,0,0) and Q at (4,3,0), L2 =
    // 100, q2 = 25 and t = 40, so p2 = 25 - 1600 / 100 = 9 and the distance is 3. Q at (12,0,0)
    // gives t = 120 and the answer -1.
    const double t = (Qx - x1) * dx + (Qy - y1) * dy + (Qz - z1) * dz;
    if (t < 0 || t > L2) return -1;
    const double p2 = q2 - t * t / L2;
    // Rounding can leave p2 slightly below zero for a point on the axis, where sqrt would give
    // NaN.
    return p2 > 0 ? std::sqrt(p2) : 0.0;
}

}  // namespace

// ---- distance to points

TSolid_Distance_Filter_Compiler::TSolid_Distance_Filter_Compiler(TSuperGrid* Grid) : SuperGrid(Grid)
{
    const char* s = "SOLID_DISTANCE_FILTER";
    X_Column = Read_Opt_Int(s, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(s, "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int(s, "Z_COLUMN", 0);
    Input_File = In(s);
    Output_File = Out(s);
    Cutoff_Distance = Read_Opt_Float(s, "DISTANCE_FILTER_CUTOFF", 0.0);
    Replace_With_Null = Read_Opt_Bool(s, "REPLACE_WITH_NULL", false);
    Replacement_Value = Read_Opt_Float(s, "REPLACEMENT_VALUE", 0.0);
}

bool TSolid_Distance_Filter_Compiler::Process()
{
    const char* s = "SOLID_DISTANCE_FILTER";
    // The negated test refuses a NaN cutoff along with zero and negative ones.
    if (!(Cutoff_Distance > 0)) {
        Current_Logger->Add("Error: Solid distance filter cutoff distance must be greater than zero.");
        return false;
    }
    if (Replace_With_Null) Replacement_Value = Null_Value;
    TParticles points;
    // Source 1 reads an ASCII file, 2 goes through Load_XYZ_Source_To_Particles, and any other
    // value takes the datasheet columns read by the constructor. Exceptions are caught only around
    // the ASCII reader.
    const int source = Read_Opt_Int(s, "DATA_SOURCE", 0);
    if (source == 1) {
        try {
            if (!Extract_ASCII_XYZ(Read_Opt_Int(s, "ASCII_X_COLUMN", 1), Read_Opt_Int(s, "ASCII_Y_COLUMN", 2),
                                   Read_Opt_Int(s, "ASCII_Z_COLUMN", 3), -1, -1, Read_Opt_Filename(s, "ASCII_FILE", ""),
                                   Read_Opt_Int(s, "ASCII_DELIMITER", 32), 1, false, points))
                return false;
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error reading Solid Distance Filter ASCII input: ") + e.what());
            return false;
        }
    } else if (source == 2) {
        if (!Load_XYZ_Source_To_Particles(s, 1, points, false)) return false;
    } else if (!Datasheet_XYZ_To_Particles(SuperGrid, X_Column, Y_Column, Z_Column, -1, -1, 1, false, points,
                                           "Solid Distance Filter")) {
        return false;
    }
    Current_Logger->Add("Performing distance filtering ...");
    TSolid solid;
    if (!Load_Checked(solid, Input_File, "distance-filter input solid", "Distance filter")) return false;
    const float replacement = Stored(Replacement_Value);
    for (int i = 0; i < solid.X_Nodes; ++i) {
        for (int j = 0; j < solid.Y_Nodes; ++j) {
            float* column = solid.Model[i][j];
            for (int k = 0; k < solid.Z_Nodes; ++k) {
                // Only values below the null limit are passed over here.
                if (column[k] < -9.99999e26) continue;
                const xyz_type q{solid.X_Global(i), solid.Y_Global(j), solid.Z_Global(k)};
                // The scan stops at the first point within the cutoff, and a voxel exactly at the
                // cutoff counts as near and is kept. A voxel far from everything is compared with
                // all the points.
                bool near = false;
                for (int n = 0; n < points.Population && !near; ++n)
                    near = XYZ_Distance(q, xyz_type{points.X3.Dat[n], points.Y3.Dat[n], points.Z3.Dat[n]}) <=
                           Cutoff_Distance;
                if (!near) column[k] = replacement;
            }
        }
        Devavu_Percent(i, solid.X_Nodes);
    }
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File, "distance-filter output solid", nullptr);
}

// ---- distance to boreholes

TSolid_BoreDist_Filter_Compiler::TSolid_BoreDist_Filter_Compiler()
{
    const char* s = "SOLID_BH_FILT";
    input_file = In(s);
    output_file = Out(s);
    cutoff_distance = Read_Opt_Float(s, "DISTANCE_FILTER_CUTOFF", 0.0);
    nullify_interior = Read_Opt_Bool(s, "NULLIFY_INTERIOR", false);
    null_value = Read_Opt_Float(s, "NULL_VALUE", 0.0);
}

bool TSolid_BoreDist_Filter_Compiler::Process()
{
    if (!(cutoff_distance > 0)) {
        Current_Logger->Add("Error: Borehole-distance filter cutoff distance must be greater than zero.");
        return false;
    }
    Current_Logger->Add("Creating log-axis array ...");
    TParticles points;
    points.Initialize(XYZ_Particles);
    if (!dmf) {
        Current_Logger->Add("Error: The borehole-distance filter needs an open borehole database.");
        return false;
    }
    std::unique_ptr<TClientDataSet> list = Copy_Query_Rows(
        dmf->dmConnection, "SELECT {id BhId}, {id Name}, {id Enabled}, {id NeedXYZCalc} FROM {id Location} ORDER BY {id Name}",
        {});
    for (list->First(); !list->Eof(); list->Next()) {
        if (!list->FieldByName("Enabled").AsBoolean()) continue;
        const int id = list->FieldByName("BhId").AsInteger();
        double factor = 1;
        std::unique_ptr<TWorm> path = dmf->GetAnOutputWorm(factor, id, -1);
        // A step of zero would hold depth at 0 and the loop below would never end, so such paths
        // are passed over together with missing ones.
        if (!path || !(path->Increment() > 0)) continue;
        const double step = path->Increment();
        // depth is n times the step, which avoids the drift of a running sum. Depth 0 is taken
        // whatever TD is; with a step of 5 and a TD of 12 the points lie at 0, 5 and 10, and 15
        // ends the loop.
        for (long n = 0;; ++n) {
            const double depth = static_cast<double>(n) * step;
            if (n > 0 && depth > path->TD()) break;
            const TWormRec p = path->Depth_To_XYZ(depth);
            points.Add_XYZ(id, p.x, p.y, p.z);
        }
    }
    // Without points no voxel would be near, and with nullify_interior off the whole solid would
    // be overwritten.
    if (!Check_Minimum_Points(points, 1)) return false;
    Current_Logger->Add("Performing distance filtering ...");
    TSolid solid;
    if (!Load_Checked(solid, input_file, "borehole-distance filter input solid", "Borehole-distance filter"))
        return false;
    const float value = Stored(null_value);
    const TParticles& p = points;
    // A worker takes one Z layer and writes only its voxels, while the points are no longer
    // changed, so no lock is needed.
    const bool all = VN_MultiThread(0, solid.Z_Nodes - 1, [&](int k) {
        const double z = solid.Z_Global(k);
        for (int i = 0; i < solid.X_Nodes; ++i)
            for (int j = 0; j < solid.Y_Nodes; ++j) {
                const xyz_type q{solid.X_Global(i), solid.Y_Global(j), z};
                bool near = false;
                for (int n = 0; n < p.Population && !near; ++n)
                    near = XYZ_Distance(q, xyz_type{p.X3.Dat[n], p.Y3.Dat[n], p.Z3.Dat[n]}) < cutoff_distance;
                // With nullify_interior set, the voxels nearer than the cutoff are replaced;
                // without it, the rest. The comparison above is strict: at a cutoff of 10, a voxel
                // 10 away counts as far.
                if (near == nullify_interior) solid.Model[i][j][k] = value;
            }
    }, "Filtering solid by borehole distance");
    // An aborted pass leaves the solid partly filtered in memory, so it must not be saved.
    if (!all) return false;
    return Save_Solid_Logged(&solid, output_file, "borehole-distance output solid", nullptr);
}

// ---- one polygon

TSolid_Polygon_Filter_Compiler::TSolid_Polygon_Filter_Compiler(TSuperGrid* Grid) : SuperGrid(Grid)
{
    const char* s = "SOLID_POLYGON_FILTER";
    Input_File = In(s);
    Output_File = Out(s);
    Polygon_Source = Read_Opt_Int(s, "POLYGON_SOURCE", 0);
    Polygon_Table = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    Polygon_File = Read_Opt_Filename(s, "VNDAT_FILE", "");
    Zero_Interior = Read_Opt_Bool(s, "ZERO_INTERIOR", false);
    Use_Null = Read_Opt_Bool(s, "USE_NULL", false);
    Replacement_Value = Read_Opt_Float(s, "REPLACEMENT_VALUE", 0.0);
}

namespace {

// Every voxel of each column whose centre is inside (Zero_Interior) or outside the polygons set
// to the replacement; polygons are tried in order.
void Clip_Columns(TSolid& solid, std::vector<PolyStream_Object*> Polygons, bool Zero_Interior, float Replacement,
                  bool Gauge)
{
    for (int i = 0; i < solid.X_Nodes; ++i) {
        for (int j = 0; j < solid.Y_Nodes; ++j) {
            bool inside = false;
            for (PolyStream_Object* p : Polygons)
                if ((inside = p->Inside(solid.X_Global(i), solid.Y_Global(j)))) break;
            // A column is replaced when inside equals Zero_Interior: with the flag set, columns
            // inside a polygon; without it, columns outside them all. The fill below relies on the
            // Z values of a column lying side by side in memory.
            if (inside != Zero_Interior) continue;
            std::fill(solid.Model[i][j], solid.Model[i][j] + solid.Z_Nodes, Replacement);
        }
        if (Gauge) Devavu_Percent(i, solid.X_Nodes);
    }
}

}  // namespace

bool TSolid_Polygon_Filter_Compiler::Process()
{
    Current_Logger->Add("Clipping solid model ...");
    if (Polygon_Source == 2) return false;
    if (Polygon_Source == 0 && !Lookup_Table_Exists(Polygon_Table, mttPolygon)) return false;
    PolyStream_Object polygon;
    if (Polygon_Source == 1)
        polygon.Load_From_Vndat_File(Polygon_File);
    else
        polygon.Load_From_DB(Polygon_Table);
    // Fewer than three points enclose no area, so a load that brought nothing or a mere line stops
    // here, before any column is overwritten.
    if (polygon.Total_Points < 3) return false;
    TSolid solid;
    if (!Load_Checked(solid, Input_File, "polygon-filter input solid", "Polygon filter")) return false;
    Clip_Columns(solid, {&polygon}, Zero_Interior, Use_Null ? -1e27f : Stored(Replacement_Value), true);
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, Output_File, "polygon-filter output solid", nullptr);
}

// ---- the polygons of a diagram

TSolid_Zb2D_Polygon_Filter_Compiler::TSolid_Zb2D_Polygon_Filter_Compiler()
{
    const char* s = "SOLID_POLYGON_FILTER";
    Input_File = In(s);
    Output_File = Out(s);
    Polygon_File = Read_Opt_Filename(s, "POLYGON_FILE", "");
    Zero_Interior = Read_Opt_Bool(s, "ZERO_INTERIOR", false);
    Use_Null = Read_Opt_Bool(s, "USE_NULL", false);
    Replacement_Value = Read_Opt_Float(s, "REPLACEMENT_VALUE", 0.0);
}

bool TSolid_Zb2D_Polygon_Filter_Compiler::Process()
{
    Current_Logger->Add("Loading polygons ...");
    if (!Locate_Input_File_Logged(Polygon_File, "Zb2D polygon-filter polygon table")) {
        Current_Logger->Add("Warning: Unable to locate " + Polygon_File + " polygon table.");
        return false;
    }
    std::optional<TPolyStream_List> list = Load_Diagram_Polygons(Polygon_File);
    // The optional must be tested before it is dereferenced. An empty list is refused too, since
    // with Zero_Interior off every column would count as outside and be replaced.
    if (!list || list->empty()) {
        Current_Logger->Add("Warning: No polygons were found in \"" + Polygon_File + "\".");
        return false;
    }
    Current_Logger->Add("Clipping solid model ...");
    TSolid solid;
    if (!Load_Checked(solid, Input_File, "Zb2D polygon-filter input solid", "Zb2D polygon filter")) return false;
    // Borrowed pointers: list keeps ownership and has to outlive the call of Clip_Columns.
    std::vector<PolyStream_Object*> polygons;
    for (const auto& p : *list) polygons.push_back(p.get());
    Clip_Columns(solid, polygons, Zero_Interior, Use_Null ? -1e27f : Stored(Replacement_Value), false);
    return Save_Solid_Logged(&solid, Output_File, "Zb2D polygon-filter output solid", nullptr);
}

// ---- tubes

TSolid_Tube_Filter_Compiler::TSolid_Tube_Filter_Compiler(TSuperGrid* Grid, const std::vector<int>& Columns)
    : SuperGrid(Grid)
{
    const char* s = "TUBE_FILTER";
    if (Columns.size() >= 7) {
        // Columns holds both XY pairs first, then the two Z columns and the radius, so Columns[2]
        // is X2 and not Z1. With fewer than seven entries all seven columns come from the
        // settings.
        X1_Column = Columns[0], Y1_Column = Columns[1], X2_Column = Columns[2], Y2_Column = Columns[3];
        Z1_Column = Columns[4], Z2_Column = Columns[5], Radius_Column = Columns[6];
    } else {
        X1_Column = Read_Opt_Int(s, "X1_COLUMN", 0);
        Y1_Column = Read_Opt_Int(s, "Y1_COLUMN", 0);
        Z1_Column = Read_Opt_Int(s, "Z1_COLUMN", 0);
        X2_Column = Read_Opt_Int(s, "X2_COLUMN", 0);
        Y2_Column = Read_Opt_Int(s, "Y2_COLUMN", 0);
        Z2_Column = Read_Opt_Int(s, "Z2_COLUMN", 0);
        Radius_Column = Read_Opt_Int(s, "RADIUS_COLUMN", 0);
    }
    input_file = In(s);
    output_file = Out(s);
    nullify_interior = Read_Opt_Bool(s, "NULLIFY_INTERIOR", false);
    null_value = Read_Opt_Float(s, "NULL_VALUE", 0.0);
    Method = Read_Opt_Int(s, "METHOD", 0);
}

bool TSolid_Tube_Filter_Compiler::Process()
{
    TParticles tubes;
    if (!Datasheet_Tubes_To_Particles(SuperGrid, X1_Column, Y1_Column, Z1_Column, X2_Column, Y2_Column, Z2_Column,
                                      Radius_Column, tubes))
        return false;
    TSolid solid;
    if (!Load_Checked(solid, input_file, "tube-filter input solid", "Tube filter")) return false;
    Current_Logger->Add("Applying tube filter ...");
    const float value = Stored(null_value);
    const double hx = solid.X_Spacing / 2, hy = solid.Y_Spacing / 2, hz = solid.Z_Spacing / 2;
    // Axis_Distance answers -1 beyond the ends of a tube, hence the lower bound; without it such
    // points would pass for any tube of positive radius. A point on the surface counts as within.
    const auto within = [&](double x, double y, double z, int n) {
        const double d = Axis_Distance(x, y, z, tubes, n);
        return d >= 0 && d <= tubes.Radius.Dat[n];
    };
    // Method 1 also counts a voxel when one of its eight corners lies in a tube: with a spacing of
    // 10, a centre at 50 has corners at 45 and 55 on that axis. The first tube that holds the
    // voxel ends the search.
    const auto inside = [&](double x, double y, double z) {
        for (int n = 0; n < tubes.Population; ++n) {
            if (within(x, y, z, n)) return true;
            if (Method != 1) continue;
            // The corners at the lower Z, then those at the upper Z.
            for (double cz : {z - hz, z + hz})
                for (double cy : {y - hy, y + hy})
                    for (double cx : {x - hx, x + hx})
                        if (within(cx, cy, cz, n)) return true;
        }
        return false;
    };
    // nullify_interior picks the side: voxels for which inside gives the same answer are replaced.
    // Any other Method changes no voxel, and the solid is still saved.
    if (Method == 0 || Method == 1) {
        for (int k = 0; k < solid.Z_Nodes; ++k) {
            for (int j = 0; j < solid.Y_Nodes; ++j)
                for (int i = 0; i < solid.X_Nodes; ++i)
                    if (inside(solid.X_Global(i), solid.Y_Global(j), solid.Z_Global(k)) == nullify_interior)
                        solid.Model[i][j][k] = value;
            Devavu_Percent(k, solid.Z_Nodes);
        }
    }
    solid.MetaData.clear();
    return Save_Solid_Logged(&solid, output_file, "tube-filter output solid", nullptr);
}

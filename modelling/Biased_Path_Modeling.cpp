/*
 * Fills the undefined voxels of a solid with a weighted mean of control values, where the weights
 * depend on the distance to each control cell and on the voxel's distance from an axis. Process
 * consolidates the points into the reductor, picks the axis and hands the layers to worker
 * threads. Process_Layer asks Axis_Distance once per undefined voxel and then loops over the
 * cells. The reductor, axis and weight are shared without locks, so they must be complete before
 * the threads start and stay untouched until they finish.
 */
#include "modelling/Biased_Path_Modeling.h"

#include "core/VN_MultiThread.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTables.h"
#include "modelling/Reductors.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

// Distance from V to segment A-B; false when V does not project onto it.
bool Segment_Distance(double vx, double vy, double vz, double ax, double ay, double az, double bx, double by, double bz,
                      double& d)
{
    const double ux = bx - ax, uy = by - ay, uz = bz - az;
    const double wx = vx - ax, wy = vy - ay, wz = vz - az;
    const double len2 = ux * ux + uy * uy + uz * uz;
    // t is the projection onto A-B times the segment's length, so the ends are 0 and len2 and no
    // division is needed to test them. For A (0,0,0), B (10,0,0), V (3,4,0): t = 30, len2 = 100, s
    // = 25 - 900 / 100 = 16, d = 4.
    const double t = wx * ux + wy * uy + wz * uz;
    if (t < 0 || t > len2) return false;
    if (len2 == 0) {
        d = 0;
        return true;
    }
    const double s = wx * wx + wy * wy + wz * wz - t * t / len2;
    // Rounding can leave s slightly below 0 for a voxel on the line; the test keeps sqrt from
    // returning NaN.
    d = s > 0 ? std::sqrt(s) : 0;
    return true;
}

// Doubles embedded quotes, so a"b becomes "a""b".
std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

TBiased_Path_Modeling::TBiased_Path_Modeling() = default;
TBiased_Path_Modeling::~TBiased_Path_Modeling() = default;

double TBiased_Path_Modeling::Axis_Distance(double x, double y, double z) const
{
    if (no_axis_) return 0;
    double best = 1e27, d = 0;
    if (!Use_Polyline) {
        return Segment_Distance(x, y, z, P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z, d) ? d : 1e27;
    }
    // The nearest segment that the voxel projects onto wins; an empty list leaves 1e27.
    for (const TLine& l : Line_List)
        if (Segment_Distance(x, y, z, l.X1, l.Y1, l.Z1, l.X2, l.Y2, l.Z2, d) && d < best) best = d;
    return best;
}

void TBiased_Path_Modeling::Process_Layer(int z)
{
    TSolid& s = *Solid;
    for (int x = 0; x < s.X_Nodes; ++x)
        for (int y = 0; y < s.Y_Nodes; ++y) {
            // Only undefined voxels are filled; whatever already holds another state keeps its
            // value.
            if (s.Ghost[x][y][z] != Undefined_Node) continue;
            // The bias depends on the voxel alone, so it is computed once and added for each
            // control cell. With Axis_Weight 0.5 and a = 2 it is 2: cells at d^2 = 2 and 18 then
            // weigh 1/4 and 1/20, a ratio of 5 instead of 9.
            const double a = Axis_Distance(x, y, z);
            // 1e27 squared overflows nothing in doubles but swamps every distance: the mean.
            const double bias = Axis_Weight * a * a;
            double sw = 0, swg = 0;
            bool hit = false;
            double hit_g = 0;
            for (const auto& [k, data] : Reductor->Dictionary) {
                const double dx = x - k.X, dy = y - k.Y, dz = z - k.Z;
                const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
                // A voxel on a control cell takes that cell's value directly. With a bias of 0 the
                // weight would otherwise divide by zero.
                if (std::fabs(d) <= 1e-7) {
                    hit = true;
                    hit_g = data.G;
                    break;
                }
                const double w = 1 / (d * d + bias);
                sw += w;
                swg += w * data.G;
            }
            // With no control cells the sum stays 0 and the voxel remains undefined.
            if (!hit && !(sw > 0)) continue;
            s.Save_Node(x, y, z, static_cast<float>(hit ? hit_g : swg / sw));
            s.Ghost[x][y][z] = Defined_Node;
        }
}

// Turns the table's rows into segments in node indices, each row joined to the one before it, so n
// rows give n - 1 segments and a single row gives none. Solid must be set, since its lattice
// converts the coordinates.
bool TBiased_Path_Modeling::Load_Polyline()
{
    const std::string name = Read_Opt_String("BIASED_PATH", "XYZ_TABLE", "");
    TXYZText table;
    try {
        table.LoadTableDefinition(name, Project_Lookup_Connection());
        // Thrown inside the try so that a missing data set is reported through the same dialog as
        // a failed load.
        if (!table.DataSet) throw Exception("Unable to load table " + Quoted(name) + ".");
    } catch (const std::exception& e) {
        const std::string tail = name.empty() ? " - Error: No polyline verticies table specified."
                                              : " - Error: Opening the polyline verticies table " + Quoted(name);
        Message_Dlg(std::string(e.what()) + tail, mtError, {mbOK});
        return false;
    }
    table.Open();
    TDataSet& rows = *table.DataSet;
    const TSolid& s = *Solid;
    Line_List.clear();
    bool first = true;
    TLine l;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::int32_t x = s.X_Loc(rows.FieldByName("X").AsFloat()), y = s.Y_Loc(rows.FieldByName("Y").AsFloat()),
                           z = s.Z_Loc(rows.FieldByName("Z").AsFloat());
        if (!first) {
            l.X2 = x, l.Y2 = y, l.Z2 = z;
            Line_List.push_back(l);
        }
        // The current vertex becomes the start of the next segment; push_back has already copied
        // the finished one.
        l.X1 = x, l.Y1 = y, l.Z1 = z;
        first = false;
    }
    return true;
}

bool TBiased_Path_Modeling::Process()
{
    TSolid& s = *Solid;
    Current_Logger->Add("Reductorating ...");
    Reductor = std::make_unique<TReductor_1>(s.X_Min, s.X_Spacing, s.Y_Min, s.Y_Spacing, s.Z_Min, s.Z_Spacing, 1);
    for (int i = 0; i < Points.Population; ++i) {
        const xyzg_type& p = Points.Dat[static_cast<std::size_t>(i)];
        Reductor->Add(p.X, p.Y, p.Z, p.G);
    }
    // Must follow the last Add and precede the direction vector and the layers, which use the
    // consolidated cells.
    Reductor->Finish_Adding_Points();
    // The option is a percentage: 50 gives a weight of 0.5, and 0 removes the axis effect.
    Axis_Weight = Read_Opt_Int("BIASED_PATH", "AXIS_WEIGHT", 0) / 100.0;
    // Twice the plan diagonal in nodes, for example 100 on a 30 by 40 lattice.
    const double line_length = 2 * std::hypot(static_cast<double>(s.X_Nodes), static_cast<double>(s.Y_Nodes));
    Use_Polyline = false;
    no_axis_ = false;
    switch (Read_Opt_Int("MOD", "DWEIGHT_FLAVOR", 0)) {
    case 0:
        // Without a direction (one cell, equal values, a symmetric set) the weighting is plain.
        no_axis_ = !Reductor->Calculate_Direction_Vector_Endpoints(line_length, P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z);
        break;
    case 1:
        // The end points are entered in world coordinates and converted to nodes, the units in
        // which Process_Layer measures.
        P1 = {static_cast<double>(s.X_Loc(Read_Opt_Float("BIASED_PATH", "X1", 0))),
              static_cast<double>(s.Y_Loc(Read_Opt_Float("BIASED_PATH", "Y1", 0))),
              static_cast<double>(s.Z_Loc(Read_Opt_Float("BIASED_PATH", "Z1", 0)))};
        P2 = {static_cast<double>(s.X_Loc(Read_Opt_Float("BIASED_PATH", "X2", 0))),
              static_cast<double>(s.Y_Loc(Read_Opt_Float("BIASED_PATH", "Y2", 0))),
              static_cast<double>(s.Z_Loc(Read_Opt_Float("BIASED_PATH", "Z2", 0)))};
        break;
    case 2: Use_Polyline = true; break;
    default: break;
    }
    if (Use_Polyline && !Load_Polyline()) {
        Reductor.reset();
        Line_List.clear();
        return false;
    }
    bool ok = true;
    // A solid without layers skips the loop and still counts as success.
    if (s.Z_Nodes > 0)
        ok = VN_MultiThread(0, s.Z_Nodes - 1, [this](int z) { Process_Layer(z); }, "Modeling biased-path solid");
    Line_List.clear();
    // Released only after the threaded loop, because the layers read its dictionary.
    Reductor.reset();
    return ok;
}

/*
 * Fits a smooth path through a series of XYZ points and reports it as a point list, a survey list
 * or a 3D drawing. Process checks the options, loads the points into XYZ_Particles, has
 * Build_Smoothed_Path fill Particles with the path nodes, and runs the writer that Flavor selects.
 * The writers only read these two sets, so they depend on the build being complete. Each node
 * carries its position, depth and direction, and those nearest to an input point also carry that
 * point's index and coordinates.
 */
#include "compilers/scenecontent/Xyz2Path_Compiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Data_Source.h"
#include "compilers/scenecontent/Catmull_3D.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace {

constexpr const char* Section = "XYZ2PATH";

void Log(const std::string& Line) { Current_Logger->Add(Line); }

double Distance(const xyz_type& a, const xyz_type& b)
{
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// Takes the shorter way round the circle, so 350 and 10 differ by 20, not 340. This holds for
// azimuths that lie within one full turn of each other.
double Azimuth_Difference(double a, double b)
{
    const double d = std::fabs(a - b);
    return d > 180 ? 360 - d : d;
}

// Mirrors Of through Through, which supplies the neighbour that an end point lacks: through
// (1,1,0), the point (3,2,0) lands on (-1,0,0).
xyz_type Reflection(const xyz_type& Through, const xyz_type& Of)
{
    return {2 * Through.X - Of.X, 2 * Through.Y - Of.Y, 2 * Through.Z - Of.Z};
}

xyz_type Input_Point(const TParticles& P, int i) { return {P.X3.Dat[i], P.Y3.Dat[i], P.Z3.Dat[i]}; }
xyz_type Node(const TParticles& P, int i) { return {P.X1.Dat[i], P.Y1.Dat[i], P.Z1.Dat[i]}; }

}  // namespace

// Up to ten nodes get 1000 passes, and longer paths 100 per node, so 50 nodes get 5000.
int TXYZ_2_Path_Compiler::Pass_Limit(int Nodes) { return std::max(1000, 100 * Nodes); }

// Only the datasheet source has columns to check; sources 1 and 2 pass straight through. A usable
// column lies from FixedCols up to, but not including, ColCount, and a missing grid is reported as
// a bad X column.
bool TXYZ_2_Path_Compiler::Inputs_Are_Valid()
{
    const int source = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    if (source == 1 || source == 2) return true;
    for (const char* axis : {"X", "Y", "Z"}) {
        const int column = Read_Opt_Int(Section, std::string(axis) + "_COLUMN", 0);
        if (!SuperGrid || column < SuperGrid->FixedCols() || column >= SuperGrid->ColCount()) {
            Log(std::string("Warning: XYZ-to-path skipped because the ") + axis +
                " column is invalid or undefined (column " + std::to_string(column) + ").");
            return false;
        }
    }
    return true;
}

// Any source other than 1 or 2 is read as the datasheet, which agrees with the test in
// Inputs_Are_Valid. Exceptions are caught for the ASCII source only, where they are logged and
// become a plain failure.
bool TXYZ_2_Path_Compiler::Load_Points()
{
    switch (Read_Opt_Int(Section, "DATA_SOURCE", 0)) {
    case 1:
        try {
            return Extract_ASCII_XYZ(Read_Opt_Int(Section, "ASCII_X_COLUMN", 1), Read_Opt_Int(Section, "ASCII_Y_COLUMN", 2),
                                     Read_Opt_Int(Section, "ASCII_Z_COLUMN", 3), -1, -1,
                                     Read_Opt_Filename(Section, "ASCII_FILE", ""),
                                     Read_Opt_Int(Section, "ASCII_DELIMITER", 32), 2, false, XYZ_Particles);
        } catch (const std::exception& e) {
            Log(std::string("Error reading XYZ-to-path ASCII input: ") + e.what());
            return false;
        }
    case 2:
        return Load_XYZ_Source_To_Particles(Section, 2, XYZ_Particles, false);
    default:
        return Datasheet_XYZ_To_Particles(SuperGrid, Read_Opt_Int(Section, "X_COLUMN", 0),
                                          Read_Opt_Int(Section, "Y_COLUMN", 0), Read_Opt_Int(Section, "Z_COLUMN", 0),
                                          -1, -1, 2, false, XYZ_Particles, "XYZ to path");
    }
}

// Everything that can be refused is refused before the path is built. A Flavor outside 0 to 2
// still builds the path and returns true, but writes nothing.
bool TXYZ_2_Path_Compiler::Process(int Flavor)
{
    if (!Inputs_Are_Valid()) return false;
    if (!Load_Points()) return false;
    if (XYZ_Particles.Population < 3) {
        Log("Error: At least three XYZ points are required to create a smoothed path.");
        return false;
    }
    // Written as a negated comparison so that NaN is refused as well; the increment is a divisor
    // in Build_Smoothed_Path.
    if (!(Read_Opt_Float(Section, "DISTANCE_INCREMENT", 0) > 0)) {
        Log("Error: XYZ-to-path distance increment must be greater than zero.");
        return false;
    }
    if (Read_Opt_Float(Section, "MAX_ANGULARITY", 0) < 0) {
        Log("Error: XYZ-to-path maximum angularity cannot be negative.");
        return false;
    }
    // Must be set before a list writer runs, since Written_Inclination reads it.
    Convention = Read_Opt_Int("BH_INCLINATION", "CONVENTION", 0);
    Build_Smoothed_Path();
    switch (Flavor) {
    case 0: Write_XYZ_List(); break;
    case 1: Write_Survey_List(); break;
    case 2: Write_3D_Path(); break;
    default: break;
    }
    return true;
}

// Works in four steps that build on one another: lay a curve through the input points, smooth its
// bends, tie each input point to its nearest node, then measure depths and directions along the
// result.
void TXYZ_2_Path_Compiler::Build_Smoothed_Path()
{
    const int n = XYZ_Particles.Population;
    double length = 0;
    for (int i = 0; i + 1 < n; ++i) length += Distance(Input_Point(XYZ_Particles, i), Input_Point(XYZ_Particles, i + 1));
    // Divided by the points, not the chords.
    const double spacing = length / n;

    std::vector<xyz_type> curve;
    {
        TCatmull_3D catmull;
        // nearbyint rounds halves to even in the default rounding mode.
        const double steps = std::nearbyint(spacing / Read_Opt_Float(Section, "DISTANCE_INCREMENT", 0));
        // Limits the steps per segment to 1 through 1000000, testing the range before the cast
        // because converting a double too large for int is undefined. Five points over a length of
        // 400 give a spacing of 80, and an increment of 10 then makes 8 steps.
        catmull.Increments = steps >= 1 && steps < 1e6 ? static_cast<int>(steps) : (steps >= 1e6 ? 1000000 : 1);
        for (int i = 0; i + 1 < n; ++i) {
            const xyz_type p0 = Input_Point(XYZ_Particles, i), p1 = Input_Point(XYZ_Particles, i + 1);
            // A segment needs a neighbour on either side. The first and last segments have only
            // one, so the other is the far end mirrored through the near one, which continues the
            // path in a straight line.
            const xyz_type before = i == 0 ? Reflection(p0, p1) : Input_Point(XYZ_Particles, i - 1);
            const xyz_type after = i == n - 2 ? Reflection(p1, p0) : Input_Point(XYZ_Particles, i + 2);
            catmull.AddSegments(p0, before, p1, after);
        }
        curve.reserve(static_cast<std::size_t>(catmull.Count()));
        // Samples that coincide with the one before are dropped, since a segment of zero length
        // has no direction to measure.
        for (int k = 0; k < catmull.Count(); ++k)
            if (k == 0 || Distance(catmull[k], catmull[k - 1]) > 0) curve.push_back(catmull[k]);
    }

    Particles.Initialize(true, false, true, true, false, true, true, true, true, true, true, false, false, false, true,
                         true, true, false, false, false, false, false, false, false, false, false);
    for (const xyz_type& p : curve) {
        TParticle node{};
        // An ID of -1 marks a node with no input point, and the writers test for it. The other
        // fields hold -1e27 until a match fills them.
        node.ID = -1;
        node.X1 = p.X, node.Y1 = p.Y, node.Z1 = p.Z;
        node.X2 = node.Y2 = node.Z2 = node.G = -1e27;
        Particles.Add(node);
    }

    // Smoothing has to come before the matching below, because it moves nodes and would leave the
    // stored distances wrong.
    Smooth_Angularity(Read_Opt_Float(Section, "MAX_ANGULARITY", 0));

    const int nodes = Particles.Population;
    // Compares each input point with all nodes. The strict comparison keeps the first of equally
    // near nodes, and when two input points choose the same node, the later one's data stays.
    for (int k = 0; k < n; ++k) {
        const xyz_type p = Input_Point(XYZ_Particles, k);
        double best = 1e27;
        int at = -1;
        for (int i = 0; i < nodes; ++i) {
            const double d = Distance(p, Node(Particles, i));
            if (d < best) best = d, at = i;
        }
        if (at < 0) continue;
        Particles.ID.Dat[at] = k;
        Particles.X2.Dat[at] = p.X, Particles.Y2.Dat[at] = p.Y, Particles.Z2.Dat[at] = p.Z;
        Particles.G.Dat[at] = best;
    }

    if (nodes < 2) return;
    const double z0 = Particles.Z1.Dat[0];
    double run = 0, azimuth = 0, plunge = 0, segment = 0;
    // Run is stored before the segment is added, so the first node has depth 0. D2 is the drop
    // below the first node, positive downwards: from 100 to 70 gives 30.
    for (int i = 0; i + 1 < nodes; ++i) {
        XYZ_Azimuth_Plunge(Node(Particles, i), Node(Particles, i + 1), azimuth, plunge, segment);
        Particles.D1.Dat[i] = run;
        Particles.Azi1.Dat[i] = azimuth, Particles.Dip1.Dat[i] = plunge;
        Particles.D2.Dat[i] = z0 - Particles.Z1.Dat[i];
        run += segment;
    }
    // The last node starts no segment, so it repeats the direction of the final one.
    Particles.D1.Dat[nodes - 1] = run;
    Particles.Azi1.Dat[nodes - 1] = azimuth, Particles.Dip1.Dat[nodes - 1] = plunge;
    Particles.D2.Dat[nodes - 1] = z0 - Particles.Z1.Dat[nodes - 1];
}

// Each pass finds the sharpest bend and replaces its node with the mean of itself and its two
// neighbours. With neighbours (0,0,0) and (20,0,0), a node at (10,6,0) moves to (10,2,0). The
// first and last nodes never move.
void TXYZ_2_Path_Compiler::Smooth_Angularity(double Max_Angularity)
{
    const int nodes = Particles.Population;
    const int limit = Pass_Limit(nodes);
    std::vector<double>&X = Particles.X1.Dat, &Y = Particles.Y1.Dat, &Z = Particles.Z1.Dat;
    double largest = 0;
    for (int pass = 0;; ++pass) {
        largest = 0;
        int worst = 0;
        double previous_azimuth = 0, previous_plunge = 0;
        for (int i = 0; i + 1 < nodes; ++i) {
            double azimuth, plunge, length;
            XYZ_Azimuth_Plunge(Node(Particles, i), Node(Particles, i + 1), azimuth, plunge, length);
            // The first segment has no predecessor; from then on segment i is compared with
            // segment i - 1, so the bend belongs to node i, where they meet.
            if (i >= 1) {
                // A straight-down segment has no azimuth of its own.
                const double turn =
                    std::fabs(plunge + 90) < 1e-7 ? 0 : Azimuth_Difference(azimuth, previous_azimuth);
                const double tilt = std::fabs(plunge - previous_plunge);
                // The bend is the larger of turn and tilt, not their sum, and on a tie the earlier
                // node is kept.
                if (turn > largest) largest = turn, worst = i;
                if (tilt > largest) largest = tilt, worst = i;
            }
            previous_azimuth = azimuth, previous_plunge = plunge;
        }
        // Rounding leaves bends of about 1e-14 degrees on a straight line; they are none.
        if (!(largest > Max_Angularity + 1e-9)) return;
        // Checked after measuring, so the warning below gives the bend that remains after the last
        // move.
        if (pass >= limit) break;
        if (worst < 1 || worst + 1 >= nodes) break;
        const double x = (X[worst - 1] + X[worst] + X[worst + 1]) / 3, y = (Y[worst - 1] + Y[worst] + Y[worst + 1]) / 3,
                     z = (Z[worst - 1] + Z[worst] + Z[worst + 1]) / 3;
        // A node the mean cannot move would be picked again on every pass.
        if (x == X[worst] && y == Y[worst] && z == Z[worst]) break;
        X[worst] = x, Y[worst] = y, Z[worst] = z;
    }
    Log("Warning: XYZ-to-path smoothing stopped with a bend of " + Float_To_Text(largest, 2) +
        " degrees above the maximum angularity of " + Float_To_Text(Max_Angularity, 2) + " degrees.");
}

// A plunge of -90 is straight down. It stays -90 by default, becomes 0 under convention 1 and 90
// under convention 2; a level segment gives 0, 90 and 180.
double TXYZ_2_Path_Compiler::Written_Inclination(double Plunge) const
{
    switch (Convention) {
    case 1: return Plunge + 90;
    case 2: return Plunge + 180;
    default: return Plunge;
    }
}

void TXYZ_2_Path_Compiler::Write_XYZ_List()
{
    // Without a separate output grid, the list goes into the datasheet grid itself, starting at
    // its first row below the fixed ones.
    TSuperGrid* grid = OutputGrid ? OutputGrid : SuperGrid;
    if (!grid) return;
    const TVN_Units z_units = Project_Out_Z_Units(), xy_units = Project_Out_XY_Units();
    grid->Define_Column(2, "Drilled Depth", ctZVALUE, z_units, 40, taRightJustify);
    grid->Define_Column(3, "X", ctXY, xy_units, 60, taRightJustify);
    grid->Define_Column(4, "Y", ctXY, xy_units, 60, taRightJustify);
    grid->Define_Column(5, "Z", ctZVALUE, z_units, 50, taRightJustify);
    grid->Define_Column(6, "Azimuth", ctTEXT, Units_Undefined, 50, taRightJustify);
    grid->Define_Column(7, "Inclination", ctTEXT, Units_Undefined, 60, taRightJustify);
    grid->Define_Column(8, "True Depth", ctZVALUE, z_units, 60, taRightJustify);
    grid->Define_Column(9, "Intercept", ctTEXT, Units_Undefined, 60, taRightJustify);
    grid->Define_Column(10, "Distance", ctZVALUE, z_units, 60, taRightJustify);
    const TParticles& P = Particles;
    for (int i = 0; i < P.Population; ++i) {
        const int row = grid->FixedRows() + i;
        grid->Add(2, row, Float_To_Text(P.D1.Dat[i], 2));
        grid->Add(3, row, Float_To_Text(P.X1.Dat[i], 2));
        grid->Add(4, row, Float_To_Text(P.Y1.Dat[i], 2));
        grid->Add(5, row, Float_To_Text(P.Z1.Dat[i], 2));
        grid->Add(6, row, Float_To_Text(P.Azi1.Dat[i], 2));
        grid->Add(7, row, Float_To_Text(Written_Inclination(P.Dip1.Dat[i]), 2));
        grid->Add(8, row, Float_To_Text(P.D2.Dat[i], 2));
        // The last two columns are filled only for nodes tied to an input point. The stored index
        // counts from 0, so index 0 is written as 1.
        if (P.ID.Dat[i] != -1) {
            grid->Add(9, row, std::to_string(P.ID.Dat[i] + 1));
            grid->Add(10, row, Float_To_Text(P.G.Dat[i], 2));
        }
    }
    grid->Optimize();
}

void TXYZ_2_Path_Compiler::Write_Survey_List()
{
    TSuperGrid* grid = OutputGrid ? OutputGrid : SuperGrid;
    if (!grid) return;
    grid->Define_Column(2, "Depth", ctZVALUE, Project_Out_Z_Units(), 40, taRightJustify);
    grid->Define_Column(3, "Azimuth", ctTEXT, Units_Undefined, 50, taRightJustify);
    grid->Define_Column(4, "Inclination", ctTEXT, Units_Undefined, 60, taRightJustify);
    const TParticles& P = Particles;
    // Depth, azimuth and inclination come from the same node fields as in the XYZ list, so both
    // lists agree row by row.
    for (int i = 0; i < P.Population; ++i) {
        const int row = grid->FixedRows() + i;
        grid->Add(2, row, Float_To_Text(P.D1.Dat[i], 2));
        grid->Add(3, row, Float_To_Text(P.Azi1.Dat[i], 2));
        grid->Add(4, row, Float_To_Text(Written_Inclination(P.Dip1.Dat[i]), 2));
    }
    grid->Optimize();
}

void TXYZ_2_Path_Compiler::Write_3D_Path()
{
    if (!Zb3D) return;
    // Radii and label offsets are percentages of the 3D diagram size: with a size of 500, an
    // option of 2 becomes 10.
    const double scale = Project_Frame().Size(Size_3D) / 100;
    Zb3D_Object& z = *Zb3D;
    TScene_Element* top = z.group(z.DataNode, "Optimized Path");

    const TColor sphere_color = Read_Opt_Color(Section, "INTERCEPT_COLOR", 0);
    const double sphere_radius = Read_Opt_Float(Section, "INTERCEPT_RADIUS", 0) * scale;
    TScene_Element* spheres = z.Spheres_Start(top, "Intercepts");
    // The spheres stand at the input points, not at the path nodes, so they show where the
    // smoothed path departs from the data.
    for (int k = 0; k < XYZ_Particles.Population; ++k)
        z.Spheres_Add(spheres, Input_Point(XYZ_Particles, k), sphere_color, sphere_radius, sphere_radius);

    const TParticles& P = Particles;
    if (Read_Opt_Bool(Section, "PLOT_INTERCEPT_LABELS", false)) {
        TScene_Element* labels = z.labs_start(top, "Intercept Labels", Read_Opt_Font3d(Section, "INTERCEPT_FONT"),
                                              Read_Opt_Bool(Section, "PLOT_INTERCEPT_LEADERS", false), 0, 0);
        const double dx = Read_Opt_Float(Section, "INTERCEPT_X_OFFSET", 0) * scale,
                     dy = Read_Opt_Float(Section, "INTERCEPT_Y_OFFSET", 0) * scale,
                     dz = Read_Opt_Float(Section, "INTERCEPT_Z_OFFSET", 0) * scale;
        // Goes through the nodes, not the input points, so a label appears only for a point that a
        // node still holds. The label is anchored at the input point and shifted by the offsets.
        for (int i = 0; i < P.Population; ++i) {
            if (P.ID.Dat[i] == -1) continue;
            const xyz_type at{P.X2.Dat[i], P.Y2.Dat[i], P.Z2.Dat[i]};
            z.labs_add(labels, std::to_string(P.ID.Dat[i] + 1), at, {at.X + dx, at.Y + dy, at.Z + dz});
        }
    }

    TScene_Element* tube = z.group(top, "Tube");
    const TColor tube_color = Read_Opt_Color(Section, "TUBE_COLOR", 0);
    const double tube_radius = Read_Opt_Float(Section, "TUBE_RADIUS", 0) * scale;
    // One cylinder joins each pair of neighbouring nodes, so n nodes give n - 1 pieces.
    for (int i = 0; i + 1 < P.Population; ++i)
        z.cylinder(tube, "", false, tube_color, Node(P, i), Node(P, i + 1), tube_radius, 1.0);

    TScene_Element* connectors = z.group(top, "Connectors");
    const TColor line_color = Read_Opt_Color(Section, "CONNECTOR_COLOR", 0);
    const int thickness = Read_Opt_Int(Section, "CONNECTOR_THICKNESS", 0);
    // Joins a matched node to its input point; the line's length is the distance stored in G.
    for (int i = 0; i < P.Population; ++i)
        if (P.ID.Dat[i] != -1)
            z.line(connectors, "", line_color, thickness, psSolid, Node(P, i), {P.X2.Dat[i], P.Y2.Dat[i], P.Z2.Dat[i]});
}

/*
 * Turns datasheet rows into chains of straight tubes, or polylines, laid through lists of points.
 * TGE_Pipeline gathers its rows in a shared point set and draws nothing until Finalize, because
 * smoothing needs the whole line; the other two writers finish a row's drawing inside Process_Row.
 * Tubes go through Pipe, and Pipes_Along feeds it neighbouring points. TGE_Parabolas gets its
 * points from Parabolic_Arc, which needs the segment count that Initialize checks and the distinct
 * end points that Process_Row checks.
 */
#include "compilers/googleearth/GE_Pipes.h"

#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

// Capped, unlabelled, opaque: the only kind of tube these commands draw.
void Pipe(TKML_Writer& w, const xyz_type& a, double radius1, const xyz_type& b, double radius2, TColor color,
          int altitude_mode)
{
    w.tube("", a.X, a.Y, a.Z, radius1, b.X, b.Y, b.Z, radius2, color, true, altitude_mode, false, "", 0xFFFFFF, 1.0,
           0, 0, 0, 100);
}

// One tube for each consecutive pair of the set's points.
void Pipes_Along(TKML_Writer& w, const TParticles& p, double radius, TColor color, int altitude_mode)
{
    // Starting at 1 makes an empty set or a single point draw nothing; five points give four
    // tubes.
    for (int i = 1; i < p.Population; ++i)
        Pipe(w, {p.X3.Dat[i - 1], p.Y3.Dat[i - 1], p.Z3.Dat[i - 1]}, radius, {p.X3.Dat[i], p.Y3.Dat[i], p.Z3.Dat[i]},
             radius, color, altitude_mode);
}

std::unique_ptr<TParticles> New_Points()
{
    auto p = std::make_unique<TParticles>();
    p->Initialize(XYZ_Particles);
    return p;
}

// The name column is optional, so both a null column and a cell that was not found end up as an
// empty name.
std::string Found_Name(const TGatorString* name) { return name && name->Found ? name->Value : std::string(); }

}  // namespace

// ---------------------------------------------------------------- one pipe along the rows

TGE_Pipeline::TGE_Pipeline(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TKML_Writer(A_Command, A_SuperGrid, A_Main_Group_Name), Particles(New_Points())
{
}

void TGE_Pipeline::Initialize()
{
    const char* S = "GE_PIPELINE";
    // A positive External_X means the caller has supplied the columns; the two column options are
    // then not read, but colour, radius and smoothing still are.
    const bool external = External_X > 0;
    DefCol(XY, external ? External_X : Read_Opt_Int(S, "X_COLUMN", 0),
           external ? External_Y : Read_Opt_Int(S, "Y_COLUMN", 0), true, true, XY_DD);
    Color = static_cast<TColor>(Read_Opt_Int(S, "COLOR", 0));
    Radius = Read_Opt_Float(S, "RADIUS", 1);
    Smoothing = Read_Opt_Int(S, "SMOOTHING", 0);
}

// The radius doubles as Z, which together with altitude mode 1 in Finalize keeps the tube resting
// on the ground instead of half sunk in it.
void TGE_Pipeline::Process_Row(int) { Particles->Add_XYZ(-1, XY->X, XY->Y, Radius); }

bool TGE_Pipeline::Finalize()
{
    // Smoothing moves the points, so it comes before the statistics are recalculated; the other
    // way round they would describe the unsmoothed line.
    if (Smoothing > 0) Particles->XY_Smooth(Smoothing, true);
    for (TReal_Particles* r : {&Particles->X3, &Particles->Y3, &Particles->Z3}) TParticles::RecalcRealStats(*r);
    Pipes_Along(*this, *Particles, Radius, Color, 1);
    TKML_Writer::Finalize();
    return true;
}

// ---------------------------------------------------------------- one pipe per vertex file

void TGE_Pipelines::Initialize()
{
    const char* S = "GE_PIPELINES";
    const bool external = External_X > 0;
    // The external slots do not hold coordinates here: X carries the file column, Y the name, Z
    // the colour and G the radius.
    DefCol(Name, external ? External_Y : Read_Opt_Int(S, "NAME_COLUMN", 0), false);
    DefCol(File_Name, external ? External_X : Read_Opt_Int(S, "FILE_COLUMN", 0), true);
    DefCol(Color, external ? External_Z : Read_Opt_Int(S, "COLOR_COLUMN", 0), true);
    DefCol(Radius, external ? External_G : Read_Opt_Int(S, "RADIUS_COLUMN", 0), true, false, Linear_Meters);
    Smoothing = Read_Opt_Int(S, "SMOOTHING", 0);
    Elevation_mode = Read_Opt_Int(S, "ELEVATION_MODE", 0);
    Elevation = Read_Opt_Float(S, "ELEVATION", 0);
}

void TGE_Pipelines::Process_Row(int)
{
    Start_Folder(Found_Name(Name));
    const bool fixed = Elevation_mode != 0;
    // Without a fixed elevation the axis is raised by the row's radius above the ground, so a
    // radius of 3 puts it at 3 m. With one, Elevation is used as it is and altitude mode 2 goes
    // with it; the two choices must change together.
    const double z = fixed ? Elevation : Radius->Value;
    const int altitude_mode = fixed ? 2 : 1;
    TParticles vertices;
    // When loading fails the row draws no tubes, but the folder opened above is still closed
    // below, which keeps the folders balanced.
    if (Load_Particles_From_Datasheet(File_Name->Value, vertices, true, z, 2, true, fixed, Smoothing, XY_DD,
                                      Linear_Meters, 2, 3, 4))
        Pipes_Along(*this, vertices, Radius->Value, static_cast<TColor>(Color->Value), altitude_mode);
    Close_Folder();
}

// ---------------------------------------------------------------- parabolic arcs

std::vector<xyz_type> Parabolic_Arc(const xy_type& P1, const xy_type& P2, double Height, int Segments)
{
    const double D = Great_Circle_Distance_XY(P1, P2);
    xy_type M{};
    Great_Circle_Midpoint_XY(P1, P2, M);
    // Divides by Segments, hence the precondition of at least 1.
    const double step = D / Segments;
    auto squared = [](const xy_type& a, const xy_type& b) {
        const double d = Great_Circle_Distance_XY(a, b);
        return d * d;
    };
    // Averages the heights 0, Height and 0 of start, midpoint and end, weighted by one over the
    // squared distance to each. A quarter of the way along, the weights stand as 16 : 16 : 16/9,
    // so the height is 9/19 of Height, about 0.47.
    auto h = [&](const xy_type& C) {
        const double d1 = squared(C, P1), dm = squared(C, M), d2 = squared(C, P2);
        // These tests must precede the blend, which would otherwise divide by zero on one of the
        // three points. The limit applies to the squared distance, so a point counts as reached
        // within about 0.0003.
        if (std::fabs(d1) < 1e-7) return 0.0;
        if (std::fabs(dm) < 1e-7) return Height;
        if (std::fabs(d2) < 1e-7) return 0.0;
        return Height / dm / (1 / d1 + 1 / dm + 1 / d2);
    };
    std::vector<xyz_type> arc;
    arc.reserve(static_cast<std::size_t>(Segments) + 1);
    // Counted rather than summed, so rounding of the steps never adds or drops a vertex.
    xy_type C = P1;
    for (int k = 0; k <= Segments; ++k) {
        // The bearing towards P2 changes along a great circle, so it is taken afresh at each
        // vertex. The vertex is stored before the step, which makes the first one exactly P1; the
        // step made in the last pass is discarded.
        const double bearing = Great_Circle_Bearing_XY(C, P2);
        arc.push_back({C.X, C.Y, h(C)});
        xy_type next{};
        Great_Circle_Destination_XY(C, bearing, step, next);
        C = next;
    }
    return arc;
}

void TGE_Parabolas::Initialize()
{
    const char* S = "GE_PARABOLAS";
    const bool external = !External_Line_Columns.empty();
    // An external list holds its columns in a fixed order: X1, Y1, X2, Y2, name, colour, height,
    // radius. A list too short for a role yields -1 for it.
    auto col = [&](std::size_t role, const char* key) {
        if (!external) return Read_Opt_Int(S, key, 0);
        return role < External_Line_Columns.size() ? External_Line_Columns[role] : -1;
    };
    Segments = Read_Opt_Int("GE", "SEGMENTS", 0);
    if (Segments < 1) {
        Current_Logger->Add("Error: SEGMENTS must be at least 1 (it is " + std::to_string(Segments) + ").");
        AbortProcessing();
        return;
    }
    DefCol(Name, col(4, "NAME_COLUMN"), false);
    DefCol(XY1, col(0, "X1_COLUMN"), col(1, "Y1_COLUMN"), true, true, XY_DD);
    DefCol(XY2, col(2, "X2_COLUMN"), col(3, "Y2_COLUMN"), true, true, XY_DD);
    DefCol(Height, col(6, "HEIGHT_COLUMN"), true, false, Linear_Meters);
    DefCol(Color, col(5, "COLOR_COLUMN"), true);
    // Command 395 defines no radius column, so Radius stays null there; Process_Row has to return
    // from its polyline branch before it reads Radius.
    if (op_type == 395) {
        Plot_Polyline = Read_Opt_Bool("GE_PARABOLIC_POLYLINES", "PLOT_POLYLINE", true);
        Thickness = Read_Opt_Int("GE_PARABOLIC_POLYLINES", "THICKNESS", 1);
        Extrude = Read_Opt_Bool("GE_PARABOLIC_POLYLINES", "EXTRUDE", false);
    } else {
        DefCol(Radius, col(7, "RADIUS_COLUMN"), true, false, Linear_Meters);
    }
    if (op_type == 394) Cone_Interval = Read_Opt_Int("GE", "CONE_INTERVAL", 0);
}

void TGE_Parabolas::Process_Row(int GatorRow)
{
    const std::string name = Found_Name(Name);
    const xy_type P1{XY1->X, XY1->Y}, P2{XY2->X, XY2->Y};
    if (Great_Circle_Distance_XY(P1, P2) <= 0) {
        // The number reported counts data rows from 1: with two fixed rows, GatorRow 2 is row #1.
        // Without a grid one fixed row is assumed.
        const int fixed = GatorGrid ? GatorGrid->FixedRows() : 1;
        Current_Logger->Add("Warning: Row #" + std::to_string(GatorRow - fixed + 1) +
            " is skipped: its two points coincide, so it has no arc.");
        return;
    }
    const std::vector<xyz_type> arc = Parabolic_Arc(P1, P2, Height->Value, Segments);
    const TColor color = static_cast<TColor>(Color->Value);
    if (op_type == 395) {
        TParticles line;
        line.Initialize(XYZ_Particles);
        for (const xyz_type& v : arc) line.Add_XYZ(-1, v);
        for (TReal_Particles* r : {&line.X3, &line.Y3, &line.Z3}) TParticles::RecalcRealStats(*r);
        polyline(name, line, Plot_Polyline, color, 100, Thickness, Extrude, color, 100, 1, Extrude, true);
        return;
    }
    const double radius = Radius->Value;
    Start_Folder(name);
    int k = 0;
    for (std::size_t i = 1; i < arc.size(); ++i) {
        // k counts the plain tubes since the last cone. With an interval of 2, segments 3, 6 and 9
        // are cones; with 0 each segment is one, and a negative interval gives none. A cone
        // narrows from 1.5 radii to a point, so it shows the direction from the first point to the
        // second.
        if (op_type == 394 && k == Cone_Interval) {
            k = 0;
            Pipe(*this, arc[i - 1], 1.5 * radius, arc[i], 0, color, 1);
        } else {
            ++k;
            Pipe(*this, arc[i - 1], radius, arc[i], radius, color, 1);
        }
    }
    Close_Folder();
}

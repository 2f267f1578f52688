/*
 * Turns scattered XYZ points into surfaces by slicing them at set elevations, making one resampled
 * polyline per slice and joining neighbouring slices. The fault command groups points by equal Z,
 * passes each contour through scratch files and builds all its triangles before Save_New_Fault.
 * The point cloud command orders each slab with Thread_Slab, whose Chain feeds Resample_Chain,
 * whose Resampled points are smoothed and kept in Polylines. Write_Strip_Scene reads Polylines, so
 * it runs last. Chain and Resampled are working state shared between these steps and emptied after
 * every slab.
 */
#include "compilers/shapes/Contour_Fault_Surfaces.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Data_Source.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "core/VNFiles_OS.h"
#include "datasheet/ASCII_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Fault_Exchange.h"
#include "gridding/Faults.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace {

void Say(const std::string& Line) { Current_Logger->Add(Line); }

std::string Fixed(double Value, int Decimals) { return Float_To_Fixed_Text(Value, Decimals, Default_Format_Settings); }

double Planar(const xy_type& A, const xy_type& B) { return Distance_2D(A.X, A.Y, B.X, B.Y); }

// Distances along a line that differ only by rounding count as equal, so a line of n equal
// steps gives n points, not one more.
bool Shorter(double A, double B) { return A < B && !Near_Zero(B - A, 1e-9 * std::max(1.0, std::fabs(B))); }

// The point moved by Step toward Target.
xy_type Toward(const xy_type& From, const xy_type& Target, double Step)
{
    // The step is laid off along the azimuth to Target and is not limited by the distance to it,
    // so callers decide beforehand that a step is due.
    xy_type moved{};
    Offset_XY_By_Azimuth(From, XY_Azimuth(From, Target), Step, moved);
    return moved;
}

std::vector<xy_type> Points_Of(TXyStream& Stream)
{
    std::vector<xy_type> points;
    const int n = Stream.Population();
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points.push_back(Stream.Get(i));
    return points;
}

}  // namespace

bool Load_Section_XYZ_Points(const std::string& Section, TSuperGrid* Datasheet, int X_Column, int Y_Column,
                             int Z_Column, TParticles& Points)
{
    // Only the text file branch turns an Exception into a logged line and false. One raised by the
    // workbook or datasheet reader travels on to the caller.
    switch (Read_Opt_Int(Section, "DATA_SOURCE", 0)) {
    case 1:
        try {
            return Extract_ASCII_XYZ(Read_Opt_Int(Section, "ASCII_X_COLUMN", 1), Read_Opt_Int(Section, "ASCII_Y_COLUMN", 2),
                                     Read_Opt_Int(Section, "ASCII_Z_COLUMN", 3), -1, -1,
                                     Read_Source_File_Option(Section, "ASCII_FILE"),
                                     Read_Opt_Int(Section, "ASCII_DELIMITER", 32), 3, false, Points);
        } catch (const Exception& e) {
            Say("Error: " + e.Message());
            return false;
        }
    case 2: return Load_XYZ_Source_To_Particles(Section, 3, Points, false);
    default: return Datasheet_XYZ_To_Particles(Datasheet, X_Column, Y_Column, Z_Column, -1, -1, 3, false, Points, "");
    }
}

// ============================================================ point lists

double TLidarStream::PolyLength() const
{
    // The line is taken as open: the last point is not joined back to the first, and a single
    // point gives 0.
    double length = 0;
    for (std::size_t i = 1; i < Poly.size(); ++i)
        length += Distance_2D(Poly[i - 1].X, Poly[i - 1].Y, Poly[i].X, Poly[i].Y);
    return length;
}

// Compares every pair, so the time grows with the square of the point count. Points at X 0, 5 and
// 2 on one line give the pair 0 and 1, at distance 5. With one point or none, both results are 0.
void TLidarStream::Determine_Endpoints(int& Endpoint_1, int& Endpoint_2) const
{
    Endpoint_1 = 0;
    Endpoint_2 = Poly.size() > 1 ? 1 : 0;
    // Starting below zero lets a distance of 0 win, so points all in one place still give two
    // different indexes.
    double largest = -1;
    for (std::size_t i = 0; i < Poly.size(); ++i)
        for (std::size_t j = i + 1; j < Poly.size(); ++j) {
            const double d = Distance_2D(Poly[i].X, Poly[i].Y, Poly[j].X, Poly[j].Y);
            if (d > largest) {
                largest = d;
                Endpoint_1 = static_cast<int>(i);
                Endpoint_2 = static_cast<int>(j);
            }
        }
}

void TLidarStream::Remove_Used_Points()
{
    // Later records move down, so an index found before this call must not be used after it.
    std::erase_if(Poly, [](const lidar_point_type& p) { return p.Used; });
}

void TLidarStream::Reverse() { std::reverse(Poly.begin(), Poly.end()); }

TXyStream::TXyStream() = default;

void TXyStream::Load_From_File(const std::string& File_Name)
{
    // The list is emptied before the size check, so a failed load leaves no points rather than the
    // old ones.
    Poly.Clear();
    TMemoryStream bytes;
    bytes.LoadFromFile(File_Name);
    // A remainder would leave half a point at the end: with 16-byte records, 40 bytes are two and
    // a half.
    if (bytes.Size() % Poly.Rec_Size != 0)
        throw EReadError("The polyline file " + File_Name + " does not hold whole X, Y records.");
    bytes.SetPosition(0);
    Poly.CopyFrom(bytes, 0);
    Poly.SetPosition(0);
}

void TXyStream::Save_To_File(const std::string& File_Name) const { Poly.SaveToFile(File_Name); }

// Flattens small kinks without moving the ends. With X values 0, 3, 0 the middle becomes 1 after
// one pass and a third after two. Fewer than three points have no inner point, so the stream stays
// as it is.
void TXyStream::Smooth(int Passes)
{
    std::vector<xy_type> points = Points_Of(*this);
    if (points.size() < 3) return;
    for (int pass = 0; pass < Passes; ++pass) {
        // The means must come from this copy; reading the updated array would let each new value
        // leak into the next point and drag the line along its direction.
        const std::vector<xy_type> before = points;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            points[i].X = (before[i - 1].X + before[i].X + before[i + 1].X) / 3;
            points[i].Y = (before[i - 1].Y + before[i].Y + before[i + 1].Y) / 3;
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) Save(static_cast<int>(i), points[i]);
}

// ============================================================ command 164

TFault_Contours_To_Fault_Surface::TFault_Contours_To_Fault_Surface(TFaults& Owner, TSuperGrid* Datasheet)
    : SuperGrid(Datasheet), fFaults(Owner)
{
    // These columns matter only when the points come from the datasheet; the text source reads its
    // own column settings.
    x_column = Read_Opt_Int("XYZG_INPUT", "X_COLUMN", 0);
    y_column = Read_Opt_Int("XYZG_INPUT", "Y_COLUMN", 0);
    z_column = Read_Opt_Int("XYZG_INPUT", "Z_COLUMN", 0);
}

// Covers an exception that leaves Process before its own cleanup. After a normal run the name
// lists are already empty and this does nothing.
TFault_Contours_To_Fault_Surface::~TFault_Contours_To_Fault_Surface()
{
    Delete_Contour_Scratch_Files(static_cast<int>(contour_level.size()));
}

bool TFault_Contours_To_Fault_Surface::Process()
{
    // The outcome is held until the scratch files are gone, so success and failure share one
    // cleanup.
    const bool stored = Contours_To_Fault_Triangles();
    Delete_Contour_Scratch_Files(static_cast<int>(contour_level.size()));
    contour_level.clear();
    return stored;
}

void TFault_Contours_To_Fault_Surface::Sort_Contour_Levels(int First, int Last)
{
    // Both bounds are inclusive. An empty level list arrives as 0 and -1 and returns here, before
    // any iterator is formed.
    if (First < 0 || Last >= static_cast<int>(contour_level.size()) || First >= Last) return;
    std::sort(contour_level.begin() + First, contour_level.begin() + Last + 1);
}

// Works from the recorded names instead of the level count, so a contour whose resampled file was
// never written still loses its first file.
void TFault_Contours_To_Fault_Surface::Delete_Contour_Scratch_Files(int)
{
    for (std::vector<std::string>* files : {&Pline1_Files, &Pline2_Files}) {
        for (const std::string& f : *files) {
            // The error code form of remove does not throw for a file that is missing or locked,
            // which matters because the destructor comes through here.
            std::error_code ignored;
            std::filesystem::remove(f, ignored);
        }
        files->clear();
    }
}

// Level_Count stays 0 until every level has both files, and one contour that cannot be resampled
// fails the whole run. Points are joined in the order they were loaded, so the source must list
// each contour along its line, and all contours in the same direction, for the bands between them
// not to twist.
bool TFault_Contours_To_Fault_Surface::Prepare_Contour_Polylines(int& Level_Count)
{
    Level_Count = 0;
    TParticles points;
    if (!Load_Section_XYZ_Points("CONTOURS_TO_FAULT", SuperGrid, x_column, y_column, z_column, points)) return false;
    const int n = points.Population;
    const auto& X = points.X3.Dat;
    const auto& Y = points.Y3.Dat;
    const auto& Z = points.Z3.Dat;

    contour_level.clear();
    for (int i = 0; i < n; ++i) {
        // Elevations match within the Near_Zero tolerance, so values such as 100 and 100 with a
        // rounding error share a level. The same test collects the points below.
        const bool known = std::any_of(contour_level.begin(), contour_level.end(),
                                       [&](double level) { return Near_Zero(Z[static_cast<std::size_t>(i)] - level); });
        if (!known) contour_level.push_back(Z[static_cast<std::size_t>(i)]);
    }
    // Ascending order makes neighbours in the list neighbours in elevation, which the triangle
    // step relies on.
    Sort_Contour_Levels(0, static_cast<int>(contour_level.size()) - 1);

    Temp_Fldr = Program_Temp_Folder();
    for (std::size_t level = 0; level < contour_level.size(); ++level) {
        const double elevation = contour_level[level];
        TXyStream read;
        double length = 0;
        for (int i = 0; i < n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (!Near_Zero(Z[k] - elevation)) continue;
            const xy_type p{X[k], Y[k]};
            if (read.Population() > 0) length += Planar(read.Get(read.Population() - 1), p);
            read.Add(p);
        }
        const std::string tag = std::to_string(level);
        // The name is recorded before the file is written, so a write that fails halfway is still
        // cleaned up.
        Pline1_Files.push_back(Unique_Temp_File_Name(tag, ".pline1"));
        read.Save_To_File(Pline1_Files.back());

        // A contour of one point, or of points all in one place, has no line to resample.
        if (read.Population() < 2 || Near_Zero(length)) {
            Devavu_Error_Or_Log("Polyline contains only one point.  Elevation = " + Fixed(elevation, 6));
            return false;
        }
        // A hundredth of each contour's own length, so long and short contours end with matching
        // point counts and can be paired point by point.
        const double step = length / 100;
        TXyStream resampled;
        xy_type cursor = read.Get(0);
        resampled.Add(cursor);
        // A straight contour 100 long has step 1. The loop adds points while emitted + 1 is below
        // run, so it stops with 99 points and emitted at 99; the true end point then makes 100.
        double emitted = step, run = 0;
        for (int k = 1; k < read.Population(); ++k) {
            const xy_type p = read.Get(k);
            run += Planar(read.Get(k - 1), p);
            while (Shorter(emitted + step, run)) {
                // The cursor heads straight from the last emitted point to the current vertex, so
                // a bend passed between the two is cut across.
                cursor = Toward(cursor, p, step);
                resampled.Add(cursor);
                // Multiplying by the count, instead of adding step each time, keeps rounding from
                // building up.
                emitted = step * resampled.Population();
            }
        }
        if (Shorter(emitted, length)) resampled.Add(read.Get(read.Population() - 1));
        Pline2_Files.push_back(Unique_Temp_File_Name(tag, ".pline2"));
        resampled.Save_To_File(Pline2_Files.back());
    }
    Level_Count = static_cast<int>(contour_level.size());
    return true;
}

bool TFault_Contours_To_Fault_Surface::Contours_To_Fault_Triangles()
{
    int levels = 0;
    // Loading and scratch file errors end here as a logged line, before any triangle or fault
    // exists.
    try {
        if (!Prepare_Contour_Polylines(levels)) return false;
    } catch (const Exception& e) {
        Say("Error: " + e.Message());
        return false;
    }

    // The whole fault first, so that it is stored complete or not at all.
    TFault_Triangle_List triangles;
    try {
        // Each pair of neighbouring levels gives one band, so five levels give four bands.
        for (int level = 0; level + 1 < levels; ++level) {
            TXyStream lower, upper;
            lower.Load_From_File(Pline2_Files[static_cast<std::size_t>(level)]);
            upper.Load_From_File(Pline2_Files[static_cast<std::size_t>(level) + 1]);
            if (lower.Population() < 1 || upper.Population() < 1) continue;
            const double z_lower = contour_level[static_cast<std::size_t>(level)];
            const double z_upper = contour_level[static_cast<std::size_t>(level) + 1];
            const auto at = [](TXyStream& s, int k, double z) {
                const xy_type p = s.Get(k);
                return xyz_type{p.X, p.Y, z};
            };
            int a_next = 1, b_next = 1;
            xyz_type A = at(lower, 0, z_lower), B = at(upper, 0, z_upper);
            do {
                // Both lines advance together. When one runs out it holds its last point and the
                // rest of the other fans out from there. Two lines of 100 points take 99 rounds
                // and give 198 triangles.
                const xyz_type A2 = a_next < lower.Population() ? at(lower, a_next++, z_lower) : A;
                const xyz_type B2 = b_next < upper.Population() ? at(upper, b_next++, z_upper) : B;
                // The two triangles split the quad along the diagonal from B to A2, so they share
                // that edge and leave no gap.
                triangles.push_back({A, B, A2});
                triangles.push_back({B2, B, A2});
                A = A2;
                B = B2;
            } while (a_next < lower.Population() || b_next < upper.Population());
        }
    } catch (const Exception& e) {
        Say("Fault table import failed.  " + e.Message());
        return false;
    }

    TFault_Properties fault;
    fault.SetDefaults3D();
    fault.LoadFromIni("SCRATCH");
    return Save_New_Fault(fFaults, fault, triangles);
}

// ============================================================ command 495

TPoint_Cloud_To_Surface::TPoint_Cloud_To_Surface(TSuperGrid* Datasheet) : SuperGrid(Datasheet)
{
    x_column = Read_Opt_Int("XYZG_INPUT", "X_COLUMN", 0);
    y_column = Read_Opt_Int("XYZG_INPUT", "Y_COLUMN", 0);
    z_column = Read_Opt_Int("XYZG_INPUT", "Z_COLUMN", 0);
    group_name = Read_Opt_String("OUTCROP_LIDAR", "GROUP_NAME", "");
    fill = Read_Opt_Bool("OUTCROP_LIDAR", "FILL", false);
    fill_color = Read_Opt_Color("OUTCROP_LIDAR", "FILL_COLOR", 0);
    mesh = Read_Opt_Bool("OUTCROP_LIDAR", "MESH", false);
    mesh_color = Read_Opt_Color("OUTCROP_LIDAR", "MESH_COLOR", 0);
    mesh_thickness = Read_Opt_Int("OUTCROP_LIDAR", "MESH_THICKNESS", 0);
}

// Orders loose points into one chain by walking from one end of the slab to the other, always to
// the nearest free point. The walk may reach its target with points left over, so the outer loop
// extends the chain until none remain. Slab must hold at least one point and is empty on return.
void TPoint_Cloud_To_Surface::Thread_Slab(TLidarStream& Slab)
{
    Chain.Clear();
    int start = 0, target = 0;
    Slab.Determine_Endpoints(start, target);
    for (;;) {
        lidar_point_type taken = Slab.Get(start);
        taken.Used = true;
        Slab.Save(start, taken);
        Chain.Add(taken);
        int last = start;
        // The target stays free until it is taken, so each walk uses up at least that point and
        // the outer loop must finish.
        while (last != target) {
            int nearest = -1;
            double best = 0;
            for (int i = 0; i < Slab.Population(); ++i) {
                const lidar_point_type& p = Slab.Poly[static_cast<std::size_t>(i)];
                if (p.Used) continue;
                const double d = Distance_2D(taken.X, taken.Y, p.X, p.Y);
                if (nearest < 0 || d < best) {
                    nearest = i;
                    best = d;
                }
            }
            if (nearest < 0) break;
            taken = Slab.Get(nearest);
            taken.Used = true;
            Slab.Save(nearest, taken);
            Chain.Add(taken);
            last = nearest;
        }
        // The walk's indexes end here; start and target are both set again below before the next
        // walk.
        Slab.Remove_Used_Points();
        if (Slab.Population() == 0) return;
        Say("   Remaining Points = " + std::to_string(Slab.Population()));

        // The leftovers join the nearer end of the chain, which then runs on from that end.
        const lidar_point_type S = Chain.Poly.front(), E = Chain.Poly.back();
        double best = -1;
        bool start_wins = true;
        for (const lidar_point_type& p : Slab.Poly) {
            const double ds = Distance_2D(S.X, S.Y, p.X, p.Y), de = Distance_2D(E.X, E.Y, p.X, p.Y);
            const double d = std::min(ds, de);
            if (best < 0 || d < best) {
                best = d;
                start_wins = ds <= de;
            }
        }
        // Points are only ever appended at the back, so when the front is nearer the chain is
        // turned round first.
        if (start_wins) Chain.Reverse();
        lidar_point_type end = Chain.Poly.back();
        target = 0;
        double farthest = -1;
        for (int i = 0; i < Slab.Population(); ++i) {
            const lidar_point_type& p = Slab.Poly[static_cast<std::size_t>(i)];
            const double d = Distance_2D(end.X, end.Y, p.X, p.Y);
            if (d > farthest) {
                farthest = d;
                target = i;
            }
        }
        // The chain's end goes back into the slab as a free point to serve as the next start. It
        // therefore enters the chain twice in a row, a leg of zero length that adds nothing to
        // PolyLength. It is added after the target search, so it cannot be chosen as its own
        // target.
        end.Used = false;
        Slab.Add(end);
        start = Slab.Population() - 1;
    }
}

// Gives every slab the same number of points, whatever its length, so that polylines can be joined
// index by index. A chain of length 100 with a target of 100 has step 1: points are stepped off
// until there are 99, and the chain's own last point becomes the hundredth.
bool TPoint_Cloud_To_Surface::Resample_Chain(int Target_Count)
{
    Resampled.clear();
    const double length = Chain.PolyLength();
    if (Near_Zero(length) || Chain.Population() < 2 || Target_Count < 2) return false;
    const double step = length / Target_Count;
    xy_type cursor{Chain.Poly.front().X, Chain.Poly.front().Y};
    Resampled.push_back(cursor);
    double next = step, run = 0;
    for (std::size_t k = 1; k < Chain.Poly.size(); ++k) {
        const xy_type previous{Chain.Poly[k - 1].X, Chain.Poly[k - 1].Y}, p{Chain.Poly[k].X, Chain.Poly[k].Y};
        run += Planar(previous, p);
        while (Shorter(next, run)) {
            // The last place is kept for the exact end of the chain, so accumulated stepping error
            // never moves it.
            if (static_cast<int>(Resampled.size()) == Target_Count - 1) {
                Resampled.push_back({Chain.Poly.back().X, Chain.Poly.back().Y});
                return true;
            }
            cursor = Toward(cursor, p, step);
            Resampled.push_back(cursor);
            // Derived from the point count, so rounding does not accumulate over the steps.
            next = step * static_cast<double>(Resampled.size());
        }
    }
    return true;
}

// Works down through 101 levels. For Z from 0 to 200 the spacing is 2, the levels are 200, 198 and
// so on to 0, and the slab at 198 takes points from 197 to 199. Succeeds even when no slab gives a
// polyline.
bool TPoint_Cloud_To_Surface::Process()
{
    Polylines.clear();
    TParticles points;
    if (!Load_Section_XYZ_Points("OUTCROP_LIDAR", SuperGrid, x_column, y_column, z_column, points)) return false;
    const double z_min = points.Z3.Min, z_max = points.Z3.Max;
    const double spacing = (z_max - z_min) / 100;
    // Without this test equal elevations would give 101 identical slabs, each holding every point.
    if (Near_Zero(spacing)) {
        Say("Error: The points lie at one elevation, so they give no slabs.");
        return false;
    }
    // Levels by count, so rounding cannot lose the lowest one.
    for (int step = 0; step <= 100; ++step) {
        const double z = step == 100 ? z_min : z_max - step * spacing;
        Say("Level = " + Fixed(z, 6));
        TLidarStream slab;
        for (int i = 0; i < points.Population; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            const double pz = points.Z3.Dat[k];
            // Both limits are inclusive, so a point exactly halfway between two levels belongs to
            // both slabs.
            if (pz >= z - spacing / 2 && pz <= z + spacing / 2) slab.Add({points.X3.Dat[k], points.Y3.Dat[k], false});
        }
        // A slab with fewer than two points, or with all of them in one place, adds no polyline.
        // The strip then spans from the level above to the next one that has a polyline.
        if (slab.Population() >= 2) {
            Thread_Slab(slab);
            if (Resample_Chain(100)) {
                TXyStream smoothed;
                for (const xy_type& p : Resampled) smoothed.Add(p);
                // Smoothing follows resampling because its plain mean of neighbours suits points
                // at nearly equal steps.
                smoothed.Smooth(10);
                Polylines.push_back({z, Points_Of(smoothed)});
            }
        }
        Chain.Clear();
        Resampled.clear();
        Say("Elevation = " + Fixed(z - spacing, 0));
    }
    Write_Strip_Scene();
    return true;
}

void TPoint_Cloud_To_Surface::Write_Strip_Scene()
{
    // Without a scene nothing is drawn, but Polylines stays filled for the caller.
    if (!Zb3D) return;
    TScene_Element* group = Zb3D->group(group_name);
    TScene_Element* strips = nullptr;
    TScene_Element* wires = nullptr;
    for (std::size_t i = 0; i + 1 < Polylines.size(); ++i) {
        const TLevel_Polyline& U = Polylines[i];
        const TLevel_Polyline& W = Polylines[i + 1];
        const std::string title = Fixed(U.Level, 6) + " to " + Fixed(W.Level, 6);
        // Guards the indexing below should two neighbouring polylines differ in length.
        const std::size_t n = std::min(U.Points.size(), W.Points.size());
        const auto upper = [&](std::size_t k) { return xyz_type{U.Points[k].X, U.Points[k].Y, U.Level}; };
        const auto lower = [&](std::size_t k) { return xyz_type{W.Points[k].X, W.Points[k].Y, W.Level}; };
        if (fill) {
            // Created at the first strip, so a run with fewer than two polylines leaves no empty
            // group.
            if (!strips) strips = Zb3D->group(group, "Filled Strips");
            TScene_Element* strip = Zb3D->TriList_Start(strips, title, fill_color, 1.0);
            // Vertices alternate between upper and lower at the same index; this order is what
            // makes them zigzag down the band.
            for (std::size_t k = 0; k < n; ++k) {
                Zb3D->vertex(strip, upper(k));
                Zb3D->vertex(strip, lower(k));
            }
        }
        if (mesh && n > 0) {
            if (!wires) wires = Zb3D->group(group, "Mesh");
            TScene_Element* lines = Zb3D->Lines_Start(wires, title, mesh_color, mesh_thickness, psSolid);
            // Each cell draws its left rung, a diagonal, and its upper and lower edges. The right
            // rung is left to the next cell, so 100 points give 99 cells of four lines plus the
            // closing rung, 397 in all.
            for (std::size_t k = 1; k < n; ++k) {
                Zb3D->lines_add(lines, upper(k - 1), lower(k - 1));
                Zb3D->lines_add(lines, upper(k), lower(k - 1));
                Zb3D->lines_add(lines, upper(k - 1), upper(k));
                Zb3D->lines_add(lines, lower(k - 1), lower(k));
            }
            // The last rung closes the mesh at the polylines' far ends.
            Zb3D->lines_add(lines, upper(n - 1), lower(n - 1));
        }
    }
}

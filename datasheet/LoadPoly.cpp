/*
 * Fills a stream of XY points from files, particles, datasheets or the project database, and runs
 * polygon geometry on it. The loaders read their source in their own way and pass each point to
 * Add_Point, which writes at the stream position and updates the count and extents. They append,
 * so DoClear comes first when a stream is reused. The polygon loaders for files, particles and
 * named tables then scale the vertices and rebuild the extents, in that order. The geometric
 * queries work on a copy of the records from Points, so they leave the stream position alone.
 */
#include "datasheet/LoadPoly.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Relative shift applied to loaded polygon vertices: a coordinate of 500000 moves by about
// 0.000005, while a coordinate of 0 stays 0.
constexpr double Vertex_Factor = 1.00000000001;
// Distance in coordinate units below which two points count as one: it drops degenerate edges,
// edges ending at the tested point, and repeated crossings.
constexpr double Tiny = 1e-7;
// Returned for text that is not a number. It lies far below real coordinates, so it fails the same
// greater-than test as an absent field.
constexpr double Not_A_Number_Text = -1.7e308;

// Current_Logger is used without a test, so a logger has to be in place before a loader that
// reports progress runs.
void Say(const std::string& line) { Current_Logger->Add(line); }

// Only a forward slash marks a path; a name without one is looked up in the project folder.
bool Has_Folder(const std::string& name) { return name.find('/') != std::string::npos; }

std::string Fixed6(double v)
{
    // Six decimals of a value as large as 1e27 take 35 characters, so coordinates fit the buffer
    // with room to spare.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

// The file's fields, one vector per line; a field ends at a tab or a line end.
std::vector<std::vector<std::string>> Tab_Lines(const std::string& bytes)
{
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> line;
    std::string field;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\t') {
            line.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line end, so the LF is stepped over; a lone CR or a lone LF ends a line
            // too. For example, "1", tab, "2", CR LF, "3" gives the lines {1, 2} and {3}.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            line.push_back(std::move(field));
            field.clear();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            field += c;
        }
    }
    // Keeps a last line that has no line end. After a final line end both are empty, so no extra
    // blank line appears.
    if (!field.empty() || !line.empty()) {
        line.push_back(std::move(field));
        lines.push_back(std::move(line));
    }
    return lines;
}

double Field_Value(const std::vector<std::string>& line, std::size_t i)
{
    // Covers short lines as well as empty fields, so callers may ask for a column without checking
    // the field count.
    if (i >= line.size() || line[i].empty()) return No_Data_Value;
    return Text_To_Float_Def_Fmt(line[i], Fixed_Format, Not_A_Number_Text);
}

// The ray from P to E crosses the edge a-b. A vertex on the ray belongs to the edge whose other
// end lies on the ray's left, so that a ray through a vertex counts one crossing where the ring
// passes the ray and none where it only touches it.
bool Ray_Crosses_Edge(const xy_type& P, const xy_type& E, const xy_type& a, const xy_type& b)
{
    const double dx = E.X - P.X, dy = E.Y - P.Y;
    const double sa = dx * (a.Y - P.Y) - dy * (a.X - P.X), sb = dx * (b.Y - P.Y) - dy * (b.X - P.X);
    // A vertex exactly on the ray has side value 0 and counts with the negative side. With P (0,0)
    // and E (10,0), the edge (5,-1)-(5,0) has sides -10 and 0 and is no crossing, while
    // (5,0)-(5,1) has 0 and 10 and is one, so the shared vertex counts once.
    if ((sa > 0) == (sb > 0)) return false;
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    const double den = dx * ey - dy * ex;
    if (den == 0) return false;
    // Position of the crossing along P to E, 0 at P and 1 at E. Crossings behind P or beyond E do
    // not count, so E has to lie outside the ring.
    const double t = ((a.X - P.X) * ey - (a.Y - P.Y) * ex) / den;
    return t >= 0 && t <= 1;
}

}  // namespace

// ============================================================ xy_object

xy_object::xy_object() = default;

// Clear deals with the bytes only, so the count is reset beside it. The old extents last until
// Compute_Dimensions_Of_Bounding_Rectangle rebuilds them; otherwise new points just widen them.
void xy_object::DoClear()
{
    Clear();
    SetPosition(0);
    Total_Points = 0;
}

// Writes at the current position, so after GetNextPoint or ResetStream the position must be back
// at the end, or existing records are overwritten while Total_Points still grows.
void xy_object::Add_Point(double X, double Y)
{
    const double rec[2] = {X, Y};
    WriteBuffer(rec, sizeof rec);
    Point = {X, Y};
    ++Total_Points;
    Update_Real_Range(X_min, X_max, X);
    Update_Real_Range(Y_min, Y_max, Y);
}

void xy_object::Load_Point()
{
    double rec[2] = {0, 0};
    // A short read leaves Point at its previous value.
    if (Read(rec, sizeof rec) == static_cast<std::int64_t>(sizeof rec)) Point = {rec[0], rec[1]};
}

bool xy_object::GetNextPoint(xy_type& P)
{
    if (Size() - Position() < rec_size) return false;
    double rec[2] = {0, 0};
    ReadBuffer(rec, sizeof rec);
    P = {rec[0], rec[1]};
    return true;
}

void xy_object::ResetStream() { SetPosition(0); }

// Copies straight from memory instead of reading, so a caller in the middle of a GetNextPoint loop
// keeps its place. Trailing bytes that do not fill a record are ignored: 40 bytes give 2 points.
TXYArray xy_object::Points() const
{
    TXYArray out;
    const std::size_t n = static_cast<std::size_t>(Size()) / 16;
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        double rec[2];
        std::copy_n(Memory() + i * 16, 16, reinterpret_cast<std::uint8_t*>(rec));
        out[i] = {rec[0], rec[1]};
    }
    return out;
}

void xy_object::Load_From_File(const std::string& File_Name)
{
    Say("Loading XY data from " + File_Name + " ...");
    const std::string name = Has_Folder(File_Name) ? File_Name : Add_Project_Folder(File_Name);
    std::error_code ec;
    // The error_code overload turns a failed file check into false instead of an exception.
    if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return;
    std::ifstream in(name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::vector<std::string>& line : Tab_Lines(bytes)) {
        // Only a line holding both numbers adds a point; its partner never comes from the next line.
        const double x = Field_Value(line, 0);
        // Written as a negated comparison so that a NaN is rejected along with missing and
        // unreadable values.
        if (!(x > No_Data_Value)) continue;
        const double y = Field_Value(line, 1);
        if (y > No_Data_Value) Add_Point(x, y);
    }
    Say("Done loading XY data from " + Strip_Project_Folder(name) + ".");
}

bool xy_object::Load_From_Vndat_File(const std::string& File_Name)
{
    Say("Loading particles data from " + File_Name + " ...");
    const std::string name = Has_Folder(File_Name) ? File_Name : Add_Project_Folder(File_Name);
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return false;
    TParticles particles;
    Load_Particles_From_Datasheet(name, particles, true, 0, 1, false, false, 0, Project_Out_XY_Units(),
                                  Project_Out_Z_Units(), 2, 3, 4);
    if (particles.Population < 1) {
        Devavu_Error_Or_Log("Unable to load particles from " + Strip_Project_Folder(name));
        return false;
    }
    // This call is virtual: on a PolyStream_Object it also scales the vertices and rebuilds the
    // extents.
    Load_From_Particles(particles);
    return true;
}

bool xy_object::Load_From_Datasheet(TSuperGrid* DataGrid, const std::string& Root, const std::string& X_Key,
                                    const std::string& Y_Key)
{
    if (!DataGrid) return false;
    // The loader adds its points directly to this stream through Add_Point while its rows are
    // processed.
    TPolygon_Datasheet_Loader loader(DataGrid, this, Root, X_Key, Y_Key);
    return loader.ProcessMe();
}

void xy_object::Load_From_Db()
{
    if (!dmf) throw EDatabaseError("The project database is not open.");
    TFDQuery& q = dmf->qSection;
    if (!q.Active()) q.Open();
    // The shared section query is closed on both paths, so a failure part way does not leave it
    // open for its next user. Points added before the failure stay in the stream.
    try {
        for (q.First(); !q.Eof(); q.Next()) Add_Point(q.FieldByName("X").AsFloat(), q.FieldByName("Y").AsFloat());
    } catch (...) {
        q.Close();
        throw;
    }
    q.Close();
}

void xy_object::Load_From_Particles(const TParticles& Particles)
{
    for (int i = 0; i < Particles.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Add_Point(Particles.X3.Dat[k], Particles.Y3.Dat[k]);
    }
}

void xy_object::Save_To_Db()
{
    if (!dmf) throw EDatabaseError("The project database is not open.");
    // The old rows go first, because the loop below only appends.
    dmf->DeleteSection();
    TFDQuery& q = dmf->qSection;
    if (!q.Active()) q.Open();
    // After loading, the position is at the end, and GetNextPoint would find nothing to read
    // without this rewind.
    ResetStream();
    try {
        for (int i = 0; i < Total_Points; ++i) {
            xy_type p{};
            // Stops at the end of the stream when Total_Points is larger than the number of stored
            // records.
            if (!GetNextPoint(p)) break;
            q.Append();
            q.FieldByName("X").SetAsFloat(p.X);
            q.FieldByName("Y").SetAsFloat(p.Y);
            q.Post();
        }
    } catch (...) {
        // A row still being appended or edited is cancelled before the query closes, so the
        // half-filled record is dropped and the original error is the one passed on.
        if (q.State() == dsEdit || q.State() == dsInsert) q.Cancel();
        q.Close();
        throw;
    }
    q.Close();
}

void xy_object::Save_To_File(const std::string& File_Name)
{
    std::string text;
    // The whole text is built in memory first and written in one step. It covers every stored
    // record, whatever Total_Points says.
    for (const xy_type& p : Points()) text += Fixed6(p.X) + '\t' + Fixed6(p.Y) + "\r\n";
    TMemoryStream bytes(text);
    Atomic_Write_Stream(File_Name, &bytes, "XY file");
}

// ============================================================ PolyStream_Object

void PolyStream_Object::Count_Records() { Total_Points = static_cast<std::int32_t>(Size() / 16); }

// Works on the raw bytes in place, so the record count and stream position do not change. The
// extents do not follow and need recomputing afterwards.
void PolyStream_Object::Add_Tiny_Random_Numbers_To_Vertex_Coordinates()
{
    const std::size_t n = static_cast<std::size_t>(Size()) / 16;
    for (std::size_t i = 0; i < n; ++i) {
        double rec[2];
        std::copy_n(Memory() + i * 16, 16, reinterpret_cast<std::uint8_t*>(rec));
        rec[0] *= Vertex_Factor;
        rec[1] *= Vertex_Factor;
        std::copy_n(reinterpret_cast<const std::uint8_t*>(rec), 16, Memory() + i * 16);
    }
}

void PolyStream_Object::Compute_Dimensions_Of_Bounding_Rectangle()
{
    // Starting from an empty range lets the extents shrink as well as grow, which Add_Point alone
    // cannot do.
    Init_Real_Range(X_min, X_max);
    Init_Real_Range(Y_min, Y_max);
    const TXYArray v = Points();
    for (std::size_t i = 0; i < v.size() && i < static_cast<std::size_t>(std::max(0, Total_Points)); ++i) {
        Update_Real_Range(X_min, X_max, v[i].X);
        Update_Real_Range(Y_min, Y_max, v[i].Y);
    }
}

void PolyStream_Object::Load_From_File(const std::string& File_Name)
{
    xy_object::Load_From_File(File_Name);
    Add_Tiny_Random_Numbers_To_Vertex_Coordinates();
    // Has to follow the scaling: Add_Point took its extents from the unscaled coordinates.
    Compute_Dimensions_Of_Bounding_Rectangle();
    Say("Done loading polygon from " + File_Name + ".");
}

void PolyStream_Object::Load_From_Particles(const TParticles& Particles)
{
    xy_object::Load_From_Particles(Particles);
    Add_Tiny_Random_Numbers_To_Vertex_Coordinates();
    Compute_Dimensions_Of_Bounding_Rectangle();
}

void PolyStream_Object::Load_From_DB(const std::string& polygon_name)
{
    if (polygon_name.empty()) return;
    // The rows are collected before the first Add_Point, so a read that fails half way adds no
    // points.
    std::vector<TLookup_XY_Row> rows;
    std::string failure;
    try {
        if (!Read_Polygon_Table(polygon_name, rows)) failure = "The table does not exist in the project";
    } catch (const Exception& e) {
        failure = e.Message();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        Devavu_Error_Or_Log(failure + " - Error Opening the polygon table \"" + polygon_name + "\"");
        return;
    }
    for (const TLookup_XY_Row& r : rows) Add_Point(r.X.value_or(No_Data_Value), r.Y.value_or(No_Data_Value));
    Add_Tiny_Random_Numbers_To_Vertex_Coordinates();
    Compute_Dimensions_Of_Bounding_Rectangle();
}

// Casts three rays and counts edge crossings for each; an odd count votes for inside, and two
// votes decide. In a square from 0 to 10, the point (5,5) gets one crossing per ray, even on the
// rays that pass exactly through a corner.
bool PolyStream_Object::Inside(double X_Point, double Y_Point)
{
    Count_Records();
    const TXYArray v = Points();
    const int n = static_cast<int>(v.size());
    if (n == 0) return false;
    // Local ranges, because they are widened below and the stored extents must not be.
    double x_lo = 0, x_hi = 0, y_lo = 0, y_hi = 0;
    Init_Real_Range(x_lo, x_hi);
    Init_Real_Range(y_lo, y_hi);
    for (const xy_type& p : v) {
        Update_Real_Range(x_lo, x_hi, p.X);
        Update_Real_Range(y_lo, y_hi, p.Y);
    }
    if (X_Point < x_lo || X_Point > x_hi || Y_Point < y_lo || Y_Point > y_hi) return false;
    // Widening by the full width and height puts the ray ends well outside the ring. For vertices
    // spanning 0 to 10 by 0 to 4, the ends are (20, y), (20, 8) and (-10, -4).
    const double w = std::fabs(x_hi - x_lo), h = std::fabs(y_hi - y_lo);
    x_lo -= w;
    x_hi += w;
    y_lo -= h;
    y_hi += h;
    const xy_type ends[3] = {{x_hi, Y_Point}, {x_hi, y_hi}, {x_lo, y_lo}};
    int odd = 0;
    for (const xy_type& end : ends) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            const xy_type& a = v[static_cast<std::size_t>(i)];
            const xy_type& b = v[static_cast<std::size_t>((i + 1) % n)];
            // An edge of no length has no direction to cross, and edges that end at the tested
            // point are left out because their side test would hang on rounding.
            if (Distance_2D(a.X, a.Y, b.X, b.Y) < Tiny) continue;
            if (Distance_2D(a.X, a.Y, X_Point, Y_Point) < Tiny || Distance_2D(b.X, b.Y, X_Point, Y_Point) < Tiny)
                continue;
            if (Ray_Crosses_Edge({X_Point, Y_Point}, end, a, b)) ++count;
        }
        if (count % 2 == 1) ++odd;
    }
    return odd >= 2;
}

// Stops at the first edge that is hit, which need not be the crossing nearest to (X1, Y1); the
// front of All_Intersections gives that one.
bool PolyStream_Object::Intersection(double X1, double Y1, double X2, double Y2, double& X, double& Y)
{
    Count_Records();
    const TXYArray v = Points();
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const xy_type& a = v[i];
        const xy_type& b = v[(i + 1) % n];
        if (Segment_Intersection(X1, Y1, X2, Y2, a.X, a.Y, b.X, b.Y, X, Y)) return true;
    }
    return false;
}

std::vector<xy_type> PolyStream_Object::All_Intersections(double X1, double Y1, double X2, double Y2)
{
    std::vector<xy_type> out;
    if (Near_Zero(Distance_2D(X1, Y1, X2, Y2))) return out;
    Count_Records();
    const TXYArray v = Points();
    const std::size_t n = v.size();
    std::vector<std::pair<double, xy_type>> found;
    for (std::size_t i = 0; i < n; ++i) {
        const xy_type& a = v[i];
        const xy_type& b = v[(i + 1) % n];
        double x = 0, y = 0;
        if (Segment_Intersection(X1, Y1, X2, Y2, a.X, a.Y, b.X, b.Y, x, y))
            found.push_back({Distance_2D(X1, Y1, x, y), {x, y}});
    }
    // Sorting by distance from the start puts equal crossings next to each other, so comparing
    // with the last kept point is enough to drop repeats.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A crossing at a vertex is met by both edges of that vertex: it counts once.
    for (const auto& f : found)
        if (out.empty() || Distance_2D(out.back().X, out.back().Y, f.second.X, f.second.Y) >= Tiny)
            out.push_back(f.second);
    return out;
}

double PolyStream_Object::Area()
{
    const TXYArray all = Points();
    // Total_Points is not refreshed here, so the smaller of the two counts keeps the indexing
    // within the stored records.
    const std::size_t n = std::min(all.size(), static_cast<std::size_t>(std::max(0, Total_Points)));
    if (n == 0) return 0;
    double sum = 0;
    for (std::size_t k = 1; k < n; ++k) sum += (all[k - 1].X + all[k].X) * (all[k - 1].Y - all[k].Y);
    // The closing edge from the last vertex to the first. For (0,0), (2,0), (2,2), (0,2) the terms
    // are 0, -8, 0 and this one 0, giving 4 after halving; the sign depends only on the ring's
    // direction.
    sum += (all[n - 1].X + all[0].X) * (all[n - 1].Y - all[0].Y);
    return std::fabs(sum / 2);
}

// Cuts the segment at each crossing and tests the pieces by their midpoints. In a square from 0 to
// 10, the segment (-5,5)-(15,5) has stations 0, 0.25, 0.75 and 1; the middle piece is inside, so
// the ends become (0,5) and (10,5). The arguments change only when true is returned.
bool PolyStream_Object::Clip_Line(double& X1, double& Y1, double& X2, double& Y2)
{
    const bool in1 = Inside(X1, Y1), in2 = Inside(X2, Y2);
    if (in1 && in2) return true;
    const double length = Distance_2D(X1, Y1, X2, Y2);
    // Also keeps the division by length below from dividing by zero.
    if (Near_Zero(length)) return false;
    // Stations along the segment: its ends and every crossing; the pieces between neighbouring
    // stations lie wholly inside or wholly outside.
    std::vector<double> t{0.0};
    for (const xy_type& p : All_Intersections(X1, Y1, X2, Y2)) t.push_back(Distance_2D(X1, Y1, p.X, p.Y) / length);
    t.push_back(1.0);
    std::sort(t.begin(), t.end());
    const double dx = X2 - X1, dy = Y2 - Y1;
    // Pieces of almost no length are refused: they arise where a crossing coincides with an end of
    // the segment, and their midpoint would sit on the ring.
    const auto piece_inside = [&](std::size_t i) {
        const double m = (t[i] + t[i + 1]) / 2;
        return t[i + 1] - t[i] > 1e-12 && Inside(X1 + m * dx, Y1 + m * dy);
    };
    std::size_t pick = t.size();
    if (in1) {
        // With one end inside, the piece touching that end is taken without a midpoint test, so
        // the inside end is kept.
        pick = 0;
    } else if (in2) {
        pick = t.size() - 2;
    } else {
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (piece_inside(i)) {
                pick = i;
                break;
            }
    }
    // pick still equals the number of stations when no piece was inside.
    if (pick + 1 >= t.size()) return false;
    // From the chosen piece, walk on through touching pieces that stay inside.
    std::size_t lo = pick, hi = pick + 1;
    while (lo > 0 && piece_inside(lo - 1)) --lo;
    while (hi + 1 < t.size() && piece_inside(hi)) ++hi;
    if (!in1 && !in2 && !piece_inside(pick)) return false;
    // All four results are computed before any is stored, since the second end is also measured
    // from the original X1 and Y1.
    const double ax = X1 + t[lo] * dx, ay = Y1 + t[lo] * dy, bx = X1 + t[hi] * dx, by = Y1 + t[hi] * dy;
    X1 = ax;
    Y1 = ay;
    X2 = bx;
    Y2 = by;
    return true;
}

// ============================================================ TPolygon_Datasheet_Loader

TPolygon_Datasheet_Loader::TPolygon_Datasheet_Loader(TSuperGrid* Grid, xy_object* Polygon_, std::string Root_,
                                                     std::string X_Key_, std::string Y_Key_)
    : TDataGator(0, Grid, false), Polygon(Polygon_), Root(std::move(Root_)), X_Key(std::move(X_Key_)),
      Y_Key(std::move(Y_Key_))
{
}

// XY starts as null and is handed to DefCol here; Process_Row uses it without a test, so this has
// to run before the first row.
void TPolygon_Datasheet_Loader::Initialize() { DefCol(XY, Root, X_Key, Y_Key, true, true, Project_Out_XY_Units()); }

void TPolygon_Datasheet_Loader::Process_Row(int) { Polygon->Add_Point(XY->X, XY->Y); }

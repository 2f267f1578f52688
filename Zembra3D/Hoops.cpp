#include "Zembra3D/Hoops.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Cancellation.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <functional>

// ---------------------------------------------------------------- point streams

void TPolyStream::Get(int Rec_Num, double& X, double& Y, bool& Near_Fault) const
{
    const TPoly_Rec& r = Recs.at(static_cast<std::size_t>(Rec_Num));
    X = r.X, Y = r.Y, Near_Fault = r.Near_Fault;
}

void TPolyStream::Copy(TPolyStream& Poly)
{
    Recs = std::move(Poly.Recs);
    Poly.Recs.clear();
}

void TPolyStream::Smooth(int Passes) { Smooth_Passes(Passes, false); }

void TPolyStream::Smooth_Faulted_Points(int Passes) { Smooth_Passes(Passes, true); }

void TPolyStream::Smooth_Passes(int Passes, bool Faulted)
{
    const std::size_t n = Recs.size();
    if (n < 3) return;
    const bool closed = std::fabs(Recs[0].X - Recs[n - 1].X) < 1e-6 && std::fabs(Recs[0].Y - Recs[n - 1].Y) < 1e-6;
    for (int pass = 0; pass < Passes; ++pass) {
        std::vector<TPoly_Rec> next = Recs;
        if (closed && (!Faulted || Recs[0].Near_Fault)) {
            next[0].X = (Recs[0].X + Recs[1].X + Recs[n - 2].X) / 3;
            next[0].Y = (Recs[0].Y + Recs[1].Y + Recs[n - 2].Y) / 3;
        }
        if (closed && Faulted) next[0].Near_Fault = true;
        for (std::size_t i = 1; i + 1 < n; ++i) {
            next[i].X = (Recs[i - 1].X + Recs[i].X + Recs[i + 1].X) / 3;
            next[i].Y = (Recs[i - 1].Y + Recs[i].Y + Recs[i + 1].Y) / 3;
        }
        if (closed) next[n - 1] = next[0];
        Recs = std::move(next);
    }
}

// ---------------------------------------------------------------- cell tracing

namespace {

// Corners of triangle t (1 west, 2 north, 3 east, 4 south) among SW 0, NW 1, NE 2, SE 3.
constexpr int Corner_A[5] = {0, 0, 1, 2, 3};
constexpr int Corner_B[5] = {0, 1, 2, 3, 0};
constexpr std::uint8_t Status_Bit[5] = {0, csWest, csNorth, csEast, csSouth};
// The code entered when leaving triangle t through centre-A and through centre-B.
constexpr int Through_A[5] = {0, 41, 11, 21, 31};
constexpr int Through_B[5] = {0, 22, 32, 42, 12};

bool Valid(double v) { return v > No_Data_Limit; }

}  // namespace

bool THoop::Crossed(double a, double b) const
{
    return Valid(a) && Valid(b) && ((a < Contour_Level && Contour_Level < b) || (b < Contour_Level && Contour_Level < a));
}

bool THoop::Cell_Corners(int i, int j, TCorner (&c)[4]) const
{
    const TSlice& g = *Grid;
    const double x0 = g.X_Min + i * g.X_Spacing, x1 = x0 + g.X_Spacing;
    const double y0 = g.Y_Min + j * g.Y_Spacing, y1 = y0 + g.Y_Spacing;
    c[0] = {x0, y0, g.At(i, j)};
    c[1] = {x0, y1, g.At(i, j + 1)};
    c[2] = {x1, y1, g.At(i + 1, j + 1)};
    c[3] = {x1, y0, g.At(i + 1, j)};
    return Valid(c[0].V) && Valid(c[1].V) && Valid(c[2].V) && Valid(c[3].V);
}

int THoop::Trace_Triangle(int code, const TCorner (&c)[4], const TCorner& centre)
{
    const int t = code / 10, entry = code % 10;
    // Edge 0 is A-B, edge 1 centre-B, edge 2 centre-A.
    const TCorner v[3] = {c[Corner_A[t]], c[Corner_B[t]], centre};
    const auto edge_of = [](int p, int q) { return p + q == 1 ? 0 : (p + q == 3 ? 1 : 2); };
    const auto crossing = [&](int e) {
        const TCorner& p = e == 0 ? v[0] : v[2];
        const TCorner& q = e == 2 ? v[0] : v[1];
        const double dv = q.V - p.V;
        const double f = dv != 0 ? (Contour_Level - p.V) / dv : 0.5;
        return TPoint2{p.X + (q.X - p.X) * f, p.Y + (q.Y - p.Y) * f};
    };
    int crossed[2];
    bool adds = true;
    if (v[0].V == v[1].V) {
        crossed[0] = 1, crossed[1] = 2;
        adds = std::fabs(centre.V - v[0].V) >= 1e-8;
    } else {
        int order[3] = {0, 1, 2};
        std::sort(order, order + 3, [&](int a, int b) { return v[a].V < v[b].V; });
        crossed[0] = edge_of(order[0], order[2]);
        crossed[1] = Contour_Level > v[order[1]].V ? edge_of(order[1], order[2]) : edge_of(order[0], order[1]);
    }
    const int exit = crossed[0] == entry ? crossed[1] : crossed[0];
    const int in = exit == crossed[0] ? crossed[1] : crossed[0];
    if (adds) {
        const TPoint2 from = First_Segment ? crossing(in) : TPoint2{Prev_X2, Prev_Y2};
        const TPoint2 to = crossing(exit);
        Add_Segment(from, to);
        Prev_X2 = to.X, Prev_Y2 = to.Y;
        First_Segment = false;
    }
    return exit == 0 ? 40 + 10 * t : exit == 2 ? Through_A[t] : Through_B[t];
}

void THoop::Add_Segment(const TPoint2& p, const TPoint2& q)
{
    if (Vertices.empty()) {
        Vertices.push_back(p);
        Vertices.push_back(q);
        return;
    }
    const double dx = q.X - p.X, dy = q.Y - p.Y;
    if (dx * dx + dy * dy < Minimum_Segment_Length) return;
    Vertices.push_back(q);
}

xyz_type THoop::World(const TPoint2& p) const
{
    if (Orientation == 2) return {p.X, Slice_Y, p.Y};
    if (Orientation == 3) return {Slice_X, p.X, p.Y};
    return {p.X, p.Y, Slice_Z};
}

void THoop::Flush(bool Closed)
{
    if (Vertices.size() < 2) return;
    if (Vertices.size() == 2) {
        if (Vertices[0].X == Vertices[1].X && Vertices[0].Y == Vertices[1].Y) return;
        Zb3D.line(Group_Elem, "", contour_color, contour_thickness, psSolid, World(Vertices[0]), World(Vertices[1]));
        return;
    }
    if (Closed) Vertices.push_back(Vertices.front());
    Poly1.Start();
    for (const TPoint2& p : Vertices) Poly1.Add(p.X, p.Y, false);
    Poly1.Smooth(smoothing_passes);
    Poly2.Copy(Poly1);
    TScene_Element* pl = Zb3D.polyline(Group_Elem, "", Line_Type);
    for (int k = 0; k < Poly2.Counter(); ++k) {
        double x, y;
        bool fault;
        Poly2.Get(k, x, y, fault);
        Zb3D.vertex(pl, World({x, y}));
    }
}

namespace {

// The neighbouring cell and the code entered for an exit code.
void Step(int exit, int& i, int& j, int& code)
{
    switch (exit) {
    case 50: --i, code = 30; break;
    case 60: ++j, code = 40; break;
    case 70: ++i, code = 10; break;
    default: --j, code = 20; break;
    }
}

}  // namespace

bool THoop::Trace_Cell(int i, int j, int& code, const TCorner (&c)[4], const TCorner& centre)
{
    do {
        const int t = code / 10;
        if (Cell_Status(i, j) & Status_Bit[t]) return false;
        const int next = Trace_Triangle(code, c, centre);
        Cell_Status(i, j) |= Status_Bit[t];
        ++Segments;
        code = next;
    } while (code < 50);
    return true;
}

void THoop::Walk_Open(TNode_loc& start)
{
    Vertices.clear();
    First_Segment = true;
    start.Used = true;
    int i = start.Column, j = start.Row, code = start.Code;
    const int nx = Grid->X_Nodes, ny = Grid->Y_Nodes;
    for (;;) {
        TCorner c[4];
        if (!Cell_Corners(i, j, c)) break;
        if (c[0].V >= Contour_Level && c[1].V >= Contour_Level && c[2].V >= Contour_Level &&
            c[3].V >= Contour_Level)
            break;
        TCorner centre{(c[0].X + c[2].X) / 2, (c[0].Y + c[2].Y) / 2, (c[0].V + c[1].V + c[2].V + c[3].V) / 4};
        double step = std::max(Contour_Level / 100000, 1e-5);
        while (centre.V == c[0].V || centre.V == c[1].V || centre.V == c[2].V || centre.V == c[3].V) {
            const double raised = centre.V + step;
            if (raised == centre.V) step *= 2;
            else centre.V = raised;
        }
        if (!Trace_Cell(i, j, code, c, centre)) break;
        Step(code, i, j, code);
        if (i < 0 || j < 0 || i >= nx - 1 || j >= ny - 1) break;
        if (i == start.Column && j == start.Row) break;
    }
    Flush(false);
}

void THoop::Walk_Closed(int si, int sj, int code)
{
    Vertices.clear();
    First_Segment = true;
    Segments = 0;
    int i = si, j = sj;
    bool closed = false;
    const int nx = Grid->X_Nodes, ny = Grid->Y_Nodes;
    for (;;) {
        TCorner c[4];
        Cell_Corners(i, j, c);
        int valid = 0;
        double sum = 0;
        for (int k = 0; k < 4; ++k)
            if (Valid(c[k].V)) ++valid, sum += c[k].V;
        for (int t = 1; t <= 4; ++t)
            if (!Valid(c[Corner_A[t]].V) || !Valid(c[Corner_B[t]].V)) Cell_Status(i, j) |= Status_Bit[t];
        if (valid < 2 || Cell_Status(i, j) == 15) break;
        const TCorner centre{(c[0].X + c[2].X) / 2, (c[0].Y + c[2].Y) / 2, sum / valid};
        if (!Trace_Cell(i, j, code, c, centre)) {
            closed = i == si && j == sj;
            break;
        }
        Step(code, i, j, code);
        if (i <= 0 || j <= 0 || i >= nx - 1 || j >= ny - 1) break;
        if (Cell_Status(i, j) & Status_Bit[code / 10]) {
            closed = i == si && j == sj;
            break;
        }
    }
    if (Segments > 0) Flush(closed);
}

bool THoop::Contour_Slice(TSlice& Slice, TScene_Element* Group)
{
    Grid = &Slice;
    Group_Elem = Group;
    const int nx = Slice.X_Nodes, ny = Slice.Y_Nodes;
    if (nx < 2 || ny < 2) return true;
    double lo = 1e300, hi = -1e300;
    for (double v : Slice.Values)
        if (Valid(v)) lo = std::min(lo, v), hi = std::max(hi, v);
    if (hi >= lo) {
        // A node never equals the level by accident; the seed is fixed per run.
        std::uniform_real_distribution<double> jitter(0, (hi - lo) / 1e20);
        for (double& v : Slice.Values)
            if (Valid(v)) v += jitter(Jitter);
    }
    double plo = 1e300, phi = -1e300;
    const auto edge_node = [&](int i, int j) {
        const double v = Slice.At(i, j);
        if (Valid(v)) plo = std::min(plo, v), phi = std::max(phi, v);
    };
    for (int i = 0; i < nx; ++i) edge_node(i, 0), edge_node(i, ny - 1);
    for (int j = 0; j < ny; ++j) edge_node(0, j), edge_node(nx - 1, j);
    perimeter_nodes_equal = phi - plo < 1e-7;
    Minimum_Segment_Length = std::pow(Slice.X_Spacing / 50, 2) + std::pow(Slice.Y_Spacing / 50, 2);
    Status.assign(static_cast<std::size_t>(nx) * ny, 0);
    Starting_Nodes.clear();
    Starting_Nodes.reserve(static_cast<std::size_t>(2 * nx + 2 * ny));

    if (!perimeter_nodes_equal) {
        for (int j = 0; j + 1 < ny; ++j) {
            if (Crossed(Slice.At(0, j), Slice.At(0, j + 1))) Starting_Nodes.push_back({0, j, 10, false});
            if (Crossed(Slice.At(nx - 1, j), Slice.At(nx - 1, j + 1))) Starting_Nodes.push_back({nx - 2, j, 30, false});
        }
        for (int i = 0; i + 1 < nx; ++i) {
            if (Crossed(Slice.At(i, ny - 1), Slice.At(i + 1, ny - 1))) Starting_Nodes.push_back({i, ny - 2, 20, false});
            if (Crossed(Slice.At(i, 0), Slice.At(i + 1, 0))) Starting_Nodes.push_back({i, 0, 40, false});
        }
        for (TNode_loc& s : Starting_Nodes)
            if (!s.Used) Walk_Open(s);
        if (Global_Abort_Requested()) return false;
    }

    for (int i = 1; i <= nx - 2; ++i)
        for (int j = 1; j <= ny - 2; ++j) {
            if (Cell_Status(i, j) == 15) continue;
            TCorner c[4];
            Cell_Corners(i, j, c);
            const int order[4] = {4, 1, 2, 3};  // south, west, north, east
            int code = 0;
            for (int t : order)
                if (!(Cell_Status(i, j) & Status_Bit[t]) && Crossed(c[Corner_A[t]].V, c[Corner_B[t]].V)) {
                    code = 10 * t;
                    break;
                }
            if (!code) {
                Cell_Status(i, j) = 15;
                continue;
            }
            Walk_Closed(i, j, code);
        }
    return !Global_Abort_Requested();
}

// ---------------------------------------------------------------- the model

bool THoop::Contour_Solid()
{
    TScene_Element* mesh = Zb3D.group(Zb3D.DataNode, "Iso-Mesh");
    TSolid model;
    if (!Load_Solid_Logged(&model, solid_model_name, "iso-mesh solid model", nullptr, false)) return false;
    Jitter.seed(20240611);
    Line_Type = {psSolid, contour_thickness, contour_color, 0};
    const auto refused = [](std::int32_t spacing, const char* family) {
        if (spacing >= 1) return false;
        Current_Logger->Add(std::string("Warning: The iso-mesh ") + family +
                            " spacing is below 1; those isolines are not drawn.");
        return true;
    };

    // One family: slices k = 0, step, ... below count, each a grid over two of the model's axes.
    const auto family = [&](int orientation, TScene_Element* g, int step, int count, int nx, double x0, double dx,
                            int ny, double y0, double dy, const std::function<float(int k, int a, int b)>& value,
                            const std::function<void(int k)>& place) {
        Orientation = orientation;
        for (int k = 0; k < count; k += step) {
            TSlice s{nx, ny, x0, y0, dx, dy, {}};
            s.Values.resize(static_cast<std::size_t>(nx) * ny);
            for (int a = 0; a < nx; ++a)
                for (int b = 0; b < ny; ++b) s.At(a, b) = value(k, a, b);
            place(k);
            if (!Contour_Slice(s, g)) return false;
        }
        return true;
    };
    const TSolid& m = model;
    TScene_Element* g = Zb3D.group(mesh, "Horizontal Isolines");
    if (Plot_Horizontals && !refused(Horizontal_Spacing, "horizontal") &&
        !family(1, g, Horizontal_Spacing, m.Z_Nodes, m.X_Nodes, m.X_Min, m.X_Spacing, m.Y_Nodes, m.Y_Min,
                m.Y_Spacing, [&](int k, int x, int y) { return m.Node(x, y, k); },
                [&](int k) { Slice_Z = m.Z_Global(k); }))
        return true;
    if (Plot_East_West && !refused(East_West_Spacing, "east-west") &&
        !family(2, Zb3D.group(mesh, "East/West Isolines"), East_West_Spacing, m.Y_Nodes, m.X_Nodes, m.X_Min,
                m.X_Spacing, m.Z_Nodes, m.Z_Min, m.Z_Spacing, [&](int k, int x, int z) { return m.Node(x, k, z); },
                [&](int k) { Slice_Y = m.Y_Global(k); }))
        return true;
    if (Plot_North_South && !refused(North_South_Spacing, "north-south"))
        family(3, Zb3D.group(mesh, "North/South Isolines"), North_South_Spacing, m.X_Nodes, m.Y_Nodes, m.Y_Min,
               m.Y_Spacing, m.Z_Nodes, m.Z_Min, m.Z_Spacing, [&](int k, int y, int z) { return m.Node(k, y, z); },
               [&](int k) { Slice_X = m.X_Global(k); });
    return true;
}

bool Make_Iso_Mesh(const std::string& model_name, Zb3D_Object& writer)
{
    THoop h(writer, model_name);
    h.Contour_Level = Read_Opt_Float("BLOCK_DIAGRAM", "ISOMESH_CUTOFF_LEVEL", 0);
    h.contour_color = Read_Opt_Color("BLOCK_DIAGRAM", "ISOMESH_COLOR", 0);
    h.contour_thickness = Read_Opt_Int("BLOCK_DIAGRAM", "ISOMESH_THICKNESS", 0);
    h.smoothing_passes = Read_Opt_Int("BLOCK_DIAGRAM", "ISOMESH_SMOOTHING_PASSES", 0);
    h.Plot_Horizontals = Read_Opt_Bool("BLOCK_DIAGRAM", "ISOMESH_PLOT_HORIZONTALS", false);
    h.Horizontal_Spacing = Read_Opt_Int("BLOCK_DIAGRAM", "ISOMESH_HORIZONTAL_SPACING", 0);
    h.Plot_East_West = Read_Opt_Bool("BLOCK_DIAGRAM", "ISOMESH_EAST_WEST", false);
    h.East_West_Spacing = Read_Opt_Int("BLOCK_DIAGRAM", "ISOMESH_EAST_WEST_SPACING", 0);
    h.Plot_North_South = Read_Opt_Bool("BLOCK_DIAGRAM", "ISOMESH_NORTH_SOUTH", false);
    h.North_South_Spacing = Read_Opt_Int("BLOCK_DIAGRAM", "ISOMESH_NORTH_SOUTH_SPACING", 0);
    return h.Contour_Solid();
}

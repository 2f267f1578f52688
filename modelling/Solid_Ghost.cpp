// The ghost mask of TSolid: the control model that tells the interpolators which voxels to
// compute, the assignment of values to the voxels that fault surfaces cut, and the per-state
// report.

#include "modelling/Solid_Ghost.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SpatialFilter.h"
#include "gridding/Delaunay.h"
#include "gridding/Fault_Geometry.h"
#include "gridding/Faults.h"
#include "gridding/Tri_Gridding.h"
#include "gridding/VN_Grid.h"
#include "modelling/Convex_Hull.h"
#include "modelling/Diagram_Conversions.h"
#include "modelling/Harmonize.h"
#include "modelling/Model_Checks.h"
#include "modelling/Point_Core.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "settings/Logger.h"
#include "settings/Standby.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every message goes through Current_Logger, which must be set before any function here runs,
// since the pointer is used as it is.
void Say(const std::string& line) { Current_Logger->Add(line); }

using TPolygon_List = std::vector<std::unique_ptr<PolyStream_Object>>;

// The vertices go in as given and no closing vertex is added, so the caller must supply them in
// order around the outline.
std::unique_ptr<PolyStream_Object> Polygon_Of(const TXYArray& vertices)
{
    auto p = std::make_unique<PolyStream_Object>();
    for (const xy_type& v : vertices) p->Add_Point(v);
    return p;
}

// The clipping polygons of the control model; empty when the source yields none.
TPolygon_List Build_Polygons(const TPoints& Points, const TGhost_Options& o)
{
    // The list stays empty on every failed path, and that is the only failure signal: the caller
    // then drops the polygon filter and carries on.
    TPolygon_List list;
    switch (o.Polygon_Type) {
    case 0: {  // Build_Hull_Clip_Polygon
        TXYArray hull;
        // All control points enter the hull in XY only. Convex_Hull_Buffered then turns this same
        // array into the hull, so it no longer holds the points afterwards.
        for (int i = 0; i < Points.Population; ++i) hull.push_back({Points.Dat[i].X, Points.Dat[i].Y});
        if (!Convex_Hull_Buffered(hull, o.poly_convex_hull_offset))
            Say("Error: Unable to create clipping perimeter (convex hull) from control points.");
        else if (hull.size() >= 3)
            list.push_back(Polygon_Of(hull));
        break;
    }
    case 1: {
        auto p = std::make_unique<PolyStream_Object>();
        p->Load_From_DB(o.Polygon_Table);
        // Fewer than three points enclose no area, so such a source counts as no polygon and falls
        // through to the message below.
        if (p->Total_Points >= 3) list.push_back(std::move(p));
        break;
    }
    case 2: {
        auto p = std::make_unique<PolyStream_Object>();
        p->Load_From_Vndat_File(o.Polygon_file);
        if (p->Total_Points >= 3) list.push_back(std::move(p));
        break;
    }
    case 3:
        // This is the one source that can yield several polygons. A null result leaves the list
        // empty, like a diagram without polygons.
        if (auto polygons = Load_Diagram_Polygons(o.Polygon_zb2d)) list = std::move(*polygons);
        break;
    default:
        break;
    }
    // Failures are reported in one place after the sources have been tried. A Polygon_Type outside
    // 0 to 3 also ends with an empty list, but without a message.
    if (list.empty()) switch (o.Polygon_Type) {
        case 0: Say("Error: Unable to create a clipping polygon based on the control points."); break;
        case 1: Say("Error: The clipping polygon table " + o.Polygon_Table + " contains less than three points."); break;
        case 2: Say("Error: The clipping polygon file " + o.Polygon_file + " contains less than three points."); break;
        case 3: Say("Error: The clipping polygon Vn2D file " + o.Polygon_zb2d + " contains no polygons."); break;
        default: break;
        }
    return list;
}

// A surface grid of the control model, harmonized to the solid's XY geometry; null when it
// cannot be had (the failure already said).
bool Load_Surface(const TSolid& solid, const std::string& name, const std::string& what, const std::string& caption,
                  const std::string& failure, std::unique_ptr<TVN_Grid>& grid)
{
    grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), name, what, nullptr, true)) {
        Say(failure + " (" + name + ")");
        grid.reset();
        return false;
    }
    // Harmonizing gets the owning pointer itself, so the grid behind it may be replaced. Its
    // result is passed on because Initialize_Ghost must stop when the surface does not fit the
    // solid.
    return Harmonize_Grid(caption, "Solid Model", grid, Solid_XY_Dimensions(solid));
}

}  // namespace

bool Initialize_Ghost(TSolid& Solid, const TPoints& Points, bool Distance_Filter, double distance_cutoff,
                      bool Superface_Filter, const std::string& Superface_name, double Superface_buffer_size,
                      bool Subface_Filter, const std::string& Subface_name, double Subface_buffer_size,
                      bool Poly_Filter, int Polygon_Type, const std::string& Polygon_Table,
                      const std::string& Polygon_file, const std::string& Polygon_zb2d, bool poly_ignore_exterior,
                      double poly_convex_hull_offset, bool Faulted, bool Constrained,
                      const std::string& Constrainer_Solid, bool Envelope, double Envelope_Expansion,
                      double Envelope_Depth_Offset, bool Envelope_Capped)
{
    // Each argument is copied to the field of the same name. A field added to TGhost_Options but
    // not here keeps its default for callers of this overload.
    TGhost_Options o;
    o.Distance_Filter = Distance_Filter;
    o.distance_cutoff = distance_cutoff;
    o.Superface_Filter = Superface_Filter;
    o.Superface_name = Superface_name;
    o.Superface_buffer_size = Superface_buffer_size;
    o.Subface_Filter = Subface_Filter;
    o.Subface_name = Subface_name;
    o.Subface_buffer_size = Subface_buffer_size;
    o.Poly_Filter = Poly_Filter;
    o.Polygon_Type = Polygon_Type;
    o.Polygon_Table = Polygon_Table;
    o.Polygon_file = Polygon_file;
    o.Polygon_zb2d = Polygon_zb2d;
    o.poly_ignore_exterior = poly_ignore_exterior;
    o.poly_convex_hull_offset = poly_convex_hull_offset;
    o.Faulted = Faulted;
    o.Constrained = Constrained;
    o.Constrainer_Solid = Constrainer_Solid;
    o.Envelope = Envelope;
    o.Envelope_Expansion = Envelope_Expansion;
    o.Envelope_Depth_Offset = Envelope_Depth_Offset;
    o.Envelope_Capped = Envelope_Capped;
    return Initialize_Ghost(Solid, Points, o);
}

bool Initialize_Ghost(TSolid& Solid)
{
    // With default options every filter and the envelope are off, so the empty point set is never
    // read and the mask keeps its initial fill.
    TPoints none;
    return Initialize_Ghost(Solid, none, TGhost_Options{});
}

namespace {

// The envelope of the control points, layer by layer from the bottom, then its cap and depth
// offset. Run after the summary line: its changes are not counted there.
void Apply_Interpolation_Envelope(TSolid& s, const TPoints& Points, const TGhost_Options& o)
{
    Say("Creating interpolation envelope ...");
    TVN_Grid env;
    env.Set_Dimensions_And_Allocate_Grid_Memory(s.X_Min, s.X_Spacing, s.X_Nodes, s.Y_Min, s.Y_Spacing, s.Y_Nodes);
    env.X_Max = s.X_Max;
    env.Y_Max = s.Y_Max;
    // The flags are cleared once, before the layer loop, and not per layer: a column covered by
    // one layer's hull stays covered in all layers above it. The loop must therefore run from the
    // bottom up.
    env.Data.Fill(0);
    const double half = s.Z_Spacing / 2;
    for (int k = 0; k < s.Z_Nodes; ++k) {
        // A layer reaches half a spacing either side of its node. With Z 100 and spacing 10 it
        // takes points from 95 to 105, both ends included, so a point on a shared boundary can
        // count in two layers.
        const double top = s.Z_Global(k) + half, bottom = top - s.Z_Spacing;
        TXYArray hull;
        for (int p = 0; p < Points.Population; ++p) {
            const xyzg_type& q = Points.Dat[static_cast<std::size_t>(p)];
            if (q.Z >= bottom && q.Z <= top) hull.push_back({q.X, q.Y});
        }
        // A layer whose points give no hull adds nothing, and the columns gathered from the layers
        // below still apply to it.
        if (Convex_Hull_Buffered(hull, o.Envelope_Expansion)) {
            std::unique_ptr<PolyStream_Object> poly = Polygon_Of(hull);
            // A fixed factor: the same envelope on every run and for any number of workers.
            poly->Add_Tiny_Random_Numbers_To_Vertex_Coordinates();
            for (int i = 0; i < s.X_Nodes; ++i)
                for (int j = 0; j < s.Y_Nodes; ++j)
                    if (poly->Inside(s.X_Global(i), s.Y_Global(j))) env.Data[i][j] = 1;
        }
        // Only voxels outside the gathered footprint are changed, whatever state the filters gave
        // them; those inside keep theirs. Layers below the first hull are closed completely,
        // because every flag is still 0.
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < s.Y_Nodes; ++j)
                if (env.Node(i, j) < 0.5) s.Ghost[i][j][k] = Defined_Node;
    }
    if (o.Envelope_Capped) {
        // The map finds a cell's highest point, while the vector remembers the order in which
        // cells first appeared, so the cap points are added in input order and not in key order.
        std::vector<std::pair<int, int>> keys;
        std::map<std::pair<int, int>, double> top_z;
        for (int p = 0; p < Points.Population; ++p) {
            const xyzg_type& q = Points.Dat[static_cast<std::size_t>(p)];
            const std::pair<int, int> key{s.X_Loc(q.X), s.Y_Loc(q.Y)};
            auto it = top_z.find(key);
            if (it == top_z.end()) {
                top_z.emplace(key, q.Z);
                keys.push_back(key);
            } else if (q.Z > it->second) {
                it->second = q.Z;
            }
        }
        TParticles cap;
        cap.Initialize(XYZ_Particles);
        // Each cell gives one point at its node position with its highest Z. Points at Z 40, 55
        // and 50 in one cell become a single cap point at 55.
        for (const auto& key : keys) cap.Add_XYZ(0, s.X_Global(key.first), s.Y_Global(key.second), top_z[key]);
        const bool enough = cap.Finalize(3, false, true, "");
        if (enough) {
            // The footprint flags are no longer needed, so the same grid now receives the cap
            // surface, which already has the solid's nodes.
            Interpolate_Triangulation(env, Triangulate_Subdivided(cap, 0), true, No_Data_Value, false);
        } else {
            // Too few cells for a cap surface: nothing is capped.
            env.Data.Fill(No_Data_Value);
        }
        cap.Clear();
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < s.Y_Nodes; ++j) {
                const double c = env.Node(i, j);
                // A null cap node sets no limit, so its column keeps the state the layer loop
                // left.
                if (TVN_Grid::Is_Null(c)) continue;
                for (int k = 0; k < s.Z_Nodes; ++k)
                    if (s.Z_Global(k) > c) s.Ghost[i][j][k] = Defined_Node;
            }
    }
    // This comes after the cap on purpose: a column with no voxel left to compute has no lowest
    // one and is skipped, so the offset does not reopen it.
    if (o.Envelope_Depth_Offset > 1e-5) {
        // The offset becomes whole layers, with halves going to the even number. At spacing 5, an
        // offset of 12 gives 2 layers (2.4) and 17.5 gives 4 (3.5).
        const int n = static_cast<int>(Round_Half_Even(o.Envelope_Depth_Offset / s.Z_Spacing));
        for (int i = 0; i < s.X_Nodes; ++i)
            for (int j = 0; j < s.Y_Nodes; ++j) {
                int low = -1;
                for (int k = 0; k < s.Z_Nodes && low < 0; ++k)
                    if (s.Ghost[i][j][k] == Undefined_Node) low = k;
                if (low < 0) continue;
                // Opens the n layers below the lowest open voxel, replacing whatever state they
                // had, and stops at layer 0. With low 7 and n 2, layers 7, 6 and 5 are open; with
                // low 1, only 1 and 0.
                for (int k = low; k >= std::max(0, low - n); --k) s.Ghost[i][j][k] = Undefined_Node;
            }
    }
}

}  // namespace

bool Initialize_Ghost(TSolid& s, const TPoints& Points, const TGhost_Options& Options)
{
    // A copy, because the polygon filter may be switched off below while the caller's options must
    // stay unchanged.
    TGhost_Options o = Options;
    Say("Initializing control model ...");
    // The mask is sized and filled before anything is loaded, so an early return leaves every
    // voxel Undefined_Node, not a mask from a previous run.
    s.Ghost.Resize(s.X_Nodes, s.Y_Nodes, s.Z_Nodes);
    s.Ghost.Fill(Undefined_Node);

    std::unique_ptr<TVN_Grid> superface, subface;
    if (o.Superface_Filter &&
        !Load_Surface(s, o.Superface_name, "ghost superface grid", "Superface Grid",
                      "Error: Unabled to load superface filter", superface))
        return false;
    if (o.Subface_Filter &&
        !Load_Surface(s, o.Subface_name, "ghost subface grid", "Subface Grid", "Unabled to load subface filter",
                      subface))
        return false;

    // The buffers widen the excluded zone: down from the superface and up from the subface. At
    // spacing 2 a size of 1.5 gives 3 units, so under a superface at 100 a voxel at 98 is excluded
    // (101 >= 100) and one at 96 is not.
    const double superface_buffer = s.Z_Spacing * o.Superface_buffer_size;
    const double subface_buffer = s.Z_Spacing * o.Subface_buffer_size;
    // The absolute value lets a negative cut-off act like a positive one. The search box needs r,
    // while the distance test compares squares and so needs no root.
    const double r = o.Distance_Filter ? std::fabs(o.distance_cutoff) : 0;
    const double r2 = o.Distance_Filter ? o.distance_cutoff * o.distance_cutoff : 0;

    TPolygon_List polygons;
    if (o.Poly_Filter) {
        polygons = Build_Polygons(Points, o);
        if (polygons.empty()) o.Poly_Filter = false;
    }

    std::unique_ptr<TSolid> constrainer;
    if (o.Constrained) {
        constrainer = std::make_unique<TSolid>();
        if (!Load_Solid_Logged(constrainer.get(), o.Constrainer_Solid, "ghost constraining solid", nullptr, false))
            return false;
    }

    // Marks voxels by walking a small box around each point, which avoids measuring every voxel
    // against every point. Without points, nothing is marked and every voxel still open later
    // becomes Distance_Node.
    TVoxel_Array<std::uint8_t> near;
    if (o.Distance_Filter) {
        Say("Initializing maximum-distance filter ...");
        near.Resize(s.X_Nodes, s.Y_Nodes, s.Z_Nodes);
        near.Fill(0);
        for (int p = 0; p < Points.Population; ++p) {
            const xyzg_type& q = Points.Dat[static_cast<std::size_t>(p)];
            // The box is one node wider than the radius on each side, so rounding in the index
            // conversion cannot lose a voxel; the exact test below decides. The limits are clamped
            // to keep the indexes inside the mask.
            const int i0 = std::max(0, s.X_Loc(q.X - r) - 1), i1 = std::min(s.X_Nodes - 1, s.X_Loc(q.X + r) + 1);
            const int j0 = std::max(0, s.Y_Loc(q.Y - r) - 1), j1 = std::min(s.Y_Nodes - 1, s.Y_Loc(q.Y + r) + 1);
            const int k0 = std::max(0, s.Z_Loc(q.Z - r) - 1), k1 = std::min(s.Z_Nodes - 1, s.Z_Loc(q.Z + r) + 1);
            for (int i = i0; i <= i1; ++i)
                for (int j = j0; j <= j1; ++j)
                    for (int k = k0; k <= k1; ++k) {
                        const double dx = s.X_Global(i) - q.X, dy = s.Y_Global(j) - q.Y, dz = s.Z_Global(k) - q.Z;
                        // The comparison is strict. With a cut-off of 10, a voxel 6 and 8 units
                        // away in X and Y gives 100 < 100 and is not marked, and a cut-off of 0
                        // marks nothing.
                        if (dx * dx + dy * dy + dz * dz < r2) near[i][j][k] = 1;
                    }
        }
    }

    // 64-bit counters, since the product of three node counts can exceed the range of int.
    std::int64_t ignored = 0, total = 0;
    for (int k = 0; k < s.Z_Nodes; ++k) {
        const double z = s.Z_Global(k);
        for (int j = 0; j < s.Y_Nodes; ++j) {
            const double y = s.Y_Global(j);
            for (int i = 0; i < s.X_Nodes; ++i) {
                const double x = s.X_Global(i);
                TNode_Status state = Undefined_Node;
                // The state also serves as the chain's stop flag: each later test runs only while
                // it is still Undefined_Node, so reordering the tests changes the reported reason.
                // The grid pointer is null when its filter is off.
                if (superface && z + superface_buffer >= superface->Node(superface->X_Local(x), superface->Y_Local(y)))
                    state = Superface_Node;
                // The subface buffer works upwards. With the surface at 50 and a buffer of 3, a
                // voxel at 52 is excluded (50 >= 49) and one at 54 stays open (50 < 51).
                if (state == Undefined_Node && subface &&
                    subface->Node(subface->X_Local(x), subface->Y_Local(y)) >= z - subface_buffer)
                    state = Subface_Node;
                if (state == Undefined_Node && o.Poly_Filter) {
                    bool inside = false;
                    // The polygons act as a union: lying inside one is enough, so the search ends
                    // at the first hit.
                    for (const auto& poly : polygons)
                        if (poly->Inside(x, y)) {
                            inside = true;
                            break;
                        }
                    // One comparison covers both modes. With the flag true a voxel outside (false)
                    // differs and is clipped; with it false a voxel inside (true) differs and is
                    // clipped.
                    if (inside != o.poly_ignore_exterior) state = Clipped_Node;
                }
                // The constraining solid acts as a yes/no mask split at 0.5. Its nulls are large
                // negative numbers, so they fall below the limit and clip the voxel too.
                if (state == Undefined_Node && constrainer && constrainer->Node(i, j, k) < 0.5f) state = Clipped_Node;
                if (state == Undefined_Node && o.Distance_Filter && !near[i][j][k]) state = Distance_Node;
                if (state != Undefined_Node) ++ignored;
                s.Ghost[i][j][k] = state;
                ++total;
            }
        }
        Current_Logger->Percent(k, s.Z_Nodes);
    }
    // A model without nodes reports 0 percent and avoids dividing by zero.
    const double percent = total > 0 ? 100.0 * static_cast<double>(ignored) / static_cast<double>(total) : 0.0;
    Say("Control model has been initialized.  " + Int64_To_Grouped_Text(ignored) + " (" + Float_To_Text(percent, 1) +
        "%) of " + Int64_To_Grouped_Text(total) + " nodes will be ignored.");

    if (o.Envelope) Apply_Interpolation_Envelope(s, Points, o);
    return true;
}

// ============================================================ fault nodes

bool Assign_G_Values_To_Fault_Nodes(TSolid& s, bool NoNullCheck, int Assignment_Type, double Other_Value)
{
    // Half a cell in each direction, used to step from a voxel's node to the corners of its cell.
    const double a = s.X_Spacing / 2, b = s.Y_Spacing / 2, c = s.Z_Spacing / 2;
    TSpatial_Filter filter(false);
    // Uses the program's shared fault set when there is one; otherwise a temporary one that lives
    // until this function returns.
    std::unique_ptr<TFaults> own;
    TFaults* faults = Faults;
    if (!faults) {
        own = std::make_unique<TFaults>();
        faults = own.get();
    }
    TFDQuery& qf = *faults->qFaults;
    // Closing first makes Open run the query again, so the loop sees the current fault rows and
    // not an earlier result.
    qf.Close();
    qf.Open();
    qf.FetchAll();
    int n = 0;
    for (qf.First(); !qf.Eof(); qf.Next()) {
        if (!qf.FieldByName("Enabled").AsBoolean()) continue;
        // Counts enabled faults only, so the number in the progress window is a running one and
        // not the FaultId.
        ++n;
        Standby_Show("Assigning G-Values to Fault #" + std::to_string(n) + " Nodes", false);
        const TField& gfield = qf.FieldByName("GValue");
        // A fault without a GValue gets No_Data_Value, which assignment type 0 then writes into
        // the voxels it cuts.
        const double g_value = gfield.IsNull() ? No_Data_Value : gfield.AsFloat();
        TFDQuery& qt = *faults->qTriangles;
        // The triangle query is reopened for each fault, because a new Id takes effect only when
        // the query opens.
        qt.Close();
        qt.ParamByName("Id").SetAsInteger(qf.FieldByName("FaultId").AsInteger());
        qt.Open();
        const int count = qt.RecordCount();
        int number = 0;
        for (qt.First(); !qt.Eof(); qt.Next()) {
            TFault_Triangle t;
            faults->LoadTriangle(t);
            double x_lo, x_hi, y_lo, y_hi, z_lo, z_hi;
            // The ranges are reset for each triangle; otherwise the box would keep growing over
            // the whole fault and far more cells would be tested.
            Init_Real_Range(x_lo, x_hi);
            Init_Real_Range(y_lo, y_hi);
            Init_Real_Range(z_lo, z_hi);
            for (const xyz_type& v : {t.V1, t.V2, t.V3}) {
                Update_Real_Range(x_lo, x_hi, v.X);
                Update_Real_Range(y_lo, y_hi, v.Y);
                Update_Real_Range(z_lo, z_hi, v.Z);
            }
            // Only cells in the triangle's bounding box are tested against it. The box may reach
            // past the model, and the Inside check skips those indexes.
            for (int i = s.X_Local(x_lo); i <= s.X_Local(x_hi); ++i)
                for (int j = s.Y_Local(y_lo); j <= s.Y_Local(y_hi); ++j)
                    for (int k = s.Z_Local(z_lo); k <= s.Z_Local(z_hi); ++k) {
                        if (!s.Inside(i, j, k)) continue;
                        const double x = s.X_Global(i), y = s.Y_Global(j), z = s.Z_Global(k);
                        // Builds a cell corner from three signs. With a node at X 100 and spacing
                        // 10, sx of -1 gives 95 and +1 gives 105.
                        const auto P = [&](int sx, int sy, int sz) {
                            return xyz_type{x + sx * a, y + sy * b, z + sz * c};
                        };
                        // The faces are -X, +Y, +X, -Y, top and bottom. Each lists its corners
                        // going round the rectangle, which the split below relies on: corners 0,
                        // 1, 2 and 0, 2, 3 cover the face only in that order.
                        const xyz_type faces[6][4] = {
                            {P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1)},
                            {P(-1, 1, -1), P(-1, 1, 1), P(1, 1, 1), P(1, 1, -1)},
                            {P(1, 1, -1), P(1, 1, 1), P(1, -1, 1), P(1, -1, -1)},
                            {P(-1, -1, -1), P(-1, -1, 1), P(1, -1, 1), P(1, -1, -1)},
                            {P(-1, -1, 1), P(-1, 1, 1), P(1, 1, 1), P(1, -1, 1)},
                            {P(-1, -1, -1), P(-1, 1, -1), P(1, 1, -1), P(1, -1, -1)}};
                        bool cut = false;
                        for (const auto& f : faces) {
                            if (Triangles_Intersect(f[0], f[1], f[2], t.V1, t.V2, t.V3) ||
                                Triangles_Intersect(f[0], f[2], f[3], t.V1, t.V2, t.V3)) {
                                cut = true;
                                break;
                            }
                        }
                        if (!cut) continue;
                        // The spatial filter judges the voxel by its node position, not by where
                        // the triangle crosses the cell.
                        if (filter.Is_Spatially_Filtered(x, y, z, No_Data_Value)) continue;
                        if (!NoNullCheck && TSolid::Is_Null(s.Node(i, j, k))) continue;
                        // Faults write in query order. In a voxel cut by two of them the later
                        // value replaces the earlier one, unless the earlier left a null and
                        // NoNullCheck is off.
                        switch (Assignment_Type) {
                        case 0: s.Save_Node(i, j, k, static_cast<float>(g_value)); break;
                        case 1: s.Save_Node(i, j, k, Null_Voxel); break;
                        case 2: s.Save_Node(i, j, k, static_cast<float>(Other_Value)); break;
                        default: break;
                        }
                    }
            Standby_Progress(++number, count);
        }
        qt.Close();
    }
    qf.Close();
    Standby_Close();
    return true;
}

// ============================================================ diagnostics

std::string Ghost_Diagnostics_Text(const TSolid& Solid)
{
    // The array is indexed by state and ends at Waste_Node. The check in the loop keeps a larger
    // value from writing past the end, so a state added after Waste_Node goes uncounted until the
    // array and the table below are extended.
    std::int64_t counts[Waste_Node + 1] = {};
    const TNode_Status* v = Solid.Ghost.Values();
    for (std::size_t i = 0, n = Solid.Ghost.Count(); i < n; ++i)
        if (v[i] <= Waste_Node) ++counts[v[i]];
    // Each state its own count, Distance_Node included.
    const std::pair<const char*, TNode_Status> lines[] = {
        {"Air: ", Air_Node},          {"Buffer: ", Buffer_Node},     {"Clipped: ", Clipped_Node},
        {"Coned Buffer: ", Coned_Buffer_Node}, {"Coned Ore: ", Coned_Ore_Node}, {"Deep: ", Deep_Node},
        {"Defined: ", Defined_Node},  {"Distance: ", Distance_Node}, {"Ore: ", Ore_Node},
        {"Perimeter: ", Perimeter_Node}, {"Rock: ", Rock_Node},     {"Subface: ", Subface_Node},
        {"Superface: ", Superface_Node}, {"Undefined:  ", Undefined_Node}, {"Waste: ", Waste_Node}};
    std::string text = "Ghost Report:";
    // The CR goes before each line, so the text has none at the end. States with a count of zero
    // are listed too.
    for (const auto& [label, state] : lines) text += std::string("\r") + label + std::to_string(counts[state]);
    return text;
}

void Ghost_Diagnostics_Report(const TSolid& Solid) { Message_Dlg(Ghost_Diagnostics_Text(Solid), mtInformation, {mbOK}); }

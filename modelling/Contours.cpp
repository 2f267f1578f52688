/*
 * Draws the contour map of a grid into the 2D drawing: colour bands, contour lines with labels,
 * and filled swaths along faults. Both renderers take their settings and mesh from ModPlot and
 * write bands before lines. For the lines, Prepare_Contours makes the levels, the contour kernel
 * cuts and chains the segments, and Write_Chains passes each polyline through the shared
 * Contour_Buffer to Save_Polyline. With labels on, lines are held in Kept_Lines until all are
 * traced, and Write_Labelled_Contours then places the labels and cuts the lines around them.
 * Contour_Description, Cell_Area, Min_Length and the label sizes are members set along the way, so
 * the order of these calls matters.
 */
#include "modelling/Contours.h"

#include "core/Mask_Object.h"
#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Mesh.h"
#include "modelling/Mesh_Clip.h"
#include "modelling/ModPlot.h"
#include "plot2d/GPrime.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbText.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Holds the installed unit map renderer, empty until Set_Unit_Map_Renderer fills it;
// Render_Unit_Map tests for that.
TUnit_Map_Renderer& Unit_Map()
{
    static TUnit_Map_Renderer r;
    return r;
}

// Written as a negated comparison so that NaN counts as missing too; z <= No_Data_Limit would let
// it through.
bool Missing(double z) { return !(z > No_Data_Limit); }

// Keeps only the plan position of each fault segment, in the form the contour kernel takes. Fault
// ids are dropped, so Draw_Fault_Gaps goes back to the full segments.
std::vector<XY_Line_Type> Fault_Lines()
{
    std::vector<XY_Line_Type> out;
    for (const TTriSegment& s : Render_Fault_Segments()) out.push_back({s.P1.X, s.P1.Y, s.P2.X, s.P2.Y});
    return out;
}

// The triangles must already be in the drawing's TriangleList, TriangleMesh or TriangleLattice
// when this is called, as each caller sees to. The range is passed in because the callers differ:
// the map's own range, one widened to the data, or the span of packed colours.
void Save_Bands(TGPrime& prime, double z_min, double z_max)
{
    const std::int64_t layer = prime.LayerNumber(ModPlot.Layer_Name + ".Contour Bands");
    TZbObjectFactory::Save_ColorCon(&prime, layer, z_min, z_max,
                                    {.Palette = ModPlot.To_Palette(),
                                     .Contour_Interval = ModPlot.Band_Interval,
                                     .Filter_Low_Values = ModPlot.Omit_Low_Bands,
                                     .Low_Value_Cutoff = ModPlot.Low_Band_Cutoff,
                                     .Filter_High_Values = ModPlot.Omit_High_Bands,
                                     .High_Value_Cutoff = ModPlot.High_Band_Cutoff,
                                     .Opacity = ModPlot.Band_Opacity});
}

// Views the list's memory as an array without copying. Take the pointer after the list has been
// filled, as Faulted_Bands does for the prepared list, because writing more may move the memory.
const triangle_item_type* Triangles_Of(TTriangleList& list)
{
    return reinterpret_cast<const triangle_item_type*>(list.Memory());
}

// The part [t0, t1] of the segment a-b that lies in the rectangle; false when none does or the
// segment only touches it.
bool Segment_In_Rect(const xy_type& a, const xy_type& b, const Rectangle_Type& r, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double d[2] = {b.X - a.X, b.Y - a.Y};
    const double lo[2] = {r.X_Min - a.X, r.Y_Min - a.Y};
    const double hi[2] = {r.X_Max - a.X, r.Y_Max - a.Y};
    for (int k = 0; k < 2; ++k) {
        // A segment parallel to this pair of sides has no crossing to divide by. It is either
        // outside the strip between them for its whole length or not limited by it.
        if (std::fabs(d[k]) < 1e-300) {
            if (lo[k] > 0 || hi[k] < 0) return false;
            continue;
        }
        // The fractions of a-b at which it meets the two sides, swapped when the segment runs
        // towards smaller coordinates. From (0,0) to (10,0) with a rectangle from x = 2 to 5, u is
        // 0.2 and v is 0.5, which become t0 and t1.
        double u = lo[k] / d[k], v = hi[k] / d[k];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return t1 - t0 > 1e-12;
}

// The runs of the polyline outside every rectangle, each at least two points.
std::vector<TXYArray> Cut_Around(const TXYArray& P, const std::vector<Rectangle_Type>& Rects)
{
    std::vector<TXYArray> runs;
    if (P.size() < 2) return runs;
    // The line's bounding box picks out the rectangles that can matter, so the segment loop below
    // tests only those and a line far from all labels is returned whole.
    Rectangle_Type box{{{P[0].X, P[0].Y, P[0].X, P[0].Y}}};
    for (const xy_type& p : P) {
        box.X_Min = std::min(box.X_Min, p.X);
        box.X_Max = std::max(box.X_Max, p.X);
        box.Y_Min = std::min(box.Y_Min, p.Y);
        box.Y_Max = std::max(box.Y_Max, p.Y);
    }
    std::vector<const Rectangle_Type*> near;
    for (const Rectangle_Type& r : Rects)
        if (r.X_Min <= box.X_Max && r.X_Max >= box.X_Min && r.Y_Min <= box.Y_Max && r.Y_Max >= box.Y_Min)
            near.push_back(&r);
    if (near.empty()) return {P};
    TXYArray run;
    // Closes the current run. A run of one point is dropped, and the clear after the move makes
    // run usable again.
    const auto flush = [&] {
        if (run.size() >= 2) runs.push_back(std::move(run));
        run.clear();
    };
    std::vector<std::pair<double, double>> cuts;
    for (std::size_t k = 0; k + 1 < P.size(); ++k) {
        const xy_type &a = P[k], &b = P[k + 1];
        cuts.clear();
        for (const Rectangle_Type* r : near) {
            double t0, t1;
            if (Segment_In_Rect(a, b, *r, t0, t1)) cuts.emplace_back(t0, t1);
        }
        // Sorted by start, the covered stretches can be walked once with t moving forward, which
        // also merges overlaps. Cuts 0.2-0.5 and 0.4-0.7 show 0 to 0.2, move t to 0.5 and then
        // 0.7, and leave 0.7 to 1 for the tail.
        std::sort(cuts.begin(), cuts.end());
        const auto at = [&](double t) { return xy_type{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)}; };
        double t = 0;
        const auto visible = [&](double u) {
            // From t to u lies outside every rectangle.
            if (u - t <= 1e-12) return;
            // With t at 0 and a run in hand, the run already ends at a and simply goes on. In the
            // other cases a new run has to begin at t.
            if (run.empty() || t > 0) {
                flush();
                run.push_back(at(t));
            }
            run.push_back(at(u));
        };
        for (const auto& [c0, c1] : cuts) {
            if (c0 > t) visible(c0);
            if (c1 > t) {
                flush();
                t = c1;
            }
        }
        // The stretch after the last rectangle. The vertex b is added itself, not computed, so
        // that an uncut line keeps its exact points and the next segment continues from it.
        if (t < 1) {
            if (t > 0 || run.empty()) {
                flush();
                run.push_back(at(t));
            }
            run.push_back(b);
        } else {
            // A rectangle covers the end of this segment, so the next one must start a fresh run.
            flush();
        }
    }
    flush();
    return runs;
}
}  // namespace

// ---------------------------------------------------------------- TContour_Buffer

void TContour_Buffer::Add(const TContour_Point& Pt)
{
    // The size of FData is room, not content: it goes from 64 to 128 and so on, and only the first
    // FCount points are valid.
    if (FCount >= static_cast<std::int32_t>(FData.size())) FData.resize(FData.empty() ? 64 : FData.size() * 2);
    FData[FCount++] = Pt;
}

// Decides whether a line is worth writing. An open line is judged by its length and a closed one
// by its area, except that a ring flattened onto a horizontal or vertical line has no area and is
// judged by the distance travelled along it.
bool TContour_Buffer::Significant(bool Is_Open, double Cell_Area, double Minimum_Length) const
{
    if (Is_Open) {
        if (FCount < 2) return false;
        double len = 0;
        for (std::int32_t i = 0; i + 1 < FCount; ++i)
            len += std::hypot(FData[i + 1].X - FData[i].X, FData[i + 1].Y - FData[i].Y);
        return len >= Minimum_Length;
    }
    if (FCount < 3) return false;
    double a = 0, sdx = 0, sdy = 0;
    auto pair = [&](const TContour_Point& p, const TContour_Point& q) {
        // Sums to twice the signed area. The unit square (0,0), (1,0), (1,1), (0,1) gives -2, and
        // half of its absolute value is 1, so the direction of the ring does not matter.
        a += (p.X + q.X) * (p.Y - q.Y);
        sdx += std::fabs(q.X - p.X);
        sdy += std::fabs(q.Y - p.Y);
    };
    for (std::int32_t i = 0; i + 1 < FCount; ++i) pair(FData[i], FData[i + 1]);
    const TContour_Point& l = FData[FCount - 1];
    const TContour_Point& f = FData[0];
    // The closing edge is added only when the ring does not repeat its first point at the end.
    if (l.X != f.X || l.Y != f.Y) pair(l, f);
    if (sdy <= 1e-7) return sdx >= Minimum_Length;
    if (sdx <= 1e-7) return sdy >= Minimum_Length;
    return std::fabs(a) * 0.5 >= Cell_Area * 1e-8;
}

// A moving average over three points, repeated Passes times. The two end points stay put, so a
// line keeps its ends on the border or a fault and a ring stays closed. Fewer than three points
// come back unchanged.
std::vector<TContour_Point> TContour_Buffer::Smoothed(std::vector<TContour_Point> P, int Passes)
{
    if (P.size() < 3) return P;
    std::vector<TContour_Point> prev;
    for (int pass = 0; pass < Passes; ++pass) {
        // Each pass reads from a copy; otherwise a point would be averaged with a neighbour
        // already moved in the same pass. Y values 0, 3, 0 become 0, 1, 0.
        prev = P;
        for (std::size_t i = 1; i + 1 < P.size(); ++i) {
            P[i].X = (prev[i - 1].X + prev[i].X + prev[i + 1].X) / 3;
            P[i].Y = (prev[i - 1].Y + prev[i].Y + prev[i + 1].Y) / 3;
        }
    }
    return P;
}

bool TContour_Buffer::Save_As_2D(TGPrime* Zb2D, std::int64_t layer, const LType& line_type,
                                 const TPolyline_Style& Style, bool Is_Open, double Cell_Area, double Minimum_Length)
{
    // The test uses the traced points, before smoothing shortens the line. False tells the caller
    // that nothing was written.
    if (!Zb2D || !Significant(Is_Open, Cell_Area, Minimum_Length)) return false;
    const std::vector<TContour_Point> pts =
        Smoothed(std::vector<TContour_Point>(FData.begin(), FData.begin() + FCount), Style.Smoothing_Factor);
    Zb2D->XyList.Clear();
    for (const TContour_Point& p : pts) Zb2D->XyList.Add({p.X, p.Y});
    TPolyline_Style smoothed = Style;
    // The points are already smoothed, so the factor is zeroed to keep Save_Polyline from being
    // asked for it a second time.
    smoothed.Smoothing_Factor = 0;
    TZbObjectFactory::Save_Polyline(Zb2D, layer, line_type, smoothed);
    return true;
}

// ---------------------------------------------------------------- TRender_2D

void TRender_2D::Save_Polyline(bool Open)
{
    // Works on the line now in Contour_Buffer and the level now in Contour_Description, both set
    // by Write_Chains; without a buffer it does nothing.
    TGPrime* prime = ModPlot.Zb2D;
    if (!prime || !Contour_Buffer) return;
    std::string layer_name = ModPlot.Layer_Name + ".Contours";
    if (ModPlot.Separate_Contour_Layers) layer_name += Contour_Description.major ? ".Major" : ".Minor";
    const std::int64_t layer = prime->LayerNumber(layer_name);
    const std::string caption = Contour_Description.label_it ? Contour_Description.lab : std::string();
    // Integer division: 5 passes become 2, and 1 becomes none. A map clipped to a polygon is not
    // smoothed here.
    const int passes = ModPlot.Smooth && !ModPlot.Clip_Map_To_Polygon ? ModPlot.Smoothing_Passes / 2 : 0;
    // With labels on, the line is only stored. A label of a later level may fall across it, so it
    // can't be cut and written until all labels have their places.
    if (ModPlot.Label_Contours) {
        // Besides dropping tiny lines, this guarantees at least two points, which the address of
        // Point(0) below relies on.
        if (!Contour_Buffer->Significant(Open, Cell_Area, Min_Length)) return;
        const std::vector<TContour_Point> pts = TContour_Buffer::Smoothed(
            std::vector<TContour_Point>(&Contour_Buffer->Point(0), &Contour_Buffer->Point(0) + Contour_Buffer->Count()),
            passes);
        TKept_Line kept{layer, Contour_Description.line, Contour_Description.z, caption, {}};
        kept.Points.reserve(pts.size());
        for (const TContour_Point& p : pts) kept.Points.push_back({p.X, p.Y});
        Kept_Lines.push_back(std::move(kept));
        return;
    }
    Contour_Buffer->Save_As_2D(prime, layer, Contour_Description.line,
                               {.Caption = caption,
                                .Caption_Font_Color = ModPlot.Font_Color,
                                .Caption_Font_Size = Label_Font_Size,
                                .Caption_Opaque = ModPlot.Opaque,
                                .Caption_Background = ModPlot.Opaque_Color,
                                .Caption_Spacing = Label_Spacing,
                                .Z = Contour_Description.z,
                                .Smoothing_Factor = passes,
                                .Appendage_Size = Label_Font_Size * 0.5,
                                .Appendage_Spacing = Label_Font_Size,
                                .Symbol_Number = 14},
                               Open, Cell_Area, Min_Length);
}

void TRender_2D::Write_Labelled_Contours()
{
    TGPrime* prime = ModPlot.Zb2D;
    // Taken out of the member at once, so that a second call can't write the same lines again.
    std::vector<TKept_Line> lines = std::move(Kept_Lines);
    Kept_Lines.clear();
    if (!prime || lines.empty()) return;
    struct TLabel {
        std::int64_t Layer;
        // Points into lines, which therefore must stay unchanged until the texts are written at
        // the end.
        const std::string* Caption;
        TLine_Caption Place;
    };
    std::vector<TLabel> labels;
    std::vector<Rectangle_Type> rects;
    Mask_Object_Type mask;
    for (const TKept_Line& l : lines) {
        if (l.Caption.empty()) continue;
        // The resampled copy serves only to place the captions; the line itself is later drawn
        // from its own points.
        const TXYArray P = TVNBaseSurface::ResamplePolyline(l.Points, 2000);
        for (const TLine_Caption& c : Layout_Line_Captions(P, l.Caption, Label_Font_Size, Label_Spacing).Captions) {
            // First come, first served: a caption that would overlap one already placed is
            // dropped, so lines traced earlier have priority.
            if (mask.Overlap(c.Rect)) continue;
            mask.Add(c.Rect);
            labels.push_back({l.Layer, &l.Caption, c});
            rects.push_back(c.Rect);
        }
    }
    // Runs after all captions are placed, because each line is cut around the labels of other
    // lines as well as its own. With no labels at all the lines go out whole.
    for (const TKept_Line& l : lines)
        for (const TXYArray& run : Cut_Around(l.Points, rects)) {
            prime->XyList.Clear();
            for (const xy_type& p : run) prime->XyList.Add(p);
            TZbObjectFactory::Save_Polyline(prime, l.Layer, l.Line,
                                            {.Caption_Font_Color = ModPlot.Font_Color,
                                             .Caption_Font_Size = Label_Font_Size,
                                             .Caption_Opaque = ModPlot.Opaque,
                                             .Caption_Background = ModPlot.Opaque_Color,
                                             .Caption_Spacing = Label_Spacing,
                                             .Z = l.Z,
                                             .Appendage_Size = Label_Font_Size * 0.5,
                                             .Appendage_Spacing = Label_Font_Size,
                                             .Symbol_Number = 14});
        }
    // The texts go in after the lines, each on the layer of the contour it belongs to.
    for (const TLabel& t : labels) {
        Rectangle_Type r{};
        TZbText* text = TZbObjectFactory::Save_Text(prime, t.Layer, t.Place.Anchor.X, t.Place.Anchor.Y, *t.Caption, r,
                                                    {.Direction = static_cast<double>(t.Place.Angle),
                                                     .Size = Label_Font_Size,
                                                     .Vert_Align = 1,
                                                     .Foreground = ModPlot.Font_Color,
                                                     .Opaque = ModPlot.Opaque,
                                                     .Background = ModPlot.Opaque_Color});
        if (!text) continue;
        text->fFont_Name = "Arial";
        text->Update(1.0);
    }
}

void TRender_2D::Convert_Label_Units()
{
    const double s = Project_Size_2D();
    Label_Font_Size = s * ModPlot.Font_Size * 0.01;
    Label_Spacing = s * ModPlot.Label_Spacing * 0.01;
}

// The minor interval sets the spacing of the levels; the major one only marks which of them are
// index contours. Manual_Decimals is the opposite of the flag the table builder expects, hence the
// negation.
bool TRender_2D::Contour_Levels(TContour_Lookup_List& List)
{
    return Create_Contour_Lookup_Table(ModPlot.Contour_Interval_Method, ModPlot.Contour_Table_Name, ModPlot.Z_Min,
                                       ModPlot.Z_Max, ModPlot.Minor_Interval, ModPlot.Major_Interval,
                                       ModPlot.Label_Contours, ModPlot.Major_Contour_Ltype,
                                       ModPlot.Minor_Contour_Ltype, !ModPlot.Manual_Decimals,
                                       ModPlot.Contour_Label_Decimals, ModPlot.Logarithmic_Subdivisions, List);
}

// A level exactly on a cutoff is kept. Zero has a tolerance because regular levels are running
// sums and may miss it slightly.
bool TRender_2D::Skip_Level(double z)
{
    return (ModPlot.Skip_Zero_Contour && std::fabs(z) < 1e-5) ||
           (ModPlot.Omit_Low_Contours && z < ModPlot.Low_Contour_Cutoff) ||
           (ModPlot.Omit_High_Contours && z > ModPlot.High_Contour_Cutoff);
}

// ---------------------------------------------------------------- unfaulted

TUnit_Map_Renderer Set_Unit_Map_Renderer(TUnit_Map_Renderer R)
{
    TUnit_Map_Renderer old = std::move(Unit_Map());
    Unit_Map() = std::move(R);
    return old;
}

bool Render_Unit_Map()
{
    if (!Unit_Map()) {
        Current_Logger->Add("Error: Unit maps are not available.");
        return false;
    }
    return Unit_Map()();
}

// The triangles are shifted first, whatever the mode. Bands come before lines, and a failure there
// leaves the lines out. A mode outside 0 to 4 draws nothing and still counts as success.
bool TRender_2D_Unfaulted::Process()
{
    Shift_Render_Triangles();
    if (Render_Mode >= 1 && Render_Mode <= 3) return Render_Unit_Map();
    if (Render_Mode == 4) return True_Color_Map();
    if (Render_Mode != 0) return true;
    if (ModPlot.Include_Bands && !Color_Bands()) return false;
    if (ModPlot.Include_Contours) return Contour_Lines();
    return true;
}

bool TRender_2D_Unfaulted::Color_Bands()
{
    // The legend range is written even when there is no mesh to fill, a case that also returns
    // true.
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", ModPlot.Z_Min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", ModPlot.Z_Max);
    if (!ModPlot.Zb2D || (!ModPlot.TriList && !ModPlot.Lattice)) return true;
    if (ModPlot.TriList) {
        // The colour fill copies the mesh once, from where it lies.
        ModPlot.Zb2D->TriangleList.Clear();
        ModPlot.Zb2D->TriangleMesh = ModPlot.TriList;
    } else {
        // The lattice is the working list's triangles: the colour fill keeps it as it is.
        ModPlot.Zb2D->TriangleList.Clear();
        ModPlot.Zb2D->TriangleLattice = ModPlot.Lattice;
    }
    // Has to follow the hand-over above, which tells the colour fill where its triangles are.
    Save_Bands(*ModPlot.Zb2D, ModPlot.Z_Min, ModPlot.Z_Max);
    return true;
}

// Draws a grid whose node values are packed colours. Each cell is split into triangles that meet
// at its centre, and the centre takes the mean colour of the corners that have a value.
bool TRender_2D_Unfaulted::True_Color_Map()
{
    TVN_Grid* g = ModPlot.Grid;
    TGPrime* prime = ModPlot.Zb2D;
    if (!g || !prime) return false;
    prime->TriangleList.Clear();
    struct TRGB {
        int r, g, b;
    };
    // Red is the low byte, then green, then blue: 197121 unpacks to 1, 2, 3.
    auto rgb = [](double v) {
        const long long c = static_cast<long long>(std::trunc(v));
        return TRGB{static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
    };
    for (int i = 0; i + 1 < g->X_Nodes; ++i) {
        for (int j = 0; j + 1 < g->Y_Nodes; ++j) {
            // The corners go round the cell, so neighbours in this list share a side and corners 0
            // and 2 are opposite.
            const int ci[4][2] = {{i, j}, {i, j + 1}, {i + 1, j + 1}, {i + 1, j}};
            xyz_type P[4];
            bool valid[4];
            int nv = 0;
            double sr = 0, sg = 0, sb = 0;
            for (int k = 0; k < 4; ++k) {
                const double v = g->Node(ci[k][0], ci[k][1]);
                P[k] = {g->X_Global(ci[k][0]), g->Y_Global(ci[k][1]), v};
                valid[k] = v > -9.99999e26;
                if (valid[k]) {
                    const TRGB c = rgb(v);
                    sr += c.r;
                    sg += c.g;
                    sb += c.b;
                    ++nv;
                }
            }
            if (nv > 0) {
                // Each channel is averaged by itself. The mean of the packed values would mix
                // them: black (0) and a green of 1 (256) would give 128, which is a red.
                const long long r = std::llrint(sr / nv), gg = std::llrint(sg / nv), b = std::llrint(sb / nv);
                const xyz_type C{(P[0].X + P[2].X) * 0.5, (P[0].Y + P[2].Y) * 0.5,
                                 static_cast<double>(r | (gg << 8) | (b << 16))};
                // One triangle per side, drawn only if both its corners have a value. A cell with
                // one missing corner keeps the two triangles that don't touch it.
                const int sides[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
                for (const auto& s : sides)
                    if (valid[s[0]] && valid[s[1]]) prime->TriangleList.Add(P[s[0]], P[s[1]], C);
            }
            if (Current_Logger->GetAborted()) {
                // An aborted run must not leave half a map behind for the colour fill.
                prime->TriangleList.Clear();
                return false;
            }
        }
        Current_Logger->Percent(i, g->X_Nodes);
    }
    // A packed 24-bit colour is at most 16777215, so this range takes in all of them.
    Save_Bands(*prime, 0, 16777216.0);
    return true;
}

namespace {

// Writes the traced lines of every level that is not skipped, each through save with the
// render's buffer holding its points; the buffer is the render's only while this runs.
template <class F>
void Write_Chains(TRender_2D& r, const TContour_Lookup_List& levels, const std::vector<double>& traced,
                  const std::vector<std::vector<TTraced>>& chains, F&& save)
{
    TContour_Buffer buffer;
    r.Contour_Buffer = &buffer;
    // The buffer is local, so the render's pointer to it must be cleared on every way out,
    // including an exception from save.
    struct TRelease {
        TRender_2D& r;
        ~TRelease() { r.Contour_Buffer = nullptr; }
    } release{r};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        Current_Logger->Percent(static_cast<double>(k), static_cast<double>(levels.size()));
        // A copy, because label_it may be changed below while the level list stays as it is.
        r.Contour_Description = levels[k];
        // NaN marks a level that Prepare_Contours skipped. levels, traced and chains share one
        // index.
        if (std::isnan(traced[k])) continue;
        if (r.Contour_Description.label_it && r.Contour_Description.lab.empty()) r.Contour_Description.label_it = false;
        for (const TTraced& t : chains[k]) {
            buffer.Clear();
            for (const TContour_Point& p : t.Points) buffer.Add(p);
            save(t);
        }
    }
}

}  // namespace

// Sets up what both renderers need before tracing. The caller must have checked that there is a
// grid. False means that no levels could be made or the user declined them.
bool TRender_2D::Prepare_Contours(TContour_Tolerances& Tol, TContour_Lookup_List& Levels, std::vector<double>& Traced)
{
    Tol = Contour_Tolerances(ModPlot.Grid->X_Spacing, ModPlot.Grid->Y_Spacing);
    Cell_Area = ModPlot.Grid->X_Spacing * ModPlot.Grid->Y_Spacing;
    // Half the side of a square cell of the same area: spacings of 50 and 50 give 2500 and a
    // minimum length of 25.
    Min_Length = std::sqrt(Cell_Area) * 0.5;
    Current_Logger->Add("Creating contour lookup table ...");
    if (!Contour_Levels(Levels)) return false;
    Convert_Label_Units();
    // Skipped levels get no segments.
    Traced.resize(Levels.size());
    // Skipped levels become NaN instead of being removed, so that index k still means the same
    // level in the segments and chains.
    for (std::size_t k = 0; k < Levels.size(); ++k) Traced[k] = Skip_Level(Levels[k].z) ? std::nan("") : Levels[k].z;
    return true;
}

bool TRender_2D_Unfaulted::Contour_Lines()
{
    if (!ModPlot.Grid || (!ModPlot.TriList && !ModPlot.Lattice)) return false;
    TContour_Tolerances tol;
    TContour_Lookup_List levels;
    std::vector<double> traced;
    if (!Prepare_Contours(tol, levels, traced)) return false;
    std::vector<std::vector<TSeg_Type>> all;
    TContour_Box box{};
    if (ModPlot.TriList) {
        TTriangleList& mesh = *ModPlot.TriList;
        all = Contour_Segments(Triangles_Of(mesh), static_cast<std::size_t>(mesh.Population()), traced, false, false,
                               {}, tol);
        box = TContour_Box{mesh.X_Min, mesh.X_Max, mesh.Y_Min, mesh.Y_Max};
    } else {
        // The lattice's triangles column band by column band, in the list's order.
        const TLattice_Mesh& mesh = *ModPlot.Lattice;
        // NaN levels are left out because they have no order and would break the sort. The list is
        // passed on by address, so it has to live until the segments are made.
        std::vector<double> crossing;
        for (double z : traced)
            if (!std::isnan(z)) crossing.push_back(z);
        std::sort(crossing.begin(), crossing.end());
        all = Contour_Segments(
            mesh.Band_Count(),
            [&](int k, std::vector<triangle_item_type>& scratch) {
                // The count is returned apart from scratch, which may hold more than n triangles.
                // Its data pointer is taken only after the call has filled it.
                const std::size_t n = mesh.Band_Triangles(k, scratch, &crossing);
                return TTriangle_Span{scratch.data(), n};
            },
            traced, false, false, {}, tol);
        box = TContour_Box{mesh.Box_X_Min, mesh.Box_X_Max, mesh.Box_Y_Min, mesh.Box_Y_Max};
    }
    auto chains = Chain_Unfaulted_Levels(all, tol, box);

    // Every line is saved as open, rings included, so here the minimum length decides what is kept
    // and the area test is not used.
    Write_Chains(*this, levels, traced, chains, [&](const TTraced&) { Save_Polyline(true); });
    // Must follow Write_Chains, which has by now stored the lines of all levels if labels are on.
    Write_Labelled_Contours();
    // The traced points of a large grid are large blocks, each freed by a worker rather than
    // all of them on this thread.
    if (!chains.empty())
        Get_Thread_Pool()->For(0, static_cast<int>(chains.size()) - 1,
                               [&](int k) { std::vector<TTraced>().swap(chains[static_cast<std::size_t>(k)]); });
    return true;
}

// ---------------------------------------------------------------- faulted

bool TRender_2D_Faulted::Process()
{
    // The order sets the layering: bands, then lines, then the fault swaths. Prepared_Band_TriList
    // has to last through Generate_Contours, which looks at it, and is released on both returns.
    Shift_Render_Triangles();
    if (ModPlot.Include_Bands) Faulted_Bands();
    if (ModPlot.Include_Contours && !Generate_Contours()) {
        Prepared_Band_TriList.reset();
        return false;
    }
    Draw_Fault_Gaps();
    Prepared_Band_TriList.reset();
    return true;
}

void TRender_2D_Faulted::Faulted_Bands()
{
    const auto t0 = std::chrono::steady_clock::now();
    // Made before the early return on purpose of the later steps: Generate_Contours takes its mere
    // existence, not its contents, as the sign that bands were asked for.
    Prepared_Band_TriList = std::make_unique<TTriangleList>("RenderGrid", "Prepared_Band_TriList");
    if (!ModPlot.TriList || !ModPlot.Zb2D) return;
    TTriangleList& mesh = *ModPlot.TriList;
    const std::int32_t n = mesh.Population();
    // The mesh's triangles are already in value order and hold no missing value, so they are
    // copied as they are, 50000 at a time.
    const triangle_item_type* T0 = Triangles_Of(mesh);
    // The last block is what remains: 120000 triangles go over as 50000, 50000 and 20000.
    for (std::int32_t i = 0; i < n; i += 50000) {
        Current_Logger->Percent(i, n);
        const std::int32_t m = std::min(50000, n - i);
        // Each block is appended, so the position is moved to the end before writing.
        Prepared_Band_TriList->Seek(0, TSeekOrigin::soEnd);
        Prepared_Band_TriList->WriteBuffer(T0 + i, static_cast<std::int64_t>(m) * sizeof(triangle_item_type));
    }
    // The triangles were written as raw bytes, so the bounds are carried over from the mesh by
    // hand.
    Prepared_Band_TriList->X_Min = mesh.X_Min;
    Prepared_Band_TriList->X_Max = mesh.X_Max;
    Prepared_Band_TriList->Y_Min = mesh.Y_Min;
    Prepared_Band_TriList->Y_Max = mesh.Y_Max;
    Prepared_Band_TriList->Z_Min = mesh.Z_Min;
    Prepared_Band_TriList->Z_Max = mesh.Z_Max;
    Prepared_Band_TriList->SetPosition(0);
    const auto ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    };
    const std::int32_t prepared = Prepared_Band_TriList->Population();
    Current_Logger->Add("Prepared contour-band triangles in " + std::to_string(ms()) +
                        " ms. Input triangles=" + std::to_string(n) + ", prepared triangles=" +
                        std::to_string(prepared) + ".");
    if (prepared == 0) return;
    // The fill range is widened to the values really present, while the legend keeps the map's
    // own. With a map range of 0 to 100 and a corner at 103, the bands run to 103 and the legend
    // to 100.
    double lo = ModPlot.Z_Min, hi = ModPlot.Z_Max;
    const triangle_item_type* T = Triangles_Of(*Prepared_Band_TriList);
    for (std::int32_t i = 0; i < prepared; ++i)
        for (const xyz_type* p : {&T[i].P1, &T[i].P2, &T[i].P3})
            if (!Missing(p->Z)) {
                lo = std::min(lo, p->Z);
                hi = std::max(hi, p->Z);
            }
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", ModPlot.Z_Min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", ModPlot.Z_Max);
    ModPlot.Zb2D->TriangleList.Clear();
    ModPlot.Zb2D->TriangleMesh = Prepared_Band_TriList.get();
    Save_Bands(*ModPlot.Zb2D, lo, hi);
    Current_Logger->Add("Faulted contour bands completed in " + std::to_string(ms()) +
                        " ms. Prepared triangles=" + std::to_string(prepared) +
                        " (TZbColorFill / Save_ColorCon, same as unfaulted).");
}

bool TRender_2D_Faulted::Generate_Contours()
{
    Current_Logger->Add("Generating contour polylines ...");
    if (!ModPlot.Grid || !ModPlot.TriList || ModPlot.TriList->Population() == 0) return false;
    TContour_Tolerances tol;
    TContour_Lookup_List levels;
    std::vector<double> traced;
    if (!Prepare_Contours(tol, levels, traced)) return false;
    const std::vector<XY_Line_Type> faults = Fault_Lines();
    // Contours end at the faults only if faults are switched on and there are some. The fault list
    // is passed to the kernel in either case, since it is also used with faults off.
    const bool faults_on = ModPlot.Use_Faults && !faults.empty();
    TTriangleList& mesh = *ModPlot.TriList;
    auto all = Contour_Segments(Triangles_Of(mesh), static_cast<std::size_t>(mesh.Population()), traced, true,
                                faults_on, faults, tol);
    const TContour_Box box{mesh.X_Min, mesh.X_Max, mesh.Y_Min, mesh.Y_Max};
    // Depends on the bands: the list exists only if Faulted_Bands ran before, so a map of lines
    // alone is chained without this rule.
    const bool open_fault_rule = Prepared_Band_TriList && !faults.empty();
    const auto chains = Chain_Faulted_Levels(all, tol, box, faults, faults_on, open_fault_rule);

    Write_Chains(*this, levels, traced, chains, [&](const TTraced& t) {
        // Save_Polyline reads the minimum from the member, so a line touching a fault swaps in its
        // own limit for one call. It is put back even after an exception, or later lines would be
        // judged by it.
        const double saved = Min_Length;
        if (t.Fault_Length) Min_Length = tol.Lf;
        try {
            // Unlike the unfaulted map, a ring is passed as closed here and is judged by its area.
            Save_Polyline(t.Open);
        } catch (...) {
            Min_Length = saved;
            throw;
        }
        Min_Length = saved;
    });
    Write_Labelled_Contours();
    return true;
}

void TRender_2D_Faulted::Draw_Fault_Gaps()
{
    const TTriSegment_List& segs = Render_Fault_Segments();
    // The negated comparison also turns away a NaN width.
    if (!ModPlot.Fault_Band || !ModPlot.Use_Faults || segs.empty() || !(ModPlot.Fault_Band_Width > 0)) return;
    TGPrime* prime = ModPlot.Zb2D;
    TVN_Grid* g = ModPlot.Grid;
    if (!prime || !g) return;
    const std::int64_t layer = prime->LayerNumber(ModPlot.Layer_Name + ".Fault Gap");
    LType border{};
    border.SetLine(ModPlot.Fault_Band_Color, 1, psSolid, 0);
    const double h = ModPlot.Fault_Band_Width * 0.5;
    for (const TTriSegment& sg : segs) {
        const double dx = sg.P2.X - sg.P1.X, dy = sg.P2.Y - sg.P1.Y;
        const double L = std::hypot(dx, dy);
        // A segment without length has no direction, and the divisions below would be by zero.
        if (L <= 1e-12) continue;
        const double ux = dx / L, uy = dy / L;
        // Each end is lengthened so that neighbouring swaths overlap where the fault bends. With a
        // width of 20, h is 10 and the extension 7.5, but a segment only 10 long gets 4.5.
        const double ext = std::min(h * 0.75, L * 0.45);
        double Sx = sg.P1.X - ux * ext, Sy = sg.P1.Y - uy * ext;
        double Ex = sg.P2.X + ux * ext, Ey = sg.P2.Y + uy * ext;
        // The longer direction of the segment serves as its axis, so moving along it in move_to
        // doesn't divide by a small difference.
        const bool axis_x = std::fabs(dx) > std::fabs(dy);
        double lo = 1e300, hi = -1e300;
        // The extent of the whole fault along this axis, taken over the segments with the same id.
        // It shows whether an end of this segment is an outer end of the fault.
        for (const TTriSegment& o : segs)
            if (o.FaultId == sg.FaultId) {
                const double a = axis_x ? o.P1.X : o.P1.Y, b = axis_x ? o.P2.X : o.P2.Y;
                lo = std::min({lo, a, b});
                hi = std::max({hi, a, b});
            }
        const double c1 = axis_x ? sg.P1.X : sg.P1.Y, c2 = axis_x ? sg.P2.X : sg.P2.Y;
        const bool p1_lower = c1 <= c2;
        // Moves the swath end (sx, sy) along the swath's line until its axis coordinate is v.
        auto move_to = [&](double& mx, double& my, double v) {
            const double sc = axis_x ? Sx : Sy, ec = axis_x ? Ex : Ey;
            if (std::fabs(ec - sc) <= 1e-12) return;
            // f lies outside 0 to 1 when v is beyond the swath, which carries the end on in a
            // straight line.
            const double f = (v - sc) / (ec - sc);
            mx = Sx + f * (Ex - Sx);
            my = Sy + f * (Ey - Sy);
        };
        // The fault's low end runs on to the grid's edge. A lone segment from (200,100) to
        // (800,400) on a grid starting at x = 0 has its start moved to (0,0), whatever the
        // extension was.
        if (std::fabs(std::min(c1, c2) - lo) <= 1e-8) {
            const double v = axis_x ? g->X_Min : g->Y_Min;
            double nx, ny;
            // Segments may run either way, so the lower end can be the start or the end of the
            // swath.
            if (p1_lower) {
                nx = Sx, ny = Sy;
                move_to(nx, ny, v);
                Sx = nx, Sy = ny;
            } else {
                nx = Ex, ny = Ey;
                move_to(nx, ny, v);
                Ex = nx, Ey = ny;
            }
        }
        // The same for the high end: with X_Max at 1000 the segment above ends at (1000,500). The
        // earlier move stayed on the swath's line, so this result does not depend on it.
        if (std::fabs(std::max(c1, c2) - hi) <= 1e-8) {
            const double v = axis_x ? g->X_Max : g->Y_Max;
            const bool p1_upper = c1 >= c2;
            double nx, ny;
            if (p1_upper) {
                nx = Sx, ny = Sy;
                move_to(nx, ny, v);
                Sx = nx, Sy = ny;
            } else {
                nx = Ex, ny = Ey;
                move_to(nx, ny, v);
                Ex = nx, Ey = ny;
            }
        }
        // The direction turned by a right angle and scaled to half the width. For a swath running
        // along +x with h = 10 it is (0,10), so A and B lie above the line, C and D below, in
        // order round the rectangle.
        const double nx = -uy * h, ny = ux * h;
        const xy_type A{Sx + nx, Sy + ny}, B{Ex + nx, Ey + ny}, C{Ex - nx, Ey - ny}, D{Sx - nx, Sy - ny};
        if (Clip_Polygon.empty()) {
            prime->XyList.Clear();
            for (const xy_type& p : {A, B, C, D}) prime->XyList.Add(p);
            TZbObjectFactory::Save_Polyfill(prime, layer,
                                            {.Fill = true,
                                             .Fill_Color = ModPlot.Fault_Band_Color,
                                             .Border_Style = border,
                                             .Pattern_Style = border,
                                             .Pattern_Size = 1.0});
        } else {
            // For clipping, the rectangle is split along A-C into two triangles. The pieces that
            // remain inside the polygon are filled one by one, in the same colour and on the same
            // layer as the unclipped swath.
            TTriangleList tmp("RenderGrid", "Draw_Fault_Gaps");
            tmp.Add({A.X, A.Y, 0}, {B.X, B.Y, 0}, {C.X, C.Y, 0});
            tmp.Add({A.X, A.Y, 0}, {C.X, C.Y, 0}, {D.X, D.Y, 0});
            auto clipped = Clip_TriList_To_Polygon(&tmp, Clip_Polygon);
            const std::int32_t m = clipped->Population();
            for (std::int32_t i = 0; i < m; ++i) {
                triangle_item_type t{};
                clipped->Load(i, t);
                TZbObjectFactory::Save_Triangle_Fill(prime, layer, t.P1.X, t.P1.Y, t.P2.X, t.P2.Y, t.P3.X, t.P3.Y,
                                                     ModPlot.Fault_Band_Color);
            }
        }
    }
}

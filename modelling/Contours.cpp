#include "modelling/Contours.h"

#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Mesh_Clip.h"
#include "modelling/ModPlot.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <unordered_map>

namespace {

TUnit_Map_Renderer& Unit_Map()
{
    static TUnit_Map_Renderer r;
    return r;
}

bool Missing(double z) { return !(z > No_Data_Limit); }

// ---- fault distances

double Point_Segment_Distance(double px, double py, const XY_Line_Type& s, bool& degenerate)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double L2 = dx * dx + dy * dy;
    degenerate = std::sqrt(L2) <= 1e-12;
    if (degenerate) return std::hypot(px - s.x1, py - s.y1);
    double t = ((px - s.x1) * dx + (py - s.y1) * dy) / L2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

// Whether the point lies within d of a fault; degenerate faults count only when asked.
bool Near_Fault(double px, double py, double d, const std::vector<XY_Line_Type>& faults, bool with_degenerate,
                bool strict = false)
{
    for (const XY_Line_Type& f : faults) {
        if (std::max(f.x1, f.x2) + d < px || std::min(f.x1, f.x2) - d > px || std::max(f.y1, f.y2) + d < py ||
            std::min(f.y1, f.y2) - d > py)
            continue;
        bool deg = false;
        const double dist = Point_Segment_Distance(px, py, f, deg);
        if (deg && !with_degenerate) continue;
        if (strict ? dist < d : dist <= d) return true;
    }
    return false;
}

bool Crosses(double ax, double ay, double bx, double by, const XY_Line_Type& f)
{
    auto o = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double o1 = o(ax, ay, bx, by, f.x1, f.y1), o2 = o(ax, ay, bx, by, f.x2, f.y2);
    const double o3 = o(f.x1, f.y1, f.x2, f.y2, ax, ay), o4 = o(f.x1, f.y1, f.x2, f.y2, bx, by);
    return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

// ---- segments of one triangle

bool Unfaulted_Segment(const triangle_item_type& t, double z, bool strict_low, TSeg_Type& s)
{
    const xyz_type &P1 = t.P1, &P2 = t.P2, &P3 = t.P3;
    if (strict_low ? !(P1.Z < z) : !(P1.Z <= z)) return false;
    if (!(z <= P3.Z) || P3.Z - P1.Z < 1e-12) return false;
    const double ta = (z - P1.Z) / (P3.Z - P1.Z);
    s.x1 = P1.X + ta * (P3.X - P1.X);
    s.y1 = P1.Y + ta * (P3.Y - P1.Y);
    const xyz_type& a = z > P2.Z ? P2 : P1;
    const xyz_type& b = z > P2.Z ? P3 : P2;
    if (b.Z - a.Z < 1e-12) return false;
    const double tb = (z - a.Z) / (b.Z - a.Z);
    s.x2 = a.X + tb * (b.X - a.X);
    s.y2 = a.Y + tb * (b.Y - a.Y);
    return true;
}

bool Faulted_Segment(const triangle_item_type& t, double z, double tp, TSeg_Type& s)
{
    const double tz = std::max(std::fabs(z), 1.0) * 1e-10;
    xy_type pts[6];
    int n = 0;
    auto take = [&](double x, double y) {
        for (int k = 0; k < n; ++k)
            if (std::fabs(pts[k].X - x) <= tp && std::fabs(pts[k].Y - y) <= tp) return;
        if (n < 6) pts[n++] = {x, y};
    };
    const xyz_type* e[3][2] = {{&t.P1, &t.P2}, {&t.P2, &t.P3}, {&t.P3, &t.P1}};
    for (const auto& ed : e) {
        const xyz_type& a = *ed[0];
        const xyz_type& b = *ed[1];
        const bool an = std::fabs(a.Z - z) <= tz, bn = std::fabs(b.Z - z) <= tz;
        if (an && bn) {
            take(a.X, a.Y);
            take(b.X, b.Y);
        } else if (an) {
            take(a.X, a.Y);
        } else if (bn) {
            take(b.X, b.Y);
        } else if ((a.Z < z && z < b.Z) || (b.Z < z && z < a.Z)) {
            const double f = (z - a.Z) / (b.Z - a.Z);
            take(a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y));
        }
    }
    if (n < 2) return false;
    int bi = 0, bj = 1;
    double best = -1;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double d = std::hypot(pts[j].X - pts[i].X, pts[j].Y - pts[i].Y);
            if (d > best) {
                best = d;
                bi = i;
                bj = j;
            }
        }
    s = {pts[bi].X, pts[bi].Y, pts[bj].X, pts[bj].Y};
    return true;
}

// ---- chaining

// The segments of one level with the lookups that chaining needs: which alive segment comes
// first in list order (a Fenwick tree over the alive flags gives list positions), and which
// alive segment ends lie near a point (a hash of cells as wide as the tolerance).
class TChainer {
public:
    TChainer(std::vector<TSeg_Type>& segs, double tol, bool planar, bool dedupe)
        : tol_(tol > 0 ? tol : 1e-300), planar_(planar)
    {
        S.reserve(segs.size());
        for (const TSeg_Type& s : segs) {
            if (dedupe && Duplicate(s)) continue;
            const int i = static_cast<int>(S.size());
            S.push_back(s);
            Insert(i);
        }
        n_ = static_cast<int>(S.size());
        alive_.assign(n_, 1);
        tree_.assign(n_ + 1, 0);
        for (int i = 1; i <= n_; ++i) {
            tree_[i] += 1;
            const int j = i + (i & -i);
            if (j <= n_) tree_[j] += tree_[i];
        }
        count_ = n_;
        for (log_ = 1; (1 << log_) <= n_; ++log_) {}
    }

    std::vector<TSeg_Type> S;
    std::function<void(int)> On_Remove;

    int Alive_Count() const { return count_; }
    bool Alive(int i) const { return alive_[i] != 0; }
    // The list position of an alive segment.
    int Rank(int i) const
    {
        int r = 0;
        for (int k = i; k > 0; k -= k & -k) r += tree_[k];
        return r;
    }
    // The alive segment at a list position.
    int Kth(int k) const
    {
        int pos = 0;
        for (int b = 1 << log_; b > 0; b >>= 1)
            if (pos + b <= n_ && tree_[pos + b] <= k) {
                pos += b;
                k -= tree_[pos];
            }
        return pos;
    }
    int First_Alive() const { return count_ > 0 ? Kth(0) : -1; }

    void Remove(int i)
    {
        if (!alive_[i]) return;
        alive_[i] = 0;
        --count_;
        for (int k = i + 1; k <= n_; k += k & -k) tree_[k] -= 1;
        if (On_Remove) On_Remove(i);
    }

    bool Match(double ax, double ay, double bx, double by) const
    {
        const double dx = ax - bx, dy = ay - by;
        if (planar_) return dx * dx + dy * dy < tol_ * tol_;
        return std::fabs(dx) <= tol_ && std::fabs(dy) <= tol_;
    }

    double End_X(int i, int e) const { return e == 0 ? S[i].x1 : S[i].x2; }
    double End_Y(int i, int e) const { return e == 0 ? S[i].y1 : S[i].y2; }

    // Visits the alive segment ends near (x, y) other than those of `except`.
    template <class F>
    void Near(double x, double y, int except, F&& f) const
    {
        const long long cx = Cell(x), cy = Cell(y);
        for (long long a = cx - 1; a <= cx + 1; ++a)
            for (long long b = cy - 1; b <= cy + 1; ++b) {
                auto it = hash_.find(Key(a, b));
                if (it == hash_.end()) continue;
                for (int entry : it->second) {
                    const int i = entry >> 1, e = entry & 1;
                    if (i == except || !alive_[i]) continue;
                    if (Match(x, y, End_X(i, e), End_Y(i, e))) f(i, e);
                }
            }
    }

    // The first alive segment with an end at (x, y); at_start tells which end (the start is
    // preferred).
    int First_At(double x, double y, bool& at_start) const
    {
        int best = -1;
        bool best_start = false;
        Near(x, y, -1, [&](int i, int e) {
            if (best < 0 || i < best || (i == best && e == 0)) {
                best = i;
                best_start = e == 0;
            }
        });
        at_start = best_start;
        return best;
    }

    bool End_Shared(int i, int e) const
    {
        bool shared = false;
        Near(End_X(i, e), End_Y(i, e), i, [&](int, int) { shared = true; });
        return shared;
    }

private:
    long long Cell(double v) const { return static_cast<long long>(std::floor(v / tol_)); }
    static std::uint64_t Key(long long a, long long b)
    {
        return static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ULL ^ (static_cast<std::uint64_t>(b) + 0x632BE59BD9B4E019ULL);
    }

    void Insert(int i)
    {
        hash_[Key(Cell(S[i].x1), Cell(S[i].y1))].push_back(i * 2);
        hash_[Key(Cell(S[i].x2), Cell(S[i].y2))].push_back(i * 2 + 1);
    }

    bool Duplicate(const TSeg_Type& s) const
    {
        const long long cx = Cell(s.x1), cy = Cell(s.y1);
        for (long long a = cx - 1; a <= cx + 1; ++a)
            for (long long b = cy - 1; b <= cy + 1; ++b) {
                auto it = hash_.find(Key(a, b));
                if (it == hash_.end()) continue;
                for (int entry : it->second) {
                    const int i = entry >> 1, e = entry & 1;
                    if (!Match(s.x1, s.y1, End_X(i, e), End_Y(i, e))) continue;
                    if (Match(s.x2, s.y2, End_X(i, 1 - e), End_Y(i, 1 - e))) return true;
                }
            }
        return false;
    }

    double tol_;
    bool planar_;
    int n_ = 0, count_ = 0, log_ = 1;
    std::vector<std::uint8_t> alive_;
    std::vector<int> tree_;
    std::unordered_map<std::uint64_t, std::vector<int>> hash_;
};

std::vector<XY_Line_Type> Fault_Lines()
{
    std::vector<XY_Line_Type> out;
    for (const TTriSegment& s : Render_Fault_Segments()) out.push_back({s.P1.X, s.P1.Y, s.P2.X, s.P2.Y});
    return out;
}

// Copies a mesh into the document's working triangle list.
void Fill_Working_Triangles(TGPrime& prime, TTriangleList& mesh)
{
    prime.TriangleList.Clear();
    mesh.SetPosition(0);
    prime.TriangleList.Copy(mesh);
    prime.TriangleList.X_Min = mesh.X_Min;
    prime.TriangleList.X_Max = mesh.X_Max;
    prime.TriangleList.Y_Min = mesh.Y_Min;
    prime.TriangleList.Y_Max = mesh.Y_Max;
    prime.TriangleList.Z_Min = mesh.Z_Min;
    prime.TriangleList.Z_Max = mesh.Z_Max;
    mesh.SetPosition(0);
    prime.TriangleList.SetPosition(0);
}

void Save_Bands(TGPrime& prime, double z_min, double z_max)
{
    const std::int64_t layer = prime.LayerNumber(ModPlot.Layer_Name + ".Contour Bands");
    TZbObjectFactory::Save_ColorCon(&prime, layer, z_min, z_max, ModPlot.Color_Scheme, ModPlot.Band_Interval,
                                    ModPlot.False_Color, ModPlot.True_Color, ModPlot.Min_Color, ModPlot.Max_Color,
                                    ModPlot.MMM_Min_Color, ModPlot.MMM_Mid_Color, ModPlot.MMM_Max_Color,
                                    ModPlot.Cycles, ModPlot.Color_Table, ModPlot.Omit_Low_Bands,
                                    ModPlot.Low_Band_Cutoff, ModPlot.Omit_High_Bands, ModPlot.High_Band_Cutoff,
                                    ModPlot.Shaded_Relief, ModPlot.Illumination_Angle,
                                    ModPlot.Illumination_Intensity, ModPlot.Band_Opacity, true, false);
}

const triangle_item_type* Triangles_Of(TTriangleList& list)
{
    return reinterpret_cast<const triangle_item_type*>(list.Memory());
}

}  // namespace

// ---------------------------------------------------------------- TContour_Buffer

void TContour_Buffer::Add(const TContour_Point& Pt)
{
    if (FCount >= static_cast<std::int32_t>(FData.size())) FData.resize(FData.empty() ? 64 : FData.size() * 2);
    FData[FCount++] = Pt;
}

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
        a += (p.X + q.X) * (p.Y - q.Y);
        sdx += std::fabs(q.X - p.X);
        sdy += std::fabs(q.Y - p.Y);
    };
    for (std::int32_t i = 0; i + 1 < FCount; ++i) pair(FData[i], FData[i + 1]);
    const TContour_Point& l = FData[FCount - 1];
    const TContour_Point& f = FData[0];
    if (l.X != f.X || l.Y != f.Y) pair(l, f);
    if (sdy <= 1e-7) return sdx >= Minimum_Length;
    if (sdx <= 1e-7) return sdy >= Minimum_Length;
    return std::fabs(a) * 0.5 >= Cell_Area * 1e-8;
}

std::vector<TContour_Point> TContour_Buffer::Smoothed(std::vector<TContour_Point> P, int Passes)
{
    if (P.size() < 3) return P;
    std::vector<TContour_Point> prev;
    for (int pass = 0; pass < Passes; ++pass) {
        prev = P;
        for (std::size_t i = 1; i + 1 < P.size(); ++i) {
            P[i].X = (prev[i - 1].X + prev[i].X + prev[i + 1].X) / 3;
            P[i].Y = (prev[i - 1].Y + prev[i].Y + prev[i + 1].Y) / 3;
        }
    }
    return P;
}

bool TContour_Buffer::Save_As_2D(TGPrime* Zb2D, std::int64_t layer, const LType& line_type,
                                 const std::string& caption, TColor caption_font_color, double caption_font_size,
                                 bool caption_opaque, TColor caption_background, double caption_spacing, double z,
                                 std::int32_t smoothing_factor, TPLAppendage appendage_type, double appendage_size,
                                 double appendage_spacing, std::int32_t symbol_number, TColor symbol_color,
                                 bool Is_Open, double Cell_Area, double Minimum_Length)
{
    if (!Zb2D || !Significant(Is_Open, Cell_Area, Minimum_Length)) return false;
    const std::vector<TContour_Point> pts =
        Smoothed(std::vector<TContour_Point>(FData.begin(), FData.begin() + FCount), smoothing_factor);
    Zb2D->XyList.Clear();
    for (const TContour_Point& p : pts) Zb2D->XyList.Add({p.X, p.Y});
    TZbObjectFactory::Save_Polyline(Zb2D, layer, line_type, caption, caption_font_color, caption_font_size,
                                    caption_opaque, caption_background, caption_spacing, z, 0, appendage_type,
                                    appendage_size, appendage_spacing, symbol_number, symbol_color, true);
    return true;
}

// ---------------------------------------------------------------- TRender_2D

void TRender_2D::Save_Polyline(bool Open)
{
    TGPrime* prime = ModPlot.Zb2D;
    if (!prime || !Contour_Buffer) return;
    std::string layer_name = ModPlot.Layer_Name + ".Contours";
    if (ModPlot.Separate_Contour_Layers) layer_name += Contour_Description.major ? ".Major" : ".Minor";
    const std::int64_t layer = prime->LayerNumber(layer_name);
    const std::string caption = Contour_Description.label_it ? Contour_Description.lab : std::string();
    const int passes = ModPlot.Smooth && !ModPlot.Clip_Map_To_Polygon ? ModPlot.Smoothing_Passes / 2 : 0;
    Contour_Buffer->Save_As_2D(prime, layer, Contour_Description.line, caption, ModPlot.Font_Color, Label_Font_Size,
                               ModPlot.Opaque, ModPlot.Opaque_Color, Label_Spacing, Contour_Description.z, passes,
                               plNone, Label_Font_Size * 0.5, Label_Font_Size, 14, 0, Open, Cell_Area, Min_Length);
}

void TRender_2D::Convert_Label_Units()
{
    const double s = Project_Size_2D();
    Label_Font_Size = s * ModPlot.Font_Size * 0.01;
    Label_Spacing = s * ModPlot.Label_Spacing * 0.01;
}

bool TRender_2D::Contour_Levels(TContour_Lookup_List& List)
{
    return Create_Contour_Lookup_Table(ModPlot.Contour_Interval_Method, ModPlot.Contour_Table_Name, ModPlot.Z_Min,
                                       ModPlot.Z_Max, ModPlot.Minor_Interval, ModPlot.Major_Interval,
                                       ModPlot.Label_Contours, ModPlot.Major_Contour_Ltype,
                                       ModPlot.Minor_Contour_Ltype, !ModPlot.Manual_Decimals,
                                       ModPlot.Contour_Label_Decimals, ModPlot.Logarithmic_Subdivisions, List);
}

bool TRender_2D::Skip_Level(double z)
{
    return (ModPlot.Skip_Zero_Contour && std::fabs(z) < 1e-5) ||
           (ModPlot.Omit_Low_Contours && z < ModPlot.Low_Contour_Cutoff) ||
           (ModPlot.Omit_High_Contours && z > ModPlot.High_Contour_Cutoff);
}

// ---------------------------------------------------------------- the kernel

TContour_Tolerances Contour_Tolerances(double sx, double sy)
{
    TContour_Tolerances t;
    const double mx = std::max(sx, sy), mn = std::min(sx, sy);
    t.tb = mx * 0.1;
    t.tp = mx * 1e-4;
    t.tj = std::max(t.tp, mx * 0.02);
    t.d8 = std::sqrt(sx * sx + sy * sy) * 0.125;
    t.tf = std::max(mx * 0.35, t.d8 + t.tp);
    t.Lf = std::max(t.tp, mn * 0.01);
    return t;
}

std::vector<std::vector<TSeg_Type>> Contour_Segments(const triangle_item_type* T, std::size_t Count,
                                                     const std::vector<double>& Levels, bool Faulted, bool Faults_On,
                                                     const std::vector<XY_Line_Type>& Faults,
                                                     const TContour_Tolerances& Tol)
{
    const std::size_t nl = Levels.size();
    // Levels that are not numbers (skipped ones) get no segments.
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < nl; ++k)
        if (!std::isnan(Levels[k])) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return Levels[a] < Levels[b]; });
    std::vector<double> sorted(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) sorted[k] = Levels[order[k]];
    const bool clearance = Faulted && !Faults_On && !Faults.empty();

    // Chunks of triangles in parallel, each with its own buckets, joined in chunk order.
    const std::size_t chunk = 1 << 16;
    const int chunks = static_cast<int>((Count + chunk - 1) / chunk);
    std::vector<std::vector<std::vector<TSeg_Type>>> parts(chunks);
    auto body = [&](int c) {
        auto& buckets = parts[c];
        buckets.assign(nl, {});
        const std::size_t first = static_cast<std::size_t>(c) * chunk, last = std::min(Count, first + chunk);
        for (std::size_t i = first; i < last; ++i) {
            const triangle_item_type& t = T[i];
            const double slack = Faults_On ? std::max({std::fabs(t.P1.Z), std::fabs(t.P3.Z), 1.0}) * 1e-10 : 0;
            auto it = std::lower_bound(sorted.begin(), sorted.end(), t.P1.Z - slack);
            for (; it != sorted.end() && *it <= t.P3.Z + slack; ++it) {
                const double z = *it;
                TSeg_Type s{};
                bool got;
                if (Faulted && Faults_On)
                    got = Faulted_Segment(t, z, Tol.tp, s);
                else
                    got = Unfaulted_Segment(t, z, Faulted, s);
                if (!got) continue;
                if (clearance) {
                    const double mx = (s.x1 + s.x2) * 0.5, my = (s.y1 + s.y2) * 0.5;
                    bool drop = Near_Fault(s.x1, s.y1, Tol.d8, Faults, true, true) ||
                                Near_Fault(s.x2, s.y2, Tol.d8, Faults, true, true) ||
                                Near_Fault(mx, my, Tol.d8, Faults, true, true);
                    for (std::size_t f = 0; !drop && f < Faults.size(); ++f)
                        drop = Crosses(s.x1, s.y1, s.x2, s.y2, Faults[f]);
                    if (drop) continue;
                }
                if (!(std::fabs(s.x1 - s.x2) > Tol.tp || std::fabs(s.y1 - s.y2) > Tol.tp)) continue;
                buckets[order[it - sorted.begin()]].push_back(s);
            }
        }
    };
    if (chunks > 1)
        Get_Thread_Pool()->For(0, chunks - 1, body);
    else if (chunks == 1)
        body(0);
    std::vector<std::vector<TSeg_Type>> out(nl);
    for (std::size_t k = 0; k < nl; ++k) {
        std::size_t total = 0;
        for (const auto& p : parts) total += p[k].size();
        out[k].reserve(total);
        for (auto& p : parts) {
            out[k].insert(out[k].end(), p[k].begin(), p[k].end());
            std::vector<TSeg_Type>().swap(p[k]);
        }
    }
    return out;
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
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", ModPlot.Z_Min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", ModPlot.Z_Max);
    if (!ModPlot.Zb2D || !ModPlot.TriList) return true;
    Fill_Working_Triangles(*ModPlot.Zb2D, *ModPlot.TriList);
    Save_Bands(*ModPlot.Zb2D, ModPlot.Z_Min, ModPlot.Z_Max);
    return true;
}

bool TRender_2D_Unfaulted::True_Color_Map()
{
    TVN_Grid* g = ModPlot.Grid;
    TGPrime* prime = ModPlot.Zb2D;
    if (!g || !prime) return false;
    prime->TriangleList.Clear();
    struct TRGB {
        int r, g, b;
    };
    auto rgb = [](double v) {
        const long long c = static_cast<long long>(std::trunc(v));
        return TRGB{static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
    };
    for (int i = 0; i + 1 < g->X_Nodes; ++i) {
        for (int j = 0; j + 1 < g->Y_Nodes; ++j) {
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
                const long long r = std::llrint(sr / nv), gg = std::llrint(sg / nv), b = std::llrint(sb / nv);
                const xyz_type C{(P[0].X + P[2].X) * 0.5, (P[0].Y + P[2].Y) * 0.5,
                                 static_cast<double>(r | (gg << 8) | (b << 16))};
                const int sides[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
                for (const auto& s : sides)
                    if (valid[s[0]] && valid[s[1]]) prime->TriangleList.Add(P[s[0]], P[s[1]], C);
            }
            if (Current_Logger->GetAborted()) {
                prime->TriangleList.Clear();
                return false;
            }
        }
        Current_Logger->Percent(i, g->X_Nodes);
    }
    Save_Bands(*prime, 0, 16777216.0);
    return true;
}

namespace {

// One traced polyline: its points, whether it is written as open, and whether it is judged by
// the fault minimum length.
struct TTraced {
    std::vector<TContour_Point> Points;
    bool Open = true;
    bool Fault_Length = false;
};

struct TBox {
    double x0, x1, y0, y1;
};

// Which end of a segment lies on the border (0 start, 1 end, -1 none); x before y, start
// before end.
std::int8_t Border_End(const TSeg_Type& s, const TBox& b, double tb)
{
    auto on = [&](double x, double y, bool use_x) {
        return use_x ? (std::fabs(x - b.x0) <= tb || std::fabs(x - b.x1) <= tb)
                     : (std::fabs(y - b.y0) <= tb || std::fabs(y - b.y1) <= tb);
    };
    if (on(s.x1, s.y1, true)) return 0;
    if (on(s.x2, s.y2, true)) return 1;
    if (on(s.x1, s.y1, false)) return 0;
    if (on(s.x2, s.y2, false)) return 1;
    return -1;
}

// Takes segment i out and follows it (from its end when flip) through the first segment
// that continues it, as long as one does.
TTraced Trace(TChainer& ch, int i, bool flip)
{
    TTraced t;
    const TSeg_Type s = ch.S[i];
    ch.Remove(i);
    double lx = flip ? s.x1 : s.x2, ly = flip ? s.y1 : s.y2;
    t.Points.push_back(flip ? TContour_Point{s.x2, s.y2} : TContour_Point{s.x1, s.y1});
    t.Points.push_back({lx, ly});
    for (;;) {
        bool at_start = false;
        const int j = ch.First_At(lx, ly, at_start);
        if (j < 0) break;
        const TSeg_Type& n = ch.S[j];
        lx = at_start ? n.x2 : n.x1;
        ly = at_start ? n.y2 : n.y1;
        ch.Remove(j);
        t.Points.push_back({lx, ly});
    }
    return t;
}

// The scan of one kind of starting segment: from the first alive segment at or after the
// scan position; after a take the scan stays at the same position of the shortened list.
template <class F>
bool Scan_Starts(TChainer& ch, std::set<int>& starts, F&& take)
{
    bool took = false;
    int pos = 0;
    while (pos < ch.Alive_Count()) {
        auto it = starts.lower_bound(ch.Kth(pos));
        if (it == starts.end()) break;
        const int i = *it;
        pos = ch.Rank(i);
        take(i);
        took = true;
    }
    return took;
}

std::vector<TTraced> Chain_Unfaulted_Level(std::vector<TSeg_Type>& segs, const TContour_Tolerances& tol,
                                           const TBox& box)
{
    std::vector<TTraced> out;
    TChainer ch(segs, tol.tp, false, true);
    const int n = static_cast<int>(ch.S.size());
    std::vector<std::int8_t> border_end(n, -1);
    std::set<int> border;
    for (int i = 0; i < n; ++i) {
        border_end[i] = Border_End(ch.S[i], box, tol.tb);
        if (border_end[i] >= 0) border.insert(border.end(), i);
    }
    std::set<int> free_cand;
    bool track_free = false;
    ch.On_Remove = [&](int i) {
        border.erase(i);
        if (!track_free) return;
        free_cand.erase(i);
        for (int e = 0; e < 2; ++e)
            ch.Near(ch.End_X(i, e), ch.End_Y(i, e), i, [&](int j, int) { free_cand.insert(j); });
    };
    // Border chains, scanned again until a whole scan takes none.
    while (Scan_Starts(ch, border, [&](int i) { out.push_back(Trace(ch, i, border_end[i] == 1)); })) {}
    // Open chains: the first segment with an end no other segment shares.
    track_free = true;
    for (int i = 0; i < n; ++i)
        if (ch.Alive(i) && (!ch.End_Shared(i, 0) || !ch.End_Shared(i, 1))) free_cand.insert(free_cand.end(), i);
    while (!free_cand.empty()) {
        const int i = *free_cand.begin();
        const bool start_free = ch.Alive(i) && !ch.End_Shared(i, 0);
        const bool end_free = ch.Alive(i) && !ch.End_Shared(i, 1);
        if (!start_free && !end_free) {
            free_cand.erase(free_cand.begin());
            continue;
        }
        out.push_back(Trace(ch, i, !start_free));
    }
    track_free = false;
    // Closed chains; every unfaulted polyline is written as open.
    for (int i = ch.First_Alive(); i >= 0; i = ch.First_Alive()) out.push_back(Trace(ch, i, false));
    return out;
}

std::vector<TTraced> Chain_Faulted_Level(std::vector<TSeg_Type>& segs, const TContour_Tolerances& tol,
                                         const TBox& box, const std::vector<XY_Line_Type>& faults, bool faults_on,
                                         bool open_fault_rule)
{
    std::vector<TTraced> out;
    TChainer ch(segs, tol.tj, true, false);
    const int n = static_cast<int>(ch.S.size());
    const double touch = tol.tf + tol.tp;
    auto touches = [&](double x, double y, bool with_degenerate) {
        return faults_on && Near_Fault(x, y, touch, faults, with_degenerate);
    };
    auto trace = [&](int i, bool flip, bool open, bool fault_length) {
        TTraced t = Trace(ch, i, flip);
        if (!open && touches(t.Points.back().X, t.Points.back().Y, false)) open = true;
        t.Open = open;
        t.Fault_Length = fault_length;
        out.push_back(std::move(t));
    };
    std::vector<std::int8_t> border_end(n, -1), fault_end(n, -1);
    std::set<int> border, fault_start;
    for (int i = 0; i < n; ++i) {
        const TSeg_Type& s = ch.S[i];
        border_end[i] = Border_End(s, box, tol.tb);
        if (border_end[i] >= 0) border.insert(border.end(), i);
        if (faults_on && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= tol.Lf) {
            if (touches(s.x1, s.y1, true)) fault_end[i] = 0;
            else if (touches(s.x2, s.y2, true)) fault_end[i] = 1;
            if (fault_end[i] >= 0) fault_start.insert(fault_start.end(), i);
        }
    }
    ch.On_Remove = [&](int i) {
        border.erase(i);
        fault_start.erase(i);
    };
    while (Scan_Starts(ch, border, [&](int i) { trace(i, border_end[i] == 1, true, false); })) {}
    auto fault_chains = [&] { Scan_Starts(ch, fault_start, [&](int i) { trace(i, fault_end[i] == 1, true, true); }); };
    fault_chains();
    // Open chains: one pass in list order.
    for (int pos = 0; pos < ch.Alive_Count();) {
        const int i = ch.Kth(pos);
        const bool s0 = ch.End_Shared(i, 0), s1 = ch.End_Shared(i, 1);
        const TSeg_Type& s = ch.S[i];
        const bool t0 = touches(s.x1, s.y1, false), t1 = touches(s.x2, s.y2, false);
        if (s0 != s1)
            trace(i, s0, true, t0 || t1);
        else if (!s0 && !s1 && open_fault_rule && (t0 || t1))
            trace(i, false, true, true);
        else
            ++pos;
    }
    fault_chains();
    for (int i = ch.First_Alive(); i >= 0; i = ch.First_Alive()) trace(i, false, false, false);
    return out;
}

// Chains every level on the pool (levels are independent); the results keep level order.
template <class F>
std::vector<std::vector<TTraced>> Chain_Levels(std::vector<std::vector<TSeg_Type>>& all, F&& chain)
{
    std::vector<std::vector<TTraced>> out(all.size());
    const int n = static_cast<int>(all.size());
    if (n > 0)
        Get_Thread_Pool()->For(0, n - 1, [&](int k) {
            if (!all[k].empty()) out[k] = chain(all[k]);
            std::vector<TSeg_Type>().swap(all[k]);
        });
    return out;
}

// Writes the traced lines of every level that is not skipped, each through save with the
// render's buffer holding its points; the buffer is the render's only while this runs.
template <class F>
void Write_Chains(TRender_2D& r, const TContour_Lookup_List& levels, const std::vector<double>& traced,
                  const std::vector<std::vector<TTraced>>& chains, F&& save)
{
    TContour_Buffer buffer;
    r.Contour_Buffer = &buffer;
    struct TRelease {
        TRender_2D& r;
        ~TRelease() { r.Contour_Buffer = nullptr; }
    } release{r};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        Current_Logger->Percent(static_cast<double>(k), static_cast<double>(levels.size()));
        r.Contour_Description = levels[k];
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

bool TRender_2D::Prepare_Contours(TContour_Tolerances& Tol, TContour_Lookup_List& Levels, std::vector<double>& Traced)
{
    Tol = Contour_Tolerances(ModPlot.Grid->X_Spacing, ModPlot.Grid->Y_Spacing);
    Cell_Area = ModPlot.Grid->X_Spacing * ModPlot.Grid->Y_Spacing;
    Min_Length = std::sqrt(Cell_Area) * 0.5;
    Current_Logger->Add("Creating contour lookup table ...");
    if (!Contour_Levels(Levels)) return false;
    Convert_Label_Units();
    // Skipped levels get no segments.
    Traced.resize(Levels.size());
    for (std::size_t k = 0; k < Levels.size(); ++k) Traced[k] = Skip_Level(Levels[k].z) ? std::nan("") : Levels[k].z;
    return true;
}

bool TRender_2D_Unfaulted::Contour_Lines()
{
    if (!ModPlot.Grid || !ModPlot.TriList) return false;
    TContour_Tolerances tol;
    TContour_Lookup_List levels;
    std::vector<double> traced;
    if (!Prepare_Contours(tol, levels, traced)) return false;
    TTriangleList& mesh = *ModPlot.TriList;
    auto all = Contour_Segments(Triangles_Of(mesh), static_cast<std::size_t>(mesh.Population()), traced, false, false,
                                {}, tol);
    const TBox box{mesh.X_Min, mesh.X_Max, mesh.Y_Min, mesh.Y_Max};
    const auto chains = Chain_Levels(all, [&](std::vector<TSeg_Type>& segs) { return Chain_Unfaulted_Level(segs, tol, box); });

    Write_Chains(*this, levels, traced, chains, [&](const TTraced&) { Save_Polyline(true); });
    return true;
}

// ---------------------------------------------------------------- faulted

bool TRender_2D_Faulted::Process()
{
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
    Prepared_Band_TriList = std::make_unique<TTriangleList>("RenderGrid", "Prepared_Band_TriList");
    if (!ModPlot.TriList || !ModPlot.Zb2D) return;
    TTriangleList& mesh = *ModPlot.TriList;
    const std::int32_t n = mesh.Population();
    // The mesh's triangles are already in value order and hold no missing value, so they are
    // copied as they are, 50000 at a time.
    const triangle_item_type* T0 = Triangles_Of(mesh);
    for (std::int32_t i = 0; i < n; i += 50000) {
        Current_Logger->Percent(i, n);
        const std::int32_t m = std::min(50000, n - i);
        Prepared_Band_TriList->Seek(0, TSeekOrigin::soEnd);
        Prepared_Band_TriList->WriteBuffer(T0 + i, static_cast<std::int64_t>(m) * sizeof(triangle_item_type));
    }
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
    Fill_Working_Triangles(*ModPlot.Zb2D, *Prepared_Band_TriList);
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
    const bool faults_on = ModPlot.Use_Faults && !faults.empty();
    TTriangleList& mesh = *ModPlot.TriList;
    auto all = Contour_Segments(Triangles_Of(mesh), static_cast<std::size_t>(mesh.Population()), traced, true,
                                faults_on, faults, tol);
    const TBox box{mesh.X_Min, mesh.X_Max, mesh.Y_Min, mesh.Y_Max};
    const bool open_fault_rule = Prepared_Band_TriList && !faults.empty();
    const auto chains = Chain_Levels(all, [&](std::vector<TSeg_Type>& segs) {
        return Chain_Faulted_Level(segs, tol, box, faults, faults_on, open_fault_rule);
    });

    Write_Chains(*this, levels, traced, chains, [&](const TTraced& t) {
        const double saved = Min_Length;
        if (t.Fault_Length) Min_Length = tol.Lf;
        try {
            Save_Polyline(t.Open);
        } catch (...) {
            Min_Length = saved;
            throw;
        }
        Min_Length = saved;
    });
    return true;
}

void TRender_2D_Faulted::Draw_Fault_Gaps()
{
    const TTriSegment_List& segs = Render_Fault_Segments();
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
        if (L <= 1e-12) continue;
        const double ux = dx / L, uy = dy / L;
        const double ext = std::min(h * 0.75, L * 0.45);
        double Sx = sg.P1.X - ux * ext, Sy = sg.P1.Y - uy * ext;
        double Ex = sg.P2.X + ux * ext, Ey = sg.P2.Y + uy * ext;
        const bool axis_x = std::fabs(dx) > std::fabs(dy);
        double lo = 1e300, hi = -1e300;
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
            const double f = (v - sc) / (ec - sc);
            mx = Sx + f * (Ex - Sx);
            my = Sy + f * (Ey - Sy);
        };
        if (std::fabs(std::min(c1, c2) - lo) <= 1e-8) {
            const double v = axis_x ? g->X_Min : g->Y_Min;
            double nx, ny;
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
        const double nx = -uy * h, ny = ux * h;
        const xy_type A{Sx + nx, Sy + ny}, B{Ex + nx, Ey + ny}, C{Ex - nx, Ey - ny}, D{Sx - nx, Sy - ny};
        if (Clip_Polygon.empty()) {
            prime->XyList.Clear();
            for (const xy_type& p : {A, B, C, D}) prime->XyList.Add(p);
            TZbObjectFactory::Save_Polyfill(prime, layer, true, ModPlot.Fault_Band_Color, false, border, false, 0,
                                            border, 1.0, 100, true);
        } else {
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

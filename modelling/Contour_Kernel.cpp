/*
 * Turns a triangle mesh into contour polylines in two stages. Contour_Segments cuts the triangles
 * at the requested levels into short segments, one list per level; the Chain functions then link
 * each list into polylines and join pieces whose ends meet, emptying the segment lists as they go.
 * Both stages run on the thread pool, first by mesh part and then by level, and each task writes
 * only its own slots. Segment order follows mesh order, and since chaining prefers the first
 * segment in list order, the result does not depend on thread timing. The distances used
 * throughout come from Contour_Tolerances.
 */
#include "modelling/Contour_Kernel.h"

#include "core/VN_MultiThread.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

namespace {

// ---- fault distances

double Point_Segment_Distance(double px, double py, const XY_Line_Type& s, bool& degenerate)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double L2 = dx * dx + dy * dy;
    // A segment this short is treated as a point, which also keeps the division by L2 away from
    // zero.
    degenerate = std::sqrt(L2) <= 1e-12;
    if (degenerate) return std::hypot(px - s.x1, py - s.y1);
    // The projection is held to the segment, so beyond an end the distance is to that end: for
    // (0,0)-(10,0) and the point (13,4), t goes from 1.3 to 1 and the distance is 5.
    double t = ((px - s.x1) * dx + (py - s.y1) * dy) / L2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

// Whether the point lies within d of a fault; degenerate faults count only when asked.
bool Near_Fault(double px, double py, double d, const std::vector<XY_Line_Type>& faults, bool with_degenerate,
                bool strict = false)
{
    for (const XY_Line_Type& f : faults) {
        // A cheap rejection by the fault's bounding box widened by d; a point outside it is
        // farther than d from the fault.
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
    // The sign tells on which side of the line p-q the point r lies; 0 means on the line.
    auto o = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double o1 = o(ax, ay, bx, by, f.x1, f.y1), o2 = o(ax, ay, bx, by, f.x2, f.y2);
    const double o3 = o(f.x1, f.y1, f.x2, f.y2, ax, ay), o4 = o(f.x1, f.y1, f.x2, f.y2, bx, by);
    // Only a proper crossing counts: each segment must have its ends strictly on opposite sides of
    // the other, so touching and collinear segments answer false.
    return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

// ---- segments of one triangle

bool Unfaulted_Segment(const triangle_item_type& t, double z, bool strict_low, TSeg_Type& s)
{
    // Relies on P1.Z <= P2.Z <= P3.Z. One end of the segment lies on the long edge P1-P3, the
    // other on P1-P2 or P2-P3. With strict_low a level exactly at P1 gives nothing.
    const xyz_type &P1 = t.P1, &P2 = t.P2, &P3 = t.P3;
    if (strict_low ? !(P1.Z < z) : !(P1.Z <= z)) return false;
    if (!(z <= P3.Z) || P3.Z - P1.Z < 1e-12) return false;
    // With heights 0, 4 and 10 and z = 6, ta is 0.6 on P1-P3, and the other end lies a third of
    // the way along P2-P3.
    const double ta = (z - P1.Z) / (P3.Z - P1.Z);
    s.x1 = P1.X + ta * (P3.X - P1.X);
    s.y1 = P1.Y + ta * (P3.Y - P1.Y);
    // A level exactly at P2 uses the lower edge with tb = 1, which is P2 itself.
    const xyz_type& a = z > P2.Z ? P2 : P1;
    const xyz_type& b = z > P2.Z ? P3 : P2;
    // Reached with a flat edge when z equals both P1.Z and P2.Z, so a level along a flat bottom
    // edge gives nothing. Along a flat top edge it gives the segment from P3 to P2, so an edge
    // between a triangle above and one below is drawn once.
    if (b.Z - a.Z < 1e-12) return false;
    const double tb = (z - a.Z) / (b.Z - a.Z);
    s.x2 = a.X + tb * (b.X - a.X);
    s.y2 = a.Y + tb * (b.Y - a.Y);
    return true;
}

bool Faulted_Segment(const triangle_item_type& t, double z, double tp, TSeg_Type& s)
{
    // Heights within this distance of the level count as on it; it grows with the level but is
    // never below 1e-10.
    const double tz = std::max(std::fabs(z), 1.0) * 1e-10;
    xy_type pts[6];
    int n = 0;
    // Collects distinct points: a corner on the level is reported by both edges that meet there
    // and must be kept once.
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
        // An edge lying in the level contributes both its ends.
        if (an && bn) {
            take(a.X, a.Y);
            take(b.X, b.Y);
        } else if (an) {
            take(a.X, a.Y);
        } else if (bn) {
            take(b.X, b.Y);
        } else if ((a.Z < z && z < b.Z) || (b.Z < z && z < a.Z)) {
            // The level is strictly between the two heights here, so the divisor is not zero.
            const double f = (z - a.Z) / (b.Z - a.Z);
            take(a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y));
        }
    }
    // A level that only touches one corner leaves a single point and no segment.
    if (n < 2) return false;
    int bi = 0, bj = 1;
    // The pair farthest apart is the segment. More than two points can arise when the whole
    // triangle lies in the level; its longest side is then taken.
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

// Ends (of segments or lines) by the cell they lie in, cells as wide as the tolerance, so a
// point's matches lie in the 3 x 3 cells around it. Entries are the caller's numbers, kept per
// cell in the order they came, in one open-addressed table of cells and one list of entries
// (no allocation per cell).
class TEnd_Cells {
public:
    // Cell divides by the width, so a width that is not positive is replaced by a tiny one.
    explicit TEnd_Cells(double width) : width_(width > 0 ? width : 1e-300) {}
    void Insert(double x, double y, int entry)
    {
        // Grows before more than half the slots are used, so a probe always meets a free slot and
        // ends. With 64 slots the 33rd cell triggers it; the first insert creates the table.
        if ((used_ + 1) * 2 > keys_.size()) Grow();
        const std::uint64_t key = Key(Cell(x), Cell(y));
        std::size_t slot = Slot(key);
        while (head_[slot] >= 0 && keys_[slot] != key) slot = (slot + 1) & mask_;
        const int at = static_cast<int>(entries_.size());
        entries_.push_back(entry);
        next_.push_back(-1);
        if (head_[slot] < 0) {
            keys_[slot] = key;
            head_[slot] = tail_[slot] = at;
            ++used_;
        } else {
            // Appending at the tail keeps a cell's entries in the order of insertion.
            next_[static_cast<std::size_t>(tail_[slot])] = at;
            tail_[slot] = at;
        }
    }
    template <class F>
    void Around(double x, double y, F&& f) const
    {
        // An empty table has no slots, so probing it would read out of range.
        if (used_ == 0) return;
        const long long cx = Cell(x), cy = Cell(y);
        // Two points closer than the width can still fall in neighbouring cells: at width 1, 0.95
        // is in cell 0 and 1.05 in cell 1. The callback must not insert, as that can move the
        // arrays being walked.
        for (long long a = cx - 1; a <= cx + 1; ++a)
            for (long long b = cy - 1; b <= cy + 1; ++b) {
                const std::uint64_t key = Key(a, b);
                std::size_t slot = Slot(key);
                while (head_[slot] >= 0 && keys_[slot] != key) slot = (slot + 1) & mask_;
                for (int k = head_[slot]; k >= 0; k = next_[static_cast<std::size_t>(k)])
                    f(entries_[static_cast<std::size_t>(k)]);
            }
    }

private:
    // Rounding down, not toward zero, keeps cells equally wide across 0: at width 1, -0.5 is in
    // cell -1 and 0.5 in cell 0.
    long long Cell(double v) const { return static_cast<long long>(std::floor(v / width_)); }
    static std::uint64_t Key(long long a, long long b)
    {
        // The cell pair is folded into 64 bits, so different cells could share a key. Visited
        // entries are therefore candidates only, and the callers test the coordinates themselves.
        return static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ULL ^ (static_cast<std::uint64_t>(b) + 0x632BE59BD9B4E019ULL);
    }
    // The top bits of the product pick the slot; a table of 64 slots uses a shift of 58. Valid
    // only after Grow has set the shift.
    std::size_t Slot(std::uint64_t key) const { return static_cast<std::size_t>((key * 0xD6E8FEB86659FD93ULL) >> shift_); }
    void Grow()
    {
        // The size stays a power of two, which mask_ and shift_ depend on.
        const std::size_t size = keys_.empty() ? 64 : keys_.size() * 2;
        std::vector<std::uint64_t> keys(size);
        std::vector<int> head(size, -1), tail(size, -1);
        int bits = 0;
        while ((std::size_t{1} << bits) < size) ++bits;
        // Both must be set before the cells are placed again, because Slot and the probing use the
        // new values.
        shift_ = 64 - bits;
        mask_ = size - 1;
        for (std::size_t s = 0; s < keys_.size(); ++s) {
            if (head_[s] < 0) continue;
            std::size_t slot = Slot(keys_[s]);
            while (head[slot] >= 0) slot = (slot + 1) & mask_;
            // Only the slots move; the entry lists are linked by index and stay as they are.
            keys[slot] = keys_[s];
            head[slot] = head_[s];
            tail[slot] = tail_[s];
        }
        keys_.swap(keys);
        head_.swap(head);
        tail_.swap(tail);
    }

    double width_;
    std::vector<std::uint64_t> keys_;
    std::vector<int> head_, tail_;  // of a cell's entries; head -1: the slot is free
    // next_ runs parallel to entries_ and holds the index of the next entry of the same cell, -1
    // at the last.
    std::vector<int> entries_, next_;
    std::size_t used_ = 0, mask_ = 0;
    int shift_ = 64;
};

// The segments of one level with the lookups that chaining needs: which alive segment comes
// first in list order (a Fenwick tree over the alive flags gives list positions), and which
// alive segment ends lie near a point (a hash of cells as wide as the tolerance).
class TChainer {
public:
    TChainer(std::vector<TSeg_Type>& segs, double tol, bool planar, bool dedupe)
        : tol_(tol > 0 ? tol : 1e-300), planar_(planar), ends_(tol_)
    {
        S.reserve(segs.size());
        for (const TSeg_Type& s : segs) {
            // Compared with the segments kept so far, so the first of several equal segments
            // survives, at its place in the list.
            if (dedupe && Duplicate(s)) continue;
            const int i = static_cast<int>(S.size());
            S.push_back(s);
            Insert(i);
        }
        n_ = static_cast<int>(S.size());
        alive_.assign(n_, 1);
        tree_.assign(n_ + 1, 0);
        // Builds the tree in one pass by handing each node's sum to its parent: four alive
        // segments give 1, 2, 1, 4.
        for (int i = 1; i <= n_; ++i) {
            tree_[i] += 1;
            const int j = i + (i & -i);
            if (j <= n_) tree_[j] += tree_[i];
        }
        count_ = n_;
        // Leaves 1 << log_ greater than n_, a starting step for Kth that covers the whole tree.
        for (log_ = 1; (1 << log_) <= n_; ++log_) {}
    }

    // Not changed after construction: removal only clears the alive flag, so indices stay valid
    // for the whole chaining.
    std::vector<TSeg_Type> S;
    // Called after the segment is already marked dead, so lookups made from the callback no longer
    // see it.
    std::function<void(int)> On_Remove;

    int Alive_Count() const { return count_; }
    bool Alive(int i) const { return alive_[i] != 0; }
    // The list position of an alive segment.
    int Rank(int i) const
    {
        // The tree counts from 1, so the prefix up to i covers segments 0 to i - 1, the alive ones
        // before i.
        int r = 0;
        for (int k = i; k > 0; k -= k & -k) r += tree_[k];
        return r;
    }
    // The alive segment at a list position.
    int Kth(int k) const
    {
        // Descends the tree by halving steps, skipping blocks that hold no more than k alive
        // segments. With flags 1, 0, 1, 1 and k = 1 it skips the first two and returns 2. k counts
        // from 0 and must be below Alive_Count.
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
        // A second removal is ignored, or the count and the tree would be lowered twice.
        if (!alive_[i]) return;
        alive_[i] = 0;
        --count_;
        for (int k = i + 1; k <= n_; k += k & -k) tree_[k] -= 1;
        if (On_Remove) On_Remove(i);
    }

    bool Match(double ax, double ay, double bx, double by) const
    {
        // The planar test is a strict circle, the other an inclusive square: at tolerance 1 an
        // offset of (0.8, 0.8) fails the first, at distance 1.13, and passes the second.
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
        ends_.Around(x, y, [&](int entry) {
            // An entry is twice the segment number plus the end: 7 is the end of segment 3. Dead
            // segments keep their entries and are filtered out here.
            const int i = entry >> 1, e = entry & 1;
            if (i != except && alive_[i] && Match(x, y, End_X(i, e), End_Y(i, e))) f(i, e);
        });
    }

    // The first alive segment with an end at (x, y); at_start tells which end (the start is
    // preferred).
    int First_At(double x, double y, bool& at_start) const
    {
        int best = -1;
        bool best_start = false;
        Near(x, y, -1, [&](int i, int e) {
            // Cells are not visited in list order, so the lowest index is sought explicitly.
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
        // The segment itself is excluded, so a very short one does not count its other end as a
        // neighbour.
        Near(End_X(i, e), End_Y(i, e), i, [&](int, int) { shared = true; });
        return shared;
    }

private:
    void Insert(int i)
    {
        ends_.Insert(S[i].x1, S[i].y1, i * 2);
        ends_.Insert(S[i].x2, S[i].y2, i * 2 + 1);
    }

    bool Duplicate(const TSeg_Type& s) const
    {
        bool same = false;
        // An equal segment must have one end near this start, so a single lookup finds it in
        // either direction. The alive flags are not consulted, as they do not exist yet while the
        // constructor runs.
        ends_.Around(s.x1, s.y1, [&](int entry) {
            const int i = entry >> 1, e = entry & 1;
            same = same || (Match(s.x1, s.y1, End_X(i, e), End_Y(i, e)) &&
                            Match(s.x2, s.y2, End_X(i, 1 - e), End_Y(i, 1 - e)));
        });
        return same;
    }

    double tol_;
    bool planar_;
    // Initialised from tol_, so it has to stay declared after it.
    TEnd_Cells ends_;
    int n_ = 0, count_ = 0, log_ = 1;
    std::vector<std::uint8_t> alive_;
    std::vector<int> tree_;
};

// before end.
std::int8_t Border_End(const TSeg_Type& s, const TContour_Box& b, double tb)
{
    // Answers 0 for the start, 1 for the end and -1 for neither. The x sides are tried with both
    // ends before the y sides: in a box 0..10, (5,0)-(10,3) gives 1, although its start lies on y
    // = 0.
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
    // Removed before the search, or the segment would find its own end as a continuation.
    ch.Remove(i);
    double lx = flip ? s.x1 : s.x2, ly = flip ? s.y1 : s.y2;
    t.Points.push_back(flip ? TContour_Point{s.x2, s.y2} : TContour_Point{s.x1, s.y1});
    t.Points.push_back({lx, ly});
    for (;;) {
        bool at_start = false;
        const int j = ch.First_At(lx, ly, at_start);
        if (j < 0) break;
        const TSeg_Type& n = ch.S[j];
        // The far end of the found segment becomes the new tip. Its near end is not stored, so a
        // gap within the tolerance vanishes.
        lx = at_start ? n.x2 : n.x1;
        ly = at_start ? n.y2 : n.y1;
        // Each step uses up one segment, so the loop ends, on a ring as well.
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
        // Kth turns the list position into a segment number, from which the next start is looked
        // up.
        auto it = starts.lower_bound(ch.Kth(pos));
        if (it == starts.end()) break;
        const int i = *it;
        pos = ch.Rank(i);
        // The callback must remove segment i, and On_Remove must erase it from starts, or the same
        // start would be found again. A chain that also consumes earlier segments shifts the list,
        // so one scan can pass over starts.
        take(i);
        took = true;
    }
    return took;
}

std::vector<TTraced> Chain_Unfaulted_Level(std::vector<TSeg_Type>& segs, const TContour_Tolerances& tol,
                                           const TContour_Box& box)
{
    std::vector<TTraced> out;
    TChainer ch(segs, tol.tp, false, true);
    const int n = static_cast<int>(ch.S.size());
    std::vector<std::int8_t> border_end(n, -1);
    std::set<int> border;
    for (int i = 0; i < n; ++i) {
        border_end[i] = Border_End(ch.S[i], box, tol.tb);
        // Indices arrive in rising order, so the hint at the end makes each insertion cheap.
        if (border_end[i] >= 0) border.insert(border.end(), i);
    }
    std::set<int> free_cand;
    bool track_free = false;
    // Removing a segment can free an end of its neighbours, so they become candidates for open
    // chains. During the border stage this is skipped, because the candidates are collected afresh
    // afterwards.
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
        // A candidate may be out of date, so its ends are tested again before it is used.
        const bool start_free = ch.Alive(i) && !ch.End_Shared(i, 0);
        const bool end_free = ch.Alive(i) && !ch.End_Shared(i, 1);
        if (!start_free && !end_free) {
            free_cand.erase(free_cand.begin());
            continue;
        }
        // Starts at the free end: the segment is flipped only when its start is shared. Trace
        // erases it from the candidates through On_Remove.
        out.push_back(Trace(ch, i, !start_free));
    }
    track_free = false;
    // Closed chains; every unfaulted polyline is written as open.
    for (int i = ch.First_Alive(); i >= 0; i = ch.First_Alive()) out.push_back(Trace(ch, i, false));
    return out;
}

std::vector<TTraced> Chain_Faulted_Level(std::vector<TSeg_Type>& segs, const TContour_Tolerances& tol,
                                         const TContour_Box& box, const std::vector<XY_Line_Type>& faults, bool faults_on,
                                         bool open_fault_rule)
{
    std::vector<TTraced> out;
    // Unlike the unfaulted case, ends match by planar distance within the wider tj, and duplicates
    // are kept.
    TChainer ch(segs, tol.tj, true, false);
    const int n = static_cast<int>(ch.S.size());
    const double touch = tol.tf + tol.tp;
    auto touches = [&](double x, double y, bool with_degenerate) {
        return faults_on && Near_Fault(x, y, touch, faults, with_degenerate);
    };
    auto trace = [&](int i, bool flip, bool open, bool fault_length) {
        TTraced t = Trace(ch, i, flip);
        // A chain passed as closed still becomes open when its last point lies at a fault;
        // degenerate faults do not count here.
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
        // Segments shorter than Lf never start a fault chain, though a chain may run through them.
        // When both ends touch, the start is preferred.
        if (faults_on && std::hypot(s.x2 - s.x1, s.y2 - s.y1) >= tol.Lf) {
            if (touches(s.x1, s.y1, true)) fault_end[i] = 0;
            else if (touches(s.x2, s.y2, true)) fault_end[i] = 1;
            if (fault_end[i] >= 0) fault_start.insert(fault_start.end(), i);
        }
    }
    // A segment can be in both sets, so whichever stage takes it must withdraw it from the other.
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
        // Exactly one shared end marks the tip of an open chain, followed from the free end. A
        // segment with no shared end is taken here only if the rule is on and it touches a fault;
        // others are passed over. After a take pos stays, as the next segment has moved into its
        // place.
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
    // A second scan for fault starts still left, before the remainder is traced as closed.
    fault_chains();
    for (int i = ch.First_Alive(); i >= 0; i = ch.First_Alive()) trace(i, false, false, false);
    return out;
}

// Joins the pieces of one level whose free ends meet (within tol: planar distance, or in each
// coordinate). A piece takes every piece that continues it at its end, then at its start, until
// it closes on itself or nothing continues it; joined pieces leave the list and the rest keep
// their order. Ends for which Fixed answers true (at a fault) are real ends and join nothing.
void Join_Pieces(std::vector<TTraced>& lines, double tol, bool planar, const std::function<bool(const TContour_Point&)>& Fixed)
{
    const int n = static_cast<int>(lines.size());
    // With fewer than two pieces or no positive tolerance the list is left untouched.
    if (n < 2 || !(tol > 0)) return;
    auto match = [&](const TContour_Point& a, const TContour_Point& b) {
        const double dx = a.X - b.X, dy = a.Y - b.Y;
        return planar ? dx * dx + dy * dy < tol * tol : std::fabs(dx) <= tol && std::fabs(dy) <= tol;
    };
    auto end_point = [&](int i, int e) -> const TContour_Point& {
        return e == 0 ? lines[i].Points.front() : lines[i].Points.back();
    };
    auto is_fixed = [&](const TContour_Point& p) { return Fixed && Fixed(p); };
    // An entry whose line has since grown at that end no longer matches and is passed over.
    TEnd_Cells ends(tol);
    auto insert = [&](int i, int e) {
        const TContour_Point& p = end_point(i, e);
        ends.Insert(p.X, p.Y, i * 2 + e);
    };
    std::vector<std::uint8_t> alive(n, 1);
    for (int i = 0; i < n; ++i) {
        // A piece of fewer than two points has no usable ends; it joins nothing but stays in the
        // list.
        if (lines[i].Points.size() < 2) continue;
        insert(i, 0);
        insert(i, 1);
    }
    // The first live piece other than i with an end at p that is still one of its ends.
    auto find = [&](int i, const TContour_Point& p, int& end) {
        int best = -1;
        ends.Around(p.X, p.Y, [&](int entry) {
            const int j = entry >> 1, e = entry & 1;
            if (j == i || !alive[j] || lines[j].Points.size() < 2) return;
            // The fixed test applies to the other piece's end as well, so a line is not joined
            // across a fault from either side.
            if (!match(p, end_point(j, e)) || is_fixed(end_point(j, e))) return;
            if (best < 0 || j < best || (j == best && e < end)) {
                best = j;
                end = e;
            }
        });
        return best;
    };
    auto take = [&](TTraced& into, TTraced& from) {
        // The joined line is open, or of fault length, if either piece was. The absorbed points
        // are already copied, so their memory is released.
        into.Open = into.Open || from.Open;
        into.Fault_Length = into.Fault_Length || from.Fault_Length;
        std::vector<TContour_Point>().swap(from.Points);
    };
    for (int i = 0; i < n; ++i) {
        if (!alive[i] || lines[i].Points.size() < 2) continue;
        for (int side = 1; side >= 0; --side) {
            for (;;) {
                std::vector<TContour_Point>& P = lines[i].Points;
                // A piece of only two points is not taken for a ring, even if its ends match.
                if (match(P.front(), P.back()) && P.size() > 2) break;  // a ring
                const TContour_Point here = side == 1 ? P.back() : P.front();
                if (is_fixed(here)) break;
                int e = 0;
                const int j = find(i, here, e);
                if (j < 0) break;
                std::vector<TContour_Point>& Q = lines[j].Points;
                // Q oriented to continue P: from its matching end on, that end itself left out.
                if (side == 1) {
                    // Q's start meets P's end, so Q follows as it is without its first point;
                    // otherwise it is reversed. P = A B with Q = C B becomes A B C.
                    if (e == 0) P.insert(P.end(), Q.begin() + 1, Q.end());
                    else P.insert(P.end(), Q.rbegin() + 1, Q.rend());
                } else {
                    // The mirror case: Q is put in front so that its matching end meets P's start.
                    // P = B C with Q = B A becomes A B C.
                    if (e == 1) P.insert(P.begin(), Q.begin(), Q.end() - 1);
                    else P.insert(P.begin(), Q.rbegin(), Q.rend() - 1);
                }
                alive[j] = 0;
                take(lines[i], lines[j]);
                // The new end is indexed so that later pieces can find the grown line.
                insert(i, side);
            }
        }
    }
    std::vector<TTraced> kept;
    kept.reserve(lines.size());
    for (int i = 0; i < n; ++i)
        if (alive[i]) kept.push_back(std::move(lines[i]));
    lines.swap(kept);
}

// Chains every level on the pool (levels are independent); the results keep level order.
template <class F>
std::vector<std::vector<TTraced>> Chain_Levels(std::vector<std::vector<TSeg_Type>>& all, F&& chain)
{
    std::vector<std::vector<TTraced>> out(all.size());
    const int n = static_cast<int>(all.size());
    // The pool's range includes its upper bound. Each task touches only its own level in both
    // lists, so no lock is needed.
    if (n > 0)
        Get_Thread_Pool()->For(0, n - 1, [&](int k) {
            if (!all[k].empty()) out[k] = chain(all[k]);
            // Segments are freed as soon as their level is chained, so the caller's lists come
            // back empty.
            std::vector<TSeg_Type>().swap(all[k]);
        });
    return out;
}

}  // namespace

// ---------------------------------------------------------------- chaining

std::vector<std::vector<TTraced>> Chain_Unfaulted_Levels(std::vector<std::vector<TSeg_Type>>& Segments,
                                                         const TContour_Tolerances& Tol, const TContour_Box& Box)
{
    return Chain_Levels(Segments, [&](std::vector<TSeg_Type>& segs) {
        std::vector<TTraced> lines = Chain_Unfaulted_Level(segs, Tol, Box);
        // The empty function means that no end is fixed.
        Join_Pieces(lines, Unfaulted_Join_Tolerance(Tol), false, {});
        return lines;
    });
}

std::vector<std::vector<TTraced>> Chain_Faulted_Levels(std::vector<std::vector<TSeg_Type>>& Segments,
                                                       const TContour_Tolerances& Tol, const TContour_Box& Box,
                                                       const std::vector<XY_Line_Type>& Faults, bool Faults_On,
                                                       bool Open_Fault_Rule)
{
    // The same reach that chaining uses to recognise a fault, so a chain that stopped at one is
    // not joined to the chain beyond it.
    const double touch = Tol.tf + Tol.tp;
    const auto at_fault = [&](const TContour_Point& p) {
        return Faults_On && Near_Fault(p.X, p.Y, touch, Faults, false);
    };
    return Chain_Levels(Segments, [&](std::vector<TSeg_Type>& segs) {
        std::vector<TTraced> lines = Chain_Faulted_Level(segs, Tol, Box, Faults, Faults_On, Open_Fault_Rule);
        Join_Pieces(lines, Tol.tj, true, at_fault);
        return lines;
    });
}

// ---------------------------------------------------------------- tolerances and segments

TContour_Tolerances Contour_Tolerances(double sx, double sy)
{
    TContour_Tolerances t;
    // For cells of 10 by 20: tb = 2, tp = 0.002, tj = 0.4, d8 about 2.8, tf = 7 and Lf = 0.1.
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
    const std::size_t chunk = 1 << 16;
    // Rounded up: 70000 triangles make two chunks, of 65536 and 4464; none make no chunk.
    const int chunks = static_cast<int>((Count + chunk - 1) / chunk);
    return Contour_Segments(
        chunks,
        [&](int c, std::vector<triangle_item_type>&) {
            const std::size_t first = static_cast<std::size_t>(c) * chunk;
            // The span refers to the caller's array directly, so nothing is copied and the scratch
            // vector stays unused.
            return TTriangle_Span{T + first, std::min(Count, first + chunk) - first};
        },
        Levels, Faulted, Faults_On, Faults, Tol);
}

std::vector<std::vector<TSeg_Type>> Contour_Segments(int Parts, const TMesh_Part& Part,
                                                     const std::vector<double>& Levels, bool Faulted, bool Faults_On,
                                                     const std::vector<XY_Line_Type>& Faults,
                                                     const TContour_Tolerances& Tol)
{
    const std::size_t nl = Levels.size();
    // Levels that are not numbers (skipped ones) get no segments.
    std::vector<std::size_t> order;
    // A NaN would also break the ordering that the sort and the binary search rely on.
    for (std::size_t k = 0; k < nl; ++k)
        if (!std::isnan(Levels[k])) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return Levels[a] < Levels[b]; });
    std::vector<double> sorted(order.size());
    // order leads from a sorted position back to the caller's level number, under which the
    // segments are filed.
    for (std::size_t k = 0; k < order.size(); ++k) sorted[k] = Levels[order[k]];
    // Faults are given but switched off: segments too near to them are then left out.
    const bool clearance = Faulted && !Faults_On && !Faults.empty();

    // Parts in parallel, each with its own buckets, joined in part order.
    std::vector<std::vector<std::vector<TSeg_Type>>> parts(static_cast<std::size_t>(std::max(Parts, 0)));
    auto body = [&](int c) {
        auto& buckets = parts[static_cast<std::size_t>(c)];
        buckets.assign(nl, {});
        // Reused by the parts that run on the same thread. The span may refer to it, so it must be
        // finished with before the next part is fetched.
        thread_local std::vector<triangle_item_type> scratch;
        const TTriangle_Span span = Part(c, scratch);
        for (std::size_t i = 0; i < span.Count; ++i) {
            const triangle_item_type& t = span.First[i];
            // Faulted_Segment accepts corners slightly off the level, so the range of levels
            // offered to it is widened to match.
            const double slack = Faults_On ? std::max({std::fabs(t.P1.Z), std::fabs(t.P3.Z), 1.0}) * 1e-10 : 0;
            // Starts at the first level not below the triangle and stops above its top: heights 2
            // to 7 with levels 0, 5 and 10 try only 5.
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
                    // Both ends and the middle must keep d8 away, degenerate faults included. A
                    // longer segment could still pass over a fault between those points, hence the
                    // crossing test.
                    const double mx = (s.x1 + s.x2) * 0.5, my = (s.y1 + s.y2) * 0.5;
                    bool drop = Near_Fault(s.x1, s.y1, Tol.d8, Faults, true, true) ||
                                Near_Fault(s.x2, s.y2, Tol.d8, Faults, true, true) ||
                                Near_Fault(mx, my, Tol.d8, Faults, true, true);
                    for (std::size_t f = 0; !drop && f < Faults.size(); ++f)
                        drop = Crosses(s.x1, s.y1, s.x2, s.y2, Faults[f]);
                    if (drop) continue;
                }
                // A segment no longer than tp in both coordinates is dropped, since its two ends
                // would match each other in chaining.
                if (!(std::fabs(s.x1 - s.x2) > Tol.tp || std::fabs(s.y1 - s.y2) > Tol.tp)) continue;
                buckets[order[it - sorted.begin()]].push_back(s);
            }
        }
    };
    if (Parts > 1)
        Get_Thread_Pool()->For(0, Parts - 1, body);
    else if (Parts == 1)
        body(0);
    // Each level joins its parts on its own.
    std::vector<std::vector<TSeg_Type>> out(nl);
    // Appending in part order restores the order of the mesh whichever part finished first. Each
    // call handles one level only, so levels can be joined in parallel.
    const auto join = [&](int k) {
        std::size_t total = 0;
        for (const auto& p : parts) total += p[static_cast<std::size_t>(k)].size();
        out[static_cast<std::size_t>(k)].reserve(total);
        for (auto& p : parts) {
            auto& from = p[static_cast<std::size_t>(k)];
            out[static_cast<std::size_t>(k)].insert(out[static_cast<std::size_t>(k)].end(), from.begin(), from.end());
            // Releases each bucket once copied, which keeps the peak memory down.
            std::vector<TSeg_Type>().swap(from);
        }
    };
    if (nl > 1)
        Get_Thread_Pool()->For(0, static_cast<int>(nl) - 1, join);
    else if (nl == 1)
        join(0);
    return out;
}

/*
 * Drives the estimation of a solid's undefined voxels. Process_Model passes the z range of IntCube
 * to Execute_Tasks, which runs Process_Layer for one layer at a time; that calls the overridable
 * Interpolate_Voxel, whose estimators can search with Find_Closest_Points_Within_Octants and store
 * through Set_Node. Solid and IntCube must be set first, and Count_Undefined_Nodes can shrink the
 * range beforehand. Control_Points has to stay unchanged once the octant index is built, because
 * search hits are positions in its array.
 */
#include "modelling/Modeler_Core.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/VN_MultiThread.h"
#include "datasheet/QuantaBar.h"
#include "gridding/Faults.h"
#include "modelling/GetOps.h"
#include "modelling/Octant_Index.h"
#include "modelling/Q3DTree.h"
#include "modelling/Solid_Core.h"
#include "modelling/VnWarper.h"
#include "settings/Logger.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

TPoints Control_Points;

namespace {

// The function-local static is created on first use, so a clock can be installed or read during
// static initialisation of other modules.
std::function<std::uint32_t()>& Tick_Source()
{
    static std::function<std::uint32_t()> source;
    return source;
}

// Slots of one octant's list: eight octants of three fill the 26 entries of XYZGDist_Array.
constexpr int Octant_Capacity = TOctant_Hits::Capacity;

// The slots have no count of their own: the search prefills them with a huge distance and a
// no-data G, so an unfilled slot loses to a real point and is dropped at the end.
struct TOctant {
    std::array<TXYZGDist_Type, Octant_Capacity> Entry;
};

// Before the first used entry that is farther; an equal distance goes behind. The last used
// entry drops out; a point farther than every used entry is not kept.
void Insert_Into_Octant(TOctant& o, int used, const TXYZGDist_Type& p)
{
    // With used = 3 and distances 1, 4, 9, a new 4 stops at slot 2: it goes behind the equal 4 and
    // pushes out the 9.
    int pos = 0;
    while (pos < used && !(o.Entry[static_cast<std::size_t>(pos)].Dist > p.Dist)) ++pos;
    if (pos >= used) return;
    // Shifts from the back, so that each entry is copied before it is overwritten.
    for (int i = used - 1; i > pos; --i) o.Entry[static_cast<std::size_t>(i)] = o.Entry[static_cast<std::size_t>(i - 1)];
    o.Entry[static_cast<std::size_t>(pos)] = p;
}

}  // namespace

std::uint32_t Modeler_Tick_Count() { return Tick_Source() ? Tick_Source()() : Steady_Milliseconds(); }

std::uint32_t Steady_Milliseconds()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // The cast keeps the low 32 bits, so the value starts again from 0 about every 49.7 days;
    // readers should use differences, not absolute values.
    return static_cast<std::uint32_t>(ms.count());
}

std::function<std::uint32_t()> Set_Modeler_Tick_Source(std::function<std::uint32_t()> source)
{
    // A moved-from std::function has an unspecified state, so the new source must be assigned
    // before the clock is read again.
    std::function<std::uint32_t()> old = std::move(Tick_Source());
    Tick_Source() = std::move(source);
    return old;
}

// The start time is taken in the initialiser list, so loading the warping grid counts as modelling
// time.
TModeler_Core::TModeler_Core() : Start_Time(Modeler_Tick_Count())
{
    if (ModOps.Cutoff_Vertical && (ModOps.Tilt || ModOps.Warp)) {
        auto warper = std::make_unique<TWarper>();
        // The warper is kept only after a successful load; with an empty pointer Test_Cutoff
        // compares the Z values as they stand.
        if (warper->Initialize(ModOps.Warping_Grid)) Cutoff_Warper = std::move(warper);
    }
}

TModeler_Core::~TModeler_Core()
{
    Cutoff_Warper.reset();
    // Unsigned subtraction stays right across one wrap: start 4294967000 and now 704 give 1000.
    // The seconds are cut, not rounded, so 1999 ms reads as 1.
    const std::uint32_t elapsed = Modeler_Tick_Count() - Start_Time;
    Current_Logger->Add("Total Modeling Time = " + std::to_string(elapsed / 1000) + " Seconds (" +
                        std::to_string(elapsed) + " Milliseconds).");
}

void TModeler_Core::Interpolate_Voxel(const xyz_type&, int, int, int) {}

bool TModeler_Core::Is_Undefined(int X, int Y, int Z) const
{
    const TGhost& g = Solid->Ghost;
    // Nodes outside the mask answer false before the mask is indexed, so callers may pass any
    // index and such nodes are simply left alone.
    if (X < 0 || Y < 0 || Z < 0 || X >= g.X_Count() || Y >= g.Y_Count() || Z >= g.Z_Count()) return false;
    return g[X][Y][Z] == Undefined_Node;
}

bool TModeler_Core::Process_Layer(int Z)
{
    // The flag is looked at once per layer; a layer already begun runs to its end.
    if (Global_Abort_Requested()) return false;
    const double z_global = Solid->Z_Global(Z);
    for (int X = IntCube.X_Min; X <= IntCube.X_Max; ++X) {
        const double x_global = Solid->X_Global(X);
        for (int Y = IntCube.Y_Min; Y <= IntCube.Y_Max; ++Y)
            if (Is_Undefined(X, Y, Z)) Interpolate_Voxel({x_global, Solid->Y_Global(Y), z_global}, X, Y, Z);
    }
    return true;
}

bool TModeler_Core::Process_Model()
{
    Current_Logger->Percent(0, 100);
    // The index knows nothing of cutoffs or fault penalties, so it is built only when neither
    // applies. It must exist before the tasks start, since the layers then share it read-only.
    if (!ModOps.Faulted && !ModOps.Cutoff_Vertical && !ModOps.Cutoff_Horizontal && Control_Points.Population > 0)
        Octant_Index = std::make_shared<TOctant_Index>(Control_Points);
    return Execute_Tasks(IntCube.Z_Min, IntCube.Z_Max, IntCube.Z_Nodes, [this](int Z) { return Process_Layer(Z); });
}

bool TModeler_Core::Execute_Tasks(int First, int Last, int Total, const std::function<bool(int)>& Task)
{
    if (MultiThread) {
        // An empty range (minimum above maximum) has nothing to hand out.
        if (First > Last) return true;
        // The task's own answer is dropped here; an aborted layer merely returns early, and the
        // result comes from VN_MultiThread alone.
        return VN_MultiThread(First, Last, [&Task](int k) { Task(k); }, "Interpolating solid model");
    }
    Begin_Sequential();
    for (int k = First; k <= Last; ++k) {
        if (!Task(k)) return false;
        // Layers 5 to 8 with a Total of 4 report 0, 1, 2 and 3.
        Current_Logger->Percent(k - First, Total);
        if (Poll_Global_Abort()) {
            Current_Logger->Hides();
            return false;
        }
    }
    End_Sequential();
    return true;
}

void TModeler_Core::Set_Node(int X, int Y, int Z, float G)
{
    // The first estimate wins: a node already defined is left untouched, so estimators need not
    // test before storing.
    if (!Is_Undefined(X, Y, Z) || !Solid->Inside(X, Y, Z)) return;
    Solid->Save_Node(X, Y, Z, G);
    Solid->Ghost[X][Y][Z] = Defined_Node;
}

bool TModeler_Core::Test_Cutoff(const xyz_type& P1, const xyz_type& P2) const
{
    if (ModOps.Cutoff_Vertical) {
        // Copies, because the points are const and the warper works on the Z passed to it. If
        // either point cannot be restored, the pair fails the cutoff.
        double z1 = P1.Z, z2 = P2.Z;
        if (Cutoff_Warper &&
            (!Cutoff_Warper->Restore_Point(P1.X, P1.Y, z1) || !Cutoff_Warper->Restore_Point(P2.X, P2.Y, z2)))
            return false;
        if (std::fabs(z2 - z1) > ModOps.Cutoff_Vertical_Distance) return false;
    }
    if (ModOps.Cutoff_Horizontal) {
        const double dx = P1.X - P2.X, dy = P1.Y - P2.Y;
        // Both sides are squares, which saves the root.
        if (dx * dx + dy * dy > ModOps.Cutoff_Horizontal_Distance_Squared) return false;
    }
    return true;
}

double TModeler_Core::Distance_Squared(const xy_type& P1, const xy_type& P2)
{
    const double dx = P1.X - P2.X, dy = P1.Y - P2.Y;
    return dx * dx + dy * dy;
}

bool TModeler_Core::Crosses_Fault(const xyz_type& P1, const xyz_type& P2) const
{
    return ModOps.Faulted && Faults && Faults->Line_Intersects_TriList(P1, P2);
}

double TModeler_Core::Distance_Squared(const xyz_type& P1, const xyz_type& P2) const
{
    const double dx = P1.X - P2.X, dy = P1.Y - P2.Y, dz = P1.Z - P2.Z;
    const double s = dx * dx + dy * dy + dz * dz;
    // The factor applies to the square: a faulted segment of length 2 gives 40, not 400. The
    // octant search instead multiplies the distance itself by 10, so the two results are not
    // interchangeable.
    return Crosses_Fault(P1, P2) ? s * 10 : s;
}

void TModeler_Core::Find_Closest_Points_Within_Octants(const xyz_type& Node, int Max_Points_Per_Octant,
                                                       bool& Point_On_Node, double& Point_G, int& Population,
                                                       XYZGDist_Array& Pts) const
{
    // Holding the count to the slots of an octant also bounds the output: 8 times 3 is 24, which
    // fits the 26 entries of Pts.
    const int used = std::clamp(Max_Points_Per_Octant, 0, Octant_Capacity);
    std::array<TOctant, 8> octant;
    for (TOctant& o : octant)
        for (TXYZGDist_Type& e : o.Entry) {
            e.G = No_Data_Value;
            e.Dist = 1e27;
        }
    const bool cutoffs = ModOps.Cutoff_Vertical || ModOps.Cutoff_Horizontal;
    // The options are tested again, so an index left from an earlier run is ignored once cutoffs
    // or faults are on.
    if (Octant_Index && !cutoffs && !ModOps.Faulted) {
        const TOctant_Hits h = Octant_Index->Closest_Per_Octant(Node, used);
        if (h.On_Node >= 0) {
            Point_G = Control_Points.Dat[static_cast<std::size_t>(h.On_Node)].G;
            Point_On_Node = true;
            return;
        }
        Population = 0;
        Point_On_Node = false;
        for (int o = 0; o < 8; ++o)
            for (int j = 0; j < h.Count[static_cast<std::size_t>(o)]; ++j) {
                const std::size_t at = static_cast<std::size_t>(o * TOctant_Hits::Capacity + j);
                const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(h.Index[at])];
                // Points without data are dropped after the selection, not before, as in the scan
                // below: such a point still takes a slot, and its octant then yields fewer points.
                if (p.G > No_Data_Limit) Pts[static_cast<std::size_t>(Population++)] = {p.X, p.Y, p.Z, p.G, h.Dist[at]};
            }
        return;
    }
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        const xyz_type q{p.X, p.Y, p.Z};
        // A point failing the cutoff is skipped before the on-node test, so it cannot end the
        // search either.
        if (cutoffs && !Test_Cutoff(Node, q)) continue;
        const double dx = q.X - Node.X, dy = q.Y - Node.Y, dz = q.Z - Node.Z;
        const double s = dx * dx + dy * dy + dz * dz;
        // Within the tolerance the distance is 0, and stays 0 across a fault: on the node.
        if (s <= Zero_Tolerance) {
            Point_G = p.G;
            Point_On_Node = true;
            return;
        }
        // With no slots wanted, the scan goes on just to find a point on the node; this also keeps
        // used - 1 below from becoming -1.
        if (used == 0) continue;
        TOctant& o = octant[static_cast<std::size_t>(Octant_Of(Node, q))];
        // sqrt(x * x) is x exactly, so a point with s at or beyond the square of the octant's
        // last distance cannot get in (the fault penalty only lengthens it): skip the root and
        // the fault test.
        const double last = o.Entry[static_cast<std::size_t>(used - 1)].Dist;
        // An unfilled last slot holds 1e27, so practically every point passes until the octant is
        // full. With a last distance of 5, a point with s = 25 is skipped: on a tie the earlier
        // point stays.
        if (s >= last * last) continue;
        double d = std::sqrt(s);
        // The penalty comes before the insertion, so a point 2 away behind a fault ranks as 20 and
        // may still be refused there.
        if (Crosses_Fault(Node, q)) d *= 10;
        Insert_Into_Octant(o, used, TXYZGDist_Type{q.X, q.Y, q.Z, p.G, d});
    }
    Population = 0;
    Point_On_Node = false;
    for (const TOctant& o : octant)
        for (int j = 0; j < used; ++j) {
            const TXYZGDist_Type& e = o.Entry[static_cast<std::size_t>(j)];
            if (e.G > No_Data_Limit) Pts[static_cast<std::size_t>(Population++)] = e;
        }
}

int TModeler_Core::Octant_Of(const xyz_type& Node, const xyz_type& q)
{
    // For a node at the origin, (1, -1, 0) has the larger X and the lower Y, giving 3, and is
    // level in Z, giving 7. TOctant_Index relies on this numbering when it decides which cells an
    // octant can reach, so both must change together.
    const int k = q.X <= Node.X ? (q.Y <= Node.Y ? 0 : 1) : (q.Y > Node.Y ? 2 : 3);
    return q.Z <= Node.Z ? k + 4 : k;
}

void TModeler_Core::Initialize_Q3D()
{
    const TPoints& c = Control_Points;
    // The tree's cube uses the stored bounds of Control_Points; they are not recomputed here.
    Q3D = std::make_unique<TQ3DTree>(TCube{c.X_Min, c.Y_Min, c.Z_Min, c.X_Max, c.Y_Max, c.Z_Max});
    Q3D->Faulted = ModOps.Faulted;
    if (ModOps.Faulted) Q3D->Faults3D = Faults;
    for (int i = 0; i < c.Population; ++i) {
        const xyzg_type& p = c.Dat[static_cast<std::size_t>(i)];
        Q3D->AddPoint({p.X, p.Y, p.Z}, p.G);
    }
    // Sorting comes last, once all points are in the tree.
    Q3D->DepthSort();
}

void Count_Undefined_Nodes(const TSolid& Solid, TIntCube& C, int& Undefined, int& Defined)
{
    // C is both input and output, so the loops need a copy of the range before it is reset.
    const TIntCube given = C;
    C.X_Min = C.Y_Min = C.Z_Min = INT_MAX;
    C.X_Max = C.Y_Max = C.Z_Max = -INT_MAX;
    Undefined = 0;
    Defined = 0;
    const TGhost& g = Solid.Ghost;
    for (int X = given.X_Min; X <= given.X_Max; ++X)
        for (int Y = given.Y_Min; Y <= given.Y_Max; ++Y)
            for (int Z = given.Z_Min; Z <= given.Z_Max; ++Z) {
                const bool inside = X >= 0 && Y >= 0 && Z >= 0 && X < g.X_Count() && Y < g.Y_Count() && Z < g.Z_Count();
                if (inside && g[X][Y][Z] == Undefined_Node) {
                    ++Undefined;
                    C.X_Min = std::min(C.X_Min, X);
                    C.X_Max = std::max(C.X_Max, X);
                    C.Y_Min = std::min(C.Y_Min, Y);
                    C.Y_Max = std::max(C.Y_Max, Y);
                    C.Z_Min = std::min(C.Z_Min, Z);
                    C.Z_Max = std::max(C.Z_Max, Z);
                } else {
                    // Voxels outside the mask count as defined too, so the two counts add up to
                    // the size of the given range.
                    ++Defined;
                }
            }
    // Undefined nodes at X = 3 and X = 7 give 5 X nodes. With none, each minimum stays above its
    // maximum, so a loop over the range does nothing.
    if (Undefined > 0) {
        C.X_Nodes = C.X_Max - C.X_Min + 1;
        C.Y_Nodes = C.Y_Max - C.Y_Min + 1;
        C.Z_Nodes = C.Z_Max - C.Z_Min + 1;
    }
    Current_Logger->Add("Defined Nodes = " + Int64_To_Grouped_Text(Defined) + "  Undefined Nodes = " +
                        Int64_To_Grouped_Text(Undefined));
}

#include "modelling/IntOctree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace IntOctree {

double Distance(const TIntXYZ& A, const TIntXYZ& B)
{
    // Widened so that far points cannot overflow; within 32 bits the sum is the same.
    const std::int64_t dx = A.X - B.X, dy = A.Y - B.Y, dz = A.Z - B.Z;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz));
}

TIntXYZDistanceQueue::TIntXYZDistanceQueue(int MaxPts, const TIntXYZ& ASearchPt)
    : SearchPt(ASearchPt), Size(std::max(MaxPts, 0))
{
    List.resize(static_cast<std::size_t>(Size));
    for (TIntXYZNode& e : List) e.Distance = 2147483647.0;
}

bool TIntXYZDistanceQueue::Insert(const TIntXYZ& AnXYZ, double Ag, double SQDist)
{
    int pos = fCnt;
    while (pos > 0 && List[static_cast<std::size_t>(pos - 1)].Distance > SQDist) --pos;
    if (pos >= Size) return false;
    fCnt = std::min(fCnt + 1, Size);
    for (int i = fCnt - 1; i > pos; --i) List[static_cast<std::size_t>(i)] = List[static_cast<std::size_t>(i - 1)];
    List[static_cast<std::size_t>(pos)] = {AnXYZ, Ag, SQDist};
    return true;
}

TIntXYZRadiusQueue::TIntXYZRadiusQueue(const TIntXYZ& ASearchPt, double ARadius) : SearchPt(ASearchPt), Radius(ARadius) {}

bool TIntXYZRadiusQueue::InsertXYZg(const TIntXYZ& AnXYZ, double Ag, double Dist)
{
    if (!Items.empty() && Items.front().Distance < 1e-27) return false;
    if (Dist > Radius) return false;
    if (Dist < 1e-27) Items.insert(Items.begin(), TIntXYZNode{AnXYZ, Ag, Dist});
    else Items.push_back({AnXYZ, Ag, Dist});
    return true;
}

TIntOctreeNode::TIntOctreeNode(TIntOctree* ATree, TIntOctreeNode* AParent, const TIntCube& ABounds,
                               const TIntXYZ& AnXYZ, double Ag)
    : Tree(ATree), Parent(AParent), Bounds(ABounds), XY(AnXYZ), G(Ag)
{
    Mid.X = (Bounds.xMin + Bounds.xMax) / 2;
    Mid.Y = (Bounds.yMin + Bounds.yMax) / 2;
}

TIntQuad TIntOctreeNode::QuadOf(const TIntXYZ& P) const
{
    if (P.X > Mid.X) return P.Y > Mid.Y ? qNE : qSE;
    return P.Y > Mid.Y ? qNW : qSW;
}

TIntCube TIntOctreeNode::GetQuad(TIntQuad Quad) const
{
    TIntCube c = Bounds;
    switch (Quad) {
    case qNW: c.xMax = Mid.X, c.yMin = Mid.Y; break;
    case qNE: c.xMin = Mid.X, c.yMin = Mid.Y; break;
    case qSE: c.xMin = Mid.X, c.yMax = Mid.Y; break;
    case qSW: c.xMax = Mid.X, c.yMax = Mid.Y; break;
    }
    return c;
}

std::shared_ptr<TIntOctreeNode>& TIntOctreeNode::Child(TIntQuad Quad)
{
    switch (Quad) {
    case qNW: return NW;
    case qNE: return NE;
    case qSE: return SE;
    default: return SW;
    }
}

void TIntOctreeNode::Insert(const TIntXYZ& P, double Ag)
{
    if (Status == qLeaf) {
        if (P.X == XY.X && P.Y == XY.Y) {
            if (!Depths) Depths = std::make_shared<std::vector<TDepth>>(1, TDepth{XY.Z, G});
            Depths->push_back({P.Z, Ag});
            return;
        }
        Status = qParent;
        const TIntQuad q = QuadOf(XY);
        auto& c = Child(q);
        c = std::make_shared<TIntOctreeNode>(Tree, this, GetQuad(q), XY, G);
        c->Depths = std::move(Depths);
    }
    const TIntQuad q = QuadOf(P);
    auto& c = Child(q);
    if (c) c->Insert(P, Ag);
    else c = std::make_shared<TIntOctreeNode>(Tree, this, GetQuad(q), P, Ag);
}

void TIntOctreeNode::DepthSort()
{
    if (Status == qLeaf) {
        if (Depths)
            std::stable_sort(Depths->begin(), Depths->end(), [](const TDepth& a, const TDepth& b) { return a.Z < b.Z; });
        return;
    }
    for (auto* c : {&NW, &NE, &SE, &SW})
        if (*c) (*c)->DepthSort();
}

int TIntOctreeNode::DepthSearch(int lo, int hi, std::int32_t Z) const
{
    const std::vector<TDepth>& d = *Depths;
    for (;;) {
        const int m = (lo + hi) / 2;
        if (m != lo && m != hi) {
            const std::int32_t zm = d[static_cast<std::size_t>(m)].Z;
            if (Z < zm) hi = m;
            else if (Z == zm) return m;
            else lo = m;
            continue;
        }
        const double above = static_cast<double>(d[static_cast<std::size_t>(hi)].Z) - Z;
        const double below = static_cast<double>(Z) - d[static_cast<std::size_t>(lo)].Z;
        return above < below ? hi : lo;
    }
}

bool TIntOctreeNode::InCube(const TIntXYZ& P, double R, const TIntCube& C)
{
    return C.xMin - R <= P.X && P.X <= C.xMax + R && C.yMin - R <= P.Y && P.Y <= C.yMax + R && C.zMin - R <= P.Z &&
           P.Z <= C.zMax + R;
}

template <class Offer, class Reach, class Visit>
void TIntOctreeNode::Search(const TIntXYZ& P, int Limit, Offer offer, Reach reach, Visit visit)
{
    if (Status == qLeaf) {
        if (!Depths) {
            offer(XY, G);
            return;
        }
        const std::vector<TDepth>& d = *Depths;
        const int n = static_cast<int>(d.size());
        auto at = [&](int k) {
            return offer(TIntXYZ{XY.X, XY.Y, d[static_cast<std::size_t>(k)].Z}, d[static_cast<std::size_t>(k)].G);
        };
        const int i = DepthSearch(0, n - 1, P.Z);
        if (!at(i)) return;
        for (int k = i - 1; k >= 0 && i - k < Limit; --k)
            if (!at(k)) break;
        for (int k = i + 1; k < n && k - i < Limit; ++k)
            if (!at(k)) break;
        return;
    }
    const TIntQuad first = QuadOf(P);
    if (auto& c = Child(first)) visit(*c);
    for (TIntQuad q : {qNW, qNE, qSE, qSW}) {
        if (q == first) continue;
        auto& c = Child(q);
        if (c && InCube(P, reach(), c->Bounds)) visit(*c);
    }
}

void TIntOctreeNode::FindNearest(const TIntXYZ& P, TIntXYZDistanceQueue& q, int NperNode)
{
    Search(
        P, NperNode, [&](const TIntXYZ& p, double g) { return q.Insert(p, g, Distance(p, P)); },
        [&] { return q.Last(); }, [&](TIntOctreeNode& c) { c.FindNearest(P, q, NperNode); });
}

void TIntOctreeNode::FindPointsInRadius(const TIntXYZ& P, TIntXYZRadiusQueue& q)
{
    Search(
        P, std::numeric_limits<int>::max(), [&](const TIntXYZ& p, double g) { return q.InsertXYZg(p, g, Distance(p, P)); },
        [&] { return q.Radius; }, [&](TIntOctreeNode& c) { c.FindPointsInRadius(P, q); });
}

void TIntOctreeNode::Assign(const TIntOctreeNode& Source)
{
    if (&Source == this) return;
    Tree = Source.Tree;
    Parent = Source.Parent;
    Bounds = Source.Bounds;
    Mid = Source.Mid;
    Status = Source.Status;
    XY = Source.XY;
    G = Source.G;
    NW = Source.NW, NE = Source.NE, SE = Source.SE, SW = Source.SW;
    Depths = Source.Depths;
}

TIntOctree::TIntOctree(const TIntCube& ABounds) : Bounds(ABounds) {}

bool TIntOctree::AddPoint(const TIntXYZ& P, double G)
{
    if (P.X < Bounds.xMin || P.X > Bounds.xMax || P.Y < Bounds.yMin || P.Y > Bounds.yMax || P.Z < Bounds.zMin ||
        P.Z > Bounds.zMax)
        return false;
    if (!Root) Root = std::make_shared<TIntOctreeNode>(this, nullptr, Bounds, P, G);
    else Root->Insert(P, G);
    return true;
}

void TIntOctree::DepthSort()
{
    if (Root) Root->DepthSort();
}

int TIntOctree::FindPoints(int N, int ANperNode, const TIntXYZ& AnXYZ, TIntXYZNodeArray& Points)
{
    Points.clear();
    if (!Root || N <= 0) return 0;
    DistQueue = std::make_unique<TIntXYZDistanceQueue>(N, AnXYZ);
    NperNode = ANperNode;
    Root->FindNearest(AnXYZ, *DistQueue, NperNode);
    Points.assign(DistQueue->List.begin(), DistQueue->List.begin() + DistQueue->Count());
    DistQueue.reset();
    return static_cast<int>(Points.size());
}

int TIntOctree::RadiusFind(const TIntXYZ& AnXYZ, double MaxRadius, TIntXYZNodeArray& Points)
{
    Points.clear();
    if (!Root) return 0;
    RadiusQueue = std::make_unique<TIntXYZRadiusQueue>(AnXYZ, MaxRadius);
    Root->FindPointsInRadius(AnXYZ, *RadiusQueue);
    Points = RadiusQueue->Items;
    RadiusQueue.reset();
    return static_cast<int>(Points.size());
}

void TIntOctree::Assign(const TIntOctree& Source)
{
    if (&Source == this) return;
    Root = Source.Root;
    Bounds = Source.Bounds;
    Found = Source.Found;
    NperNode = Source.NperNode;
    DistQueue.reset();
    RadiusQueue.reset();
}

}  // namespace IntOctree

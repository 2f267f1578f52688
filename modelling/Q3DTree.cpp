#include "modelling/Q3DTree.h"

#include "gridding/Faults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Delphi-style "%f": two decimals, invariant.
std::string Fixed2(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// ============================================================ TQ3DNode

TQ3DNode::TQ3DNode(TQ3DTree* ATree, TQ3DNode* AParent, const TCube& ABounds, const xyz_type& AnXYZ, double Ag)
    : Tree(ATree), Parent(AParent), Bounds(ABounds), XY(AnXYZ), g(Ag)
{
    mid.x = (Bounds.xMin + Bounds.xMax) / 2;
    mid.y = (Bounds.yMin + Bounds.yMax) / 2;
}

TQ3DNode::TQuad TQ3DNode::Quadrant(double X, double Y) const
{
    if (X <= mid.x) return Y > mid.y ? NW_Quad : SW_Quad;
    return Y > mid.y ? NE_Quad : SE_Quad;
}

TCube TQ3DNode::GetQuad(TQuad Quad) const
{
    TCube c = Bounds;
    switch (Quad) {
    case NW_Quad: c.xMax = mid.x; c.yMin = mid.y; break;
    case NE_Quad: c.xMin = mid.x; c.yMin = mid.y; break;
    case SE_Quad: c.xMin = mid.x; c.yMax = mid.y; break;
    case SW_Quad: c.xMax = mid.x; c.yMax = mid.y; break;
    }
    return c;
}

void TQ3DNode::Insert(const xyz_type& AnXYZ, double Ag)
{
    TQ3DNode* node = this;
    for (;;) {
        if (node->Status == qLeaf) {
            if (node->XY.X == AnXYZ.X && node->XY.Y == AnXYZ.Y) {
                if (node->Depths.empty()) node->Depths.push_back({node->XY.Z, node->g});
                node->Depths.push_back({AnXYZ.Z, Ag});
                return;
            }
            // The leaf's own point (and column) moves down into a child of its quadrant.
            const TQuad q = node->Quadrant(node->XY.X, node->XY.Y);
            auto child = std::make_unique<TQ3DNode>(node->Tree, node, node->GetQuad(q), node->XY, node->g);
            child->Depths = std::move(node->Depths);
            node->Depths.clear();
            node->Child[q] = std::move(child);
            node->Status = qParent;
        }
        const TQuad q = node->Quadrant(AnXYZ.X, AnXYZ.Y);
        if (!node->Child[q]) {
            node->Child[q] = std::make_unique<TQ3DNode>(node->Tree, node, node->GetQuad(q), AnXYZ, Ag);
            return;
        }
        node = node->Child[q].get();
    }
}

void TQ3DNode::DepthSort()
{
    if (!Depths.empty())
        std::stable_sort(Depths.begin(), Depths.end(),
                         [](const TDepth_Pair& a, const TDepth_Pair& b) { return a.z < b.z; });
    for (const auto& c : Child)
        if (c) c->DepthSort();
}

int TQ3DNode::DepthSearch(int lo, int hi, double z) const
{
    for (;;) {
        const int m = (lo + hi) / 2;
        if (m != lo && m != hi) {
            const double dm = Depths[static_cast<std::size_t>(m)].z;
            if (z < dm)
                hi = m;
            else if (z > dm)
                lo = m;
            else
                return m;
        } else {
            const double dl = Depths[static_cast<std::size_t>(lo)].z, dh = Depths[static_cast<std::size_t>(hi)].z;
            return dh - z >= z - dl ? lo : hi;
        }
    }
}

bool TQ3DNode::Near(const TQ3DNode& c, const xyz_type& p, double m)
{
    const TCube& b = c.Bounds;
    return b.xMin - m <= p.X && p.X <= b.xMax + m && b.yMin - m <= p.Y && p.Y <= b.yMax + m && b.zMin - m <= p.Z &&
           p.Z <= b.zMax + m;
}

void TQ3DNode::FindNearest(const xyz_type& p, TXYZDistanceQueue& Queue, int ANperNode) const
{
    if (Status == qLeaf) {
        if (Depths.empty()) {
            Queue.Insert(XY, g, Tree->Distance(p, XY));
            return;
        }
        const int n = static_cast<int>(Depths.size());
        const int i = DepthSearch(0, n - 1, p.Z);
        auto offer = [&](int k) {
            const xyz_type q = Column_Point(k);
            return Queue.Insert(q, Depths[static_cast<std::size_t>(k)].g, Tree->Distance(p, q));
        };
        if (!offer(i)) return;
        for (int k = i - 1; k >= 0 && i - k < ANperNode; --k)
            if (!offer(k)) break;
        for (int k = i + 1; k < n && k - i < ANperNode; ++k)
            if (!offer(k)) break;
        return;
    }
    const TQuad own = Quadrant(p.X, p.Y);
    if (Child[own]) Child[own]->FindNearest(p, Queue, ANperNode);
    for (int q = NW_Quad; q <= SW_Quad; ++q) {
        if (q == own || !Child[q]) continue;
        if (Near(*Child[q], p, Queue.Last_Distance())) Child[q]->FindNearest(p, Queue, ANperNode);
    }
}

void TQ3DNode::FindClosest(const xyz_type& p, double& Best, TXYZNode& ClosestPoint) const
{
    if (Status == qLeaf) {
        xyz_type c = XY;
        double cg = g;
        if (!Depths.empty()) {
            const int i = DepthSearch(0, static_cast<int>(Depths.size()) - 1, p.Z);
            c = Column_Point(i);
            cg = Depths[static_cast<std::size_t>(i)].g;
        }
        const double d = Tree->Distance(p, c);
        if (d < Best) {
            Best = d;
            ClosestPoint = TXYZNode{c, cg, d};
        }
        return;
    }
    const TQuad own = Quadrant(p.X, p.Y);
    if (Child[own]) Child[own]->FindClosest(p, Best, ClosestPoint);
    for (int q = NW_Quad; q <= SW_Quad; ++q) {
        if (q == own || !Child[q]) continue;
        if (Near(*Child[q], p, Best)) Child[q]->FindClosest(p, Best, ClosestPoint);
    }
}

void TQ3DNode::FindPointsInRadius(const xyz_type& p, TXYZRadiusQueue& Queue) const
{
    if (Status == qLeaf) {
        if (Depths.empty()) {
            Queue.InsertXYZg(XY, g, Tree->Distance(p, XY));
            return;
        }
        const int n = static_cast<int>(Depths.size());
        const int i = DepthSearch(0, n - 1, p.Z);
        auto offer = [&](int k) {
            const xyz_type q = Column_Point(k);
            return Queue.InsertXYZg(q, Depths[static_cast<std::size_t>(k)].g, Tree->Distance(p, q));
        };
        if (!offer(i)) return;
        for (int k = i - 1; k >= 0; --k)
            if (!offer(k)) break;
        for (int k = i + 1; k < n; ++k)
            if (!offer(k)) break;
        return;
    }
    const TQuad own = Quadrant(p.X, p.Y);
    if (Child[own]) Child[own]->FindPointsInRadius(p, Queue);
    for (int q = NW_Quad; q <= SW_Quad; ++q) {
        if (q == own || !Child[q]) continue;
        if (Near(*Child[q], p, Queue.Radius)) Child[q]->FindPointsInRadius(p, Queue);
    }
}

void TQ3DNode::Print(std::vector<std::string>& s, const std::string& Indent) const
{
    if (Status == qParent) {
        s.push_back(Indent + "Parent");
        static const char* const names[4] = {"NW=", "NE=", "SE=", "SW="};
        for (int q = NW_Quad; q <= SW_Quad; ++q) {
            if (Child[q])
                Child[q]->Print(s, Indent + "   ");
            else
                s.push_back(Indent + names[q]);
        }
        return;
    }
    if (!Depths.empty())
        s.push_back(Indent + Fixed2(XY.X) + " " + Fixed2(XY.Y) + " :: " + std::to_string(Depths.size()));
    else
        s.push_back(Indent + Fixed2(XY.X) + " " + Fixed2(XY.Y) + " " + Fixed2(g));
}

// ============================================================ TQ3DTree

TQ3DTree::TQ3DTree(const TCube& ABounds) : Bounds(ABounds) {}

double TQ3DTree::Distance(const xyz_type& a, const xyz_type& b) const
{
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (Faults3D && Faults3D->Line_Intersects_TriList(a, b)) d *= 10;
    return d;
}

void TQ3DTree::AddPoint(const xyz_type& XYZ, double G)
{
    if (!Root)
        Root = std::make_unique<TQ3DNode>(this, nullptr, Bounds, XYZ, G);
    else
        Root->Insert(XYZ, G);
}

void TQ3DTree::DepthSort()
{
    if (Root) Root->DepthSort();
}

int TQ3DTree::FindPoints(int N, int ANperNode, const xyz_type& AnXYZ, TXYZNodeArray& Points) const
{
    Points.clear();
    if (!Root || N <= 0) return 0;
    TXYZDistanceQueue queue(N, AnXYZ);
    Root->FindNearest(AnXYZ, queue, ANperNode);
    Points.assign(queue.List.begin(), queue.List.begin() + queue.Count());
    return queue.Count();
}

bool TQ3DTree::FindClosestPoint(const xyz_type& AnXYZ, TXYZNode& ClosestPoint) const
{
    if (!Root) return false;
    double best = 1e308;
    Root->FindClosest(AnXYZ, best, ClosestPoint);
    return true;
}

int TQ3DTree::RadiusFind(const xyz_type& AnXYZ, double MaxRadius, TXYZNodeArray& Points)
{
    Points.clear();
    if (!Root) return 0;
    TXYZRadiusQueue queue(AnXYZ, MaxRadius);
    RadiusQueue = &queue;
    Root->FindPointsInRadius(AnXYZ, queue);
    RadiusQueue = nullptr;
    Points = queue.Items;
    return queue.Count();
}

std::vector<std::string> TQ3DTree::Print() const
{
    std::vector<std::string> s;
    if (!Root)
        s.push_back("Empty");
    else
        Root->Print(s, "");
    return s;
}

/*
 * Works on the ghost mask one horizontal layer at a time. The envelope marks the nodes outside the
 * hull of the Reductor's cells as Defined_Node, so interpolators that fill only Undefined_Node
 * voxels pass over them. The gap filler spreads existing values sideways into nodes still
 * undefined. Both need Ghost allocated to the solid's shape beforehand.
 */
#include "modelling/Solid_Envelope.h"

#include "core/VN_MultiThread.h"
#include "datasheet/LoadPoly.h"
#include "modelling/Convex_Hull.h"
#include "modelling/Reductors.h"
#include "modelling/Solid_Core.h"
#include "settings/Standby.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

bool TSolid_Envelope::Process()
{
    TSolid& s = *Solid;
    Standby_Show("Creating Envelope", false);
    // Cleared once: a node inside the hull of a lower layer stays inside above it.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(std::max(s.X_Nodes, 0)) *
                                       static_cast<std::size_t>(std::max(s.Y_Nodes, 0)),
                                   0);
    auto at = [&](int j, int k) -> std::uint8_t& {
        return mask[static_cast<std::size_t>(j) * static_cast<std::size_t>(s.Y_Nodes) + static_cast<std::size_t>(k)];
    };
    // The hull is built in node indices, so the distance is converted to cells, with the X spacing
    // standing for both directions. The member itself changes and holds cells from here on.
    Expansion_Distance /= s.X_Spacing;
    for (int z = 0; z < s.Z_Nodes; ++z) {
        TXYArray cells;
        for (const auto& [key, data] : Reductor->Dictionary)
            if (key.Z == z) cells.push_back({static_cast<double>(key.X), static_cast<double>(key.Y)});
        // Fewer than three cells enclose no area; such a layer adds nothing and uses the mask
        // gathered from the layers below.
        if (cells.size() > 2 && Convex_Hull_Buffered(cells, Expansion_Distance)) {
            PolyStream_Object poly;
            for (const xy_type& v : cells) poly.Add_Point(v);
            poly.Add_Tiny_Random_Numbers_To_Vertex_Coordinates();
            for (int j = 0; j < s.X_Nodes; ++j)
                for (int k = 0; k < s.Y_Nodes; ++k)
                    if (poly.Inside(j, k)) at(j, k) = 1;
        }
        // Only nodes outside the mask are written; those inside keep the status they had.
        for (int j = 0; j < s.X_Nodes; ++j)
            for (int k = 0; k < s.Y_Nodes; ++k)
                if (at(j, k) == 0) s.Ghost[j][k][z] = Defined_Node;
        Standby_Progress(z, s.Z_Nodes);
    }
    Standby_Close();
    return true;
}

// Each pass grows the values by one ring of up to eight neighbours. Targets are collected before
// any is written, so a value moves one node per pass: a seed at the start of a four-node row fills
// the others in three passes, and the fourth finds nothing. Every pass with targets defines at
// least one node, so the loop ends.
void TSolid_Gap_Filler::Process_Layer(int z)
{
    struct TInfill_Node {
        std::int32_t X, Y, Z;
        double G;
    };
    TSolid& s = *Solid;
    std::vector<TInfill_Node> list;
    for (;;) {
        list.clear();
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int y = 0; y < s.Y_Nodes; ++y) {
                if (s.Ghost[x][y][z] != Defined_Node) continue;
                const float v = s.Node(x, y, z);
                // Nodes that are defined but null, such as those outside an envelope, are not
                // spread.
                if (!(static_cast<double>(v) > -9.99999e26)) continue;
                for (int k = std::max(x - 1, 0); k <= std::min(x + 1, s.X_Nodes - 1); ++k)
                    for (int l = std::max(y - 1, 0); l <= std::min(y + 1, s.Y_Nodes - 1); ++l)
                        if ((k != x || l != y) && s.Ghost[k][l][z] == Undefined_Node) list.push_back({k, l, z, v});
            }
        if (list.empty()) return;
        for (const TInfill_Node& n : list) {
            // Several neighbours can list the same node; the first listed, lowest X then lowest Y,
            // gives its value, and nothing is averaged.
            if (s.Ghost[n.X][n.Y][n.Z] != Undefined_Node) continue;
            s.Save_Node(n.X, n.Y, n.Z, static_cast<float>(n.G));
            s.Ghost[n.X][n.Y][n.Z] = Defined_Node;
        }
    }
}

bool TSolid_Gap_Filler::Process()
{
    if (Solid->Z_Nodes <= 0) return true;
    // Each call reads and writes only its own layer and has its own list, which lets the layers
    // run in parallel; spreading between layers would break that.
    return VN_MultiThread(0, Solid->Z_Nodes - 1, [this](int z) { Process_Layer(z); }, "Filling solid-model gaps");
}

#pragma once
// Contour lines of a triangulated network into a 2D diagram, under the levels, line types and
// labels of the grid-map record (ModPlot). Vertices are mapped onto an integer frame of
// 0..30000 per axis and crossings rounded to it, so that neighbouring triangles give equal
// segment ends and segments join by exact comparison; the triangles are rewritten into that
// frame. Label size and spacing are percentages of the extent's diagonal; the record is not
// changed. A network with no X or no Y extent is not contoured.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

class TGPrime;
struct TModPlot_Rec;

class tricon_object {
public:
    struct TSegment {
        std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        bool In_Use = true;
        std::int32_t Neighbours = 0;
    };

    void contour_triangles(std::int64_t layer, std::vector<triangle_item_type>& triangles, TGPrime& diagram);
    void contour_triangles(std::int64_t layer, std::vector<triangle_item_type>& triangles, TGPrime& diagram,
                           const TModPlot_Rec& settings);

    std::vector<TSegment> Segments;
};

void Contour_Triangle_Network(std::int64_t layer, std::vector<triangle_item_type>& triangles, TGPrime& diagram);

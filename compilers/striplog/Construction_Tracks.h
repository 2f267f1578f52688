#pragma once
// The well-construction tracks of a strip log: casing, screens, seals and the like as
// pattern-filled strips whose widths follow the element diameters relative to the widest
// element of the borehole (an annulus as two strips, a solid element as one), drawn in the
// order of their type's GValue; and a text column with one caption per element, joined to its
// strip by a leader and pushed down where captions would overlap. Rows come from the engine's
// Construction_data; a borehole whose elements carry no positive diameter draws solid strips
// across the column.

#include <string>
#include <vector>

class TBorePlot2D;

struct TConstruction_Element {
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    double X1 = 0, X2 = 0, x3 = 0;
    int background = 0, foreground = 0, pattern_number = 0, thickness = 0;
    double pattern_density = 0;
    bool include_caption = false;
    double GValue = 0;
    std::string caption;
};

struct TConstruction_Strip {
    double X1, X2;
    bool include_caption;
};
// The strips of one element across a column of the width around mid.
std::vector<TConstruction_Strip> Construction_Strips(double width, double mid, double inner_diameter,
                                                     double outer_diameter, double offset, double max_diameter,
                                                     bool text_right);
// Moves captions (sorted by d3) down so that none overlaps the one above.
void Spread_Construction_Captions(std::vector<TConstruction_Element>& Elements, double size, double Exaggeration);

void Plot_Construction(TBorePlot2D& Plot);

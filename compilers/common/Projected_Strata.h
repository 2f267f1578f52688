#pragma once
// The stratigraphic correlation of two neighbouring boreholes of a section, profile or fence:
// for every formation of the layer type, its first unit in each borehole, the contacts that may
// be used (recorded ones, or with STRAT_PREF INFER_PARTIAL_CONTACTS inferred ones; made-up ones
// only with INFER_MISSING_CONTACTS), and one panel per correlated formation. In the projected
// mode the corners are (distance along the section, elevation); in the 3D mode real positions
// on the borehole paths. LOG2D PROJECTION 2 puts contacts at ProjectZ minus depth, 3 at the
// true vertical depth of the path.
//
// The location dataset holds BhId, TotalDepth, ProjectX, ProjectY, ProjectZ and ProjectCE per
// borehole; its current row moves. A borehole missing from it, or one whose path cannot be
// built, gives no panels and a warning. Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

class TDataSet;

enum TCorrelation_Type {
    No_Correlation, West_Correlation, East_Correlation, Full_Correlation, Top_Correlation, Base_Correlation,
    SW_Correlation, NW_Correlation, NE_Correlation, SE_Correlation
};

// NW/SW: the first borehole's top and base; NE/SE: the second's. Mid: the pinch-out point of a
// West or East correlation.
struct TCorrelated_Panel {
    TCorrelation_Type Correlation_Type = No_Correlation;
    xyz_type SW{}, NW{}, NE{}, SE{}, Mid{};
    std::int32_t Formation = 0;
};
using TCorrelated_Panels = std::vector<TCorrelated_Panel>;

// The kind by the contacts accepted: first top, first base, second top, second base.
TCorrelation_Type Classify_Correlation(bool Top1, bool Base1, bool Top2, bool Base2);

// Appends the pair's panels after those already in Panels, in formation order; false (nothing
// appended) when a borehole is missing from Location or has no path.
bool Get_Projected_Strata(TLayerTrackType Layer_Type, TDataSet& Location, std::int32_t Id1, double Distance1,
                          std::int32_t Id2, double Distance2, bool Use_Depth_Offset, bool Projected,
                          TCorrelated_Panels& Panels);

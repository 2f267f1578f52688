#pragma once
// The stratigraphic model of one borehole: its stratigraphy (or hydrostratigraphy) rows as an
// array of units, each with a formation and a top and a base contact. The plain mode gives one
// unit per row as recorded, in row order (by the type's G-value, then top depth). The
// inference mode pools every contact depth of the borehole, cuts the hole into the intervals
// between neighbouring contacts, gives each row the interval its recorded and inferred
// contacts bound (two rows claiming one interval share it in halves), drops the intervals no
// row claims, and with STRAT_PREF INSERT_MISSING_UNITS inserts the formations the
// stratigraphic order says are missing between two units. A row that spans a contact of
// another row gets no unit. The result of the inference is in depth order.
//
// Depths are converted from project Z units to output Z units and reduced by the depth
// offset; no-data is -1e27. Main thread only: the rows come from the borehole database
// module's shared stratigraphy dataset, which is left open on the borehole.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

class Tdmf;
class TFormations;

struct TStrata_Pnt {
    double Depth = 0;
    double DipDir = -1e27;
    double DipAngle = -1e27;
    // The depth was recorded in this unit's own row.
    bool Depth_Certain = false;
    // The depth is made up: a shared interval's midpoint, a lone row's total depth, a missing
    // unit's contact, or no value. Neither flag: a contact recorded in another row.
    bool Depth_Bogus = false;
};

struct TStrata_Unit {
    std::int32_t Formation = -1;
    double Thickness = 0;
    TStrata_Pnt Pt1;  // top
    TStrata_Pnt Pt2;  // base
};

using TSorted_Strata = std::vector<TStrata_Unit>;

// A contact point of the inference.
struct TStratDat {
    double Depth = 0;
    double DipDir = -1e27;
    double Dip = -1e27;
};

// 0 when the two depths are the same value (within the larger of 1e-12 and 1e-12 times the
// smaller magnitude), -1 when the left one is smaller, 1 otherwise.
struct TSortByDepth {
    int Compare(const TStratDat& Left, const TStratDat& Right) const;
};

// One stratigraphy row as read: converted depths with their presence, the dips of each end
// (-1e27 unless both columns of the pair are given).
struct TStrata_Row {
    std::int32_t Formation = 0;
    bool Has_Top = false, Has_Base = false;
    double Top = 0, Base = 0;
    double Top_DipDir = -1e27, Top_Dip = -1e27;
    double Base_DipDir = -1e27, Base_Dip = -1e27;
};

// Plain mode over rows.
void Read_Strata(const std::vector<TStrata_Row>& Rows, TSorted_Strata& Strata);
// Inference mode over rows in row order. Missing_Units, when given, is the formation table
// whose order inserts the missing units.
void Infer_Strata(const std::vector<TStrata_Row>& Rows, double Total_Depth, double Depth_Offset,
                  const TFormations* Missing_Units, TSorted_Strata& Strata);

// lttStrat reads the stratigraphy rows, lttZerezIviri the hydrostratigraphy rows; any other
// layer type, or a borehole without rows, gives an empty result. Strata is cleared first. An
// error opening the rows is reported by the module and leaves Strata empty.
void Get_Sorted_Strata(TLayerTrackType Layer_Type, std::int32_t BhId, double Total_Depth, double Depth_Offset, bool Infer,
                       TSorted_Strata& Strata);
void Get_Sorted_Strata(Tdmf& dm, TLayerTrackType Layer_Type, std::int32_t BhId, double Total_Depth, double Depth_Offset,
                       bool Infer, TSorted_Strata& Strata);

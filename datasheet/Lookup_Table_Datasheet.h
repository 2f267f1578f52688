#pragma once
// A type table (LithType, StratType ...) to and from a datasheet. Columns are found by their
// titles, compared without case with the display labels of the type dataset's fields: Use
// (column 1), the Name label, the first pattern column (else one titled "Pattern"), the GValue
// label and, for lithology, stratigraphy and hydrostratigraphy, the FillPercent label and the
// first density column (else one titled like the Density label).
//
// The export writes one row per record in the dataset's order from the first data row: Use
// "1"/"0" from ShowInLegend, Name, the pattern text, fill and density for those three kinds, and
// the G value, each as the field's text.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "database/Lookup_Table_Transfer.h"

#include <string>
#include <vector>

class TDataSet;
class TSuperGrid;

// Lithology, stratigraphy and hydrostratigraphy carry fill percent and density columns.
bool Kind_Has_Fill_And_Density(TLayerTrackType Kind);

// The display labels of the type dataset's fields (the field name where it has none).
struct TType_Column_Labels {
    std::string Show = "ShowInLegend";
    std::string Name = "Name";
    std::string GValue = "GValue";
    std::string Fill = "FillPercent";
    std::string Density = "Density";
};
TType_Column_Labels Type_Column_Labels(const TDataSet& DataSet);

// The data column (from 2) titled Title, ignoring case; -1 when none is.
int Find_Datasheet_Column(const TSuperGrid& Grid, const std::string& Title);

// The column map of an import: [0] Use (1), [1] Name, [2] pattern, [3] G value and, with fill
// and density, [4] fill percent and [5] density; -1 where no column was found.
std::vector<int> Find_Type_Columns(const TSuperGrid& Grid, const TType_Column_Labels& Labels, bool With_Fill_Density);
// The label of each map entry, as the column-map form lists them.
std::vector<std::string> Type_Column_Map_Labels(const TType_Column_Labels& Labels, bool With_Fill_Density);

// The records of the data rows down to the last used row; rows with an empty Name are skipped.
// Fill starts at 100 and density at 1.0; a G value cell that is not a number gives 1.0.
std::vector<TGeoUnit> Datasheet_Geo_Units(const TSuperGrid& Grid, const std::vector<int>& Columns, bool With_Fill_Density);

// Defines the columns and fills the rows from the dataset (walked from its first record; the
// current record is restored). Rows: the records plus the fixed rows plus one.
void Fill_Datasheet_From_Types(TSuperGrid& Grid, TDataSet& DataSet, const TType_Column_Labels& Labels,
                               bool With_Fill_Density, TVN_Units Density_Unit);

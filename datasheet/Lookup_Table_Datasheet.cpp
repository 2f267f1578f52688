/*
 * Moves a type table between a dataset and a datasheet. On import, the dataset's field labels are
 * looked up as column titles, which gives a column map that Datasheet_Geo_Units follows to turn
 * rows into records. On export, Fill_Datasheet_From_Types defines the columns itself and writes
 * the records in that layout. The map and its labels share one fixed order, and the
 * With_Fill_Density flag has to be the same in all calls of one transfer.
 */
#include "datasheet/Lookup_Table_Datasheet.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/DataSet.h"
#include "platform/Field.h"

#include <algorithm>

namespace {

// Falls back to the field name, so a dataset without the field still supplies a title to search
// for.
std::string Label_Of(const TDataSet& ds, const char* field)
{
    const TField* f = ds.FindField(field);
    return f ? f->DisplayLabel() : std::string(field);
}

int First_Column_Of_Type(const TSuperGrid& Grid, int Type)
{
    // Data columns start at 2 because column 1 holds Use; the leftmost match wins.
    for (int c = 2; c < Grid.ColCount(); ++c)
        if (Grid.ColType[static_cast<std::size_t>(c)] == Type) return c;
    return -1;
}

std::string Text_Of(const TDataSet& ds, const char* field)
{
    const TField* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

}   // namespace

bool Kind_Has_Fill_And_Density(TLayerTrackType Kind)
{
    return Kind == lttLith || Kind == lttStrat || Kind == lttZerezIviri;
}

TType_Column_Labels Type_Column_Labels(const TDataSet& DataSet)
{
    // Filled by position, so the order follows the struct: the G value comes before fill and
    // density, as in the column map.
    return {Label_Of(DataSet, "ShowInLegend"), Label_Of(DataSet, "Name"), Label_Of(DataSet, "GValue"),
            Label_Of(DataSet, "FillPercent"), Label_Of(DataSet, "Density")};
}

int Find_Datasheet_Column(const TSuperGrid& Grid, const std::string& Title)
{
    for (int c = 2; c < Grid.ColCount(); ++c)
        if (Same_Text(Trim(Grid.Column_Name(c)), Trim(Title))) return c;
    return -1;
}

std::vector<int> Find_Type_Columns(const TSuperGrid& Grid, const TType_Column_Labels& Labels, bool With_Fill_Density)
{
    // The positions are fixed by meaning, not by place in the sheet. On a sheet laid out by
    // Fill_Datasheet_From_Types with fill and density, the map is {1, 2, 3, 6, 4, 5}, because the
    // G value is the last column there.
    std::vector<int> c{1, Find_Datasheet_Column(Grid, Labels.Name), First_Column_Of_Type(Grid, ctPATTERN),
                       Find_Datasheet_Column(Grid, Labels.GValue)};
    if (c[2] < 0) c[2] = Find_Datasheet_Column(Grid, "Pattern");
    if (With_Fill_Density) {
        c.push_back(Find_Datasheet_Column(Grid, Labels.Fill));
        // The column type is tried before the title, so a density column is found even when it has
        // been renamed.
        int density = First_Column_Of_Type(Grid, ctDENSITY);
        if (density < 0) density = Find_Datasheet_Column(Grid, Labels.Density);
        c.push_back(density);
    }
    return c;
}

std::vector<std::string> Type_Column_Map_Labels(const TType_Column_Labels& Labels, bool With_Fill_Density)
{
    // Must stay in step with Find_Type_Columns, entry for entry.
    std::vector<std::string> l{Labels.Show, Labels.Name, "Pattern", Labels.GValue};
    if (With_Fill_Density) l.insert(l.end(), {Labels.Fill, Labels.Density});
    return l;
}

std::vector<TGeoUnit> Datasheet_Geo_Units(const TSuperGrid& Grid, const std::vector<int>& Columns, bool With_Fill_Density)
{
    std::vector<TGeoUnit> units;
    // A map built without fill and density has 4 entries; asking for them with such a map gives no
    // records instead of reading past its end.
    if (Columns.size() < (With_Fill_Density ? 6u : 4u)) return units;
    int used_cols = 0, used_rows = 0;
    Grid.Get_Used_Cols_Rows(used_cols, used_rows);
    // With 1 fixed row and 5 used rows, rows 1 to 5 are read.
    const int last = Grid.FixedRows() + used_rows - 1;
    // One record is reused for all rows. The fields read from the sheet are overwritten each time,
    // and the others keep the defaults set here, including 100 percent and density 1.0 when those
    // columns are not wanted.
    TGeoUnit u;
    u.SetToDefault();
    u.Percent = 100;
    u.Rock_Density = 1.0;
    for (int r = Grid.FixedRows(); r <= last; ++r) {
        const std::string name = Trim(Grid.Cells(Columns[1], r));
        if (name.empty()) continue;
        u.Show = Text_To_Bool(Grid.Cells(Columns[0], r));
        u.Name = name;
        u.Pattern.SetPattern(Trim(Grid.Cells(Columns[2], r)));
        u.GValue = Text_To_Float_Def(Trim(Grid.Cells(Columns[3], r)), 1.0);
        if (With_Fill_Density) {
            u.Percent = Str_To_Int_Or(Grid.Cells(Columns[4], r), 100);
            u.Rock_Density = Text_To_Float_Def(Trim(Grid.Cells(Columns[5], r)), 1.0);
        }
        units.push_back(u);
    }
    return units;
}

// The column order set here is repeated by the cell writes in the loop below; a change to one
// needs the same change in the other.
void Fill_Datasheet_From_Types(TSuperGrid& Grid, TDataSet& DataSet, const TType_Column_Labels& Labels,
                               bool With_Fill_Density, TVN_Units Density_Unit)
{
    int col = 2;
    Grid.Define_Column(col++, Labels.Name, ctTEXT, Units_Undefined, taLeftJustify);
    Grid.Define_Column(col++, "Pattern", ctPATTERN, Units_Undefined, taLeftJustify);
    if (With_Fill_Density) {
        Grid.Define_Column(col++, Labels.Fill, ctTEXT, Units_Undefined, taCenter);
        Grid.Define_Column(col++, Labels.Density, ctDENSITY, Density_Unit, taCenter);
    }
    Grid.Define_Column(col, Labels.GValue, ctTEXT, Units_Undefined, taLeftJustify);
    // Has to be open before RecordCount is asked for; it is not closed again here.
    if (!DataSet.Active()) DataSet.Open();
    // 3 records and 1 fixed row give 5 rows: the data fills rows 1 to 3 and row 4 stays spare.
    Grid.SetRowCount(DataSet.RecordCount() + Grid.FixedRows() + 1);
    int row = Grid.FixedRows();
    For_Each_Type_Record(DataSet, [&] {
        const TField* show = DataSet.FindField("ShowInLegend");
        // A missing or null field is written as not in use.
        Grid.Set_Cell(1, row, show && !show->IsNull() && Text_To_Bool(show->AsString()) ? "1" : "0");
        int c = 2;
        Grid.Set_Cell(c++, row, Text_Of(DataSet, "Name"));
        Grid.Set_Cell(c++, row, Record_Pattern_Text(DataSet));
        if (With_Fill_Density) {
            Grid.Set_Cell(c++, row, Text_Of(DataSet, "FillPercent"));
            Grid.Set_Cell(c++, row, Text_Of(DataSet, "Density"));
        }
        Grid.Set_Cell(c, row, Text_Of(DataSet, "GValue"));
        ++row;
    });
}

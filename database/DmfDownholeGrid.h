#pragma once
// The editing grids of downhole data. Values are stored one row per value (borehole, depth key,
// type); for the current borehole a grid turns this around: one in-memory row per depth key
// (Depth; Depth1, Depth2; or Depth1, Depth2, SampleDate) and one column pair per visible type
// of the kind, the value and the key of its stored row. Loading merges the key-ordered depth
// rows and value rows in one pass; every post of a grid row writes its changes back at once:
// new values, changed values, cleared values and moved keys.
//
// The write-back of one post is one transaction (a savepoint inside the caller's): a value
// typed into the grid gets the key of its new row at once, so a later change or clear reaches
// it; a change or clear by key, or a key move of a row holding stored values, that reaches no
// stored row fails; and a write-back that fails leaves the table as it was and the grid as
// stored (its pending changes undone), so nothing is ever written twice. The error reaches
// whoever posted. New depths get their XYZ positions when the borehole's positions are current.
// Main thread only.

#include "database/DbDataDefs.h"
#include "platform/ClientDataSet.h"
#include "platform/FDQuery.h"

#include <memory>
#include <string>
#include <vector>

class Tdmf;

// What tells the five grid kinds apart: tables, key columns and the statement texts.
struct TDownholeGridKind {
    TDataTrackType Track;
    const char* Table;          // the value table ("Interval")
    const char* KeyColumn;      // its key ("IntervalId")
    const char* TypeIdColumn;   // its type ("IntervalTypeId")
    const char* Component;      // prefix of component names ("Interval": cdsInterval, IntervalDepth1)
    const char* Letter;         // of the statement names ("I": qGetIValues)
    std::vector<std::string> Keys;      // key columns of a grid row after BhId
    std::vector<std::string> Coords;    // stored coordinates after the keys
    bool Text;                  // text values (else floats)
    // Statements by role: depth rows, value rows, move the key, change, remove and add one
    // value, remove a key, rows of a key for their XYZ.
    std::string GetDepths, GetValues, UpdateDepths, UpdateValue, DeleteValue, InsertValue, DeleteAllValues, RowsXYZ;

    int FixedCount() const { return 1 + static_cast<int>(Keys.size() + Coords.size()); }
};

// The kind of a grid; null for T-Text (no grid) and unknown kinds.
const TDownholeGridKind* Downhole_Grid_Kind(TDataTrackType Track);

class TDownholeGrid {
public:
    // Grid: the module's slot of this kind's grid (cdsInterval ...), which the grid fills.
    TDownholeGrid(Tdmf& Module, const TDownholeGridKind& Kind, std::unique_ptr<TClientDataSet>& Grid);
    TDownholeGrid(const TDownholeGrid&) = delete;
    TDownholeGrid& operator=(const TDownholeGrid&) = delete;

    const TDownholeGridKind& Kind() const { return fKind; }
    TClientDataSet* Grid() const { return fGrid.get(); }

    // The statement components, made once with the module.
    TFDQuery qGetDepths, qGetValues;
    TFDCommand qUpdateDepths, qUpdateValue, qDeleteValue, qInsertValue, qDeleteAllValues;

    // A new empty grid with the fixed columns and a column pair per visible type.
    void Define();
    // The current borehole's rows; the columns are kept while the type query stays open.
    void Load();
    // Bound to the grid.
    void BeforePost(TDataSet& DataSet);
    void AfterPost(TDataSet& DataSet);
    void BeforeDelete(TDataSet& DataSet);
    void AfterDelete(TDataSet& DataSet);
    // Positions of the stored rows of the current borehole at these depths (one or two).
    void SetKeyRowsXYZ(const std::vector<double>& Depths);

private:
    TFDQuery& Types() const;
    // The k-th visible type row of the type query (sorted by SortOrder); false past the end.
    bool Goto_Visible_Type(int k) const;
    void Bind_Handlers(bool On);
    // One examined row's statements; the id cells of new values are filled in.
    void Write_Row(TDataSet& DataSet);
    void Set_Id_Cell(TDataSet& DataSet, int Pair, const TVariant& Id);
    int Value_Index(int Pair) const { return fKind.FixedCount() + 2 * Pair; }
    int Pair_Count(const TDataSet& DataSet) const { return (DataSet.FieldCount() - fKind.FixedCount()) / 2; }

    Tdmf& fModule;
    const TDownholeGridKind& fKind;
    std::unique_ptr<TClientDataSet>& fGrid;
    bool fWriting = false;   // ids being filled in: the grid's own posts write nothing
};

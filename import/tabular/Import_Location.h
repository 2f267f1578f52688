#pragma once
// The Location target. Its key map holds borehole name -> BhId for the whole run (-1 for a
// borehole the user skipped, an old name pointing to the new borehole made for it). A Location
// block writes each line at once: the collar converted from the converter's input system to
// the project's (the input kept in the system's own columns), elevations and depths scaled by
// the depth multiplier, and a name the project has asked about through the run's
// duplicate-borehole question (skip, create new, replace with all its data, update the mapped
// columns). An empty name is a line error. Other blocks resolve their borehole names through
// GetFkId: a name the project lacks becomes a disabled borehole at 0, 0 when AddBHAsNeeded,
// else the line is skipped (and counted by the table that skips it).
// A PLSS input places each collar from the line's land-survey location (meridian, range,
// township and section; the description when Location has it) through the shared land base,
// which the target holds from its first PLSS line until it is freed. With AddApiFields the
// dictionary first gets Location's API and UWI columns (FieldAdded tells whether either was new).

#include "import/tabular/Import_Tables.h"

class TvnLocTable : public TvnFkTable {
public:
    TvnLocTable(const std::string& aTableName, TTableList* aTableList, bool AddApiFields = false);
    ~TvnLocTable() override;
    // -1 for an empty name, 0 for a skipped or (without AddBHAsNeeded) unknown one.
    int GetFkId(const std::string& aName) override;
    void SaveBlock(const TInputBlock& Block) override;
    // The Location record a LAS reader builds from its header (its header-only mode).
    void SaveFields(TriZazizoReader& reader) override;
    void AddRow() override;
    void ClearTable(int, int) override {}
    // Picks the INSERT or the UPDATE (both prepared on first use for the block's mapping).
    virtual void SetInserting(bool inserting);

    bool AddBHAsNeeded = true;
    bool ConvertCoords = false;

private:
    struct TApi_Columns {
        bool Added;
    };
    TvnLocTable(const std::string& aTableName, TTableList* aTableList, TApi_Columns Api);
    void Decide_Conversion();
    // The line's land-survey location into the converter; raises EImportException when
    // Location lacks one of its columns.
    void Set_PLSS_Location();
    // The coordinate-system columns of the input, and the collar converted.
    void Fill_Coordinates(const std::string& Name);
    void Scale_Depths();
    std::unique_ptr<TFDCommand> qInsert, qUpdate;
    bool fHoldsLandBase = false;
};

// BhId of the Location row with that name, or -1.
int Borehole_Id_Of_Name(TFDConnection& Connection, const std::string& Name);

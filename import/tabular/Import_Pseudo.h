#pragma once
// Targets that insert no rows of their own. The units target reads one line with the input's
// coordinate system and units: its values tell the converter what the input coordinates are,
// and it sets the project's area, volume and mass units; a unit outside its allowed set is
// reported ("Units Warning", "Invalid %s Type: %s") and the line is not applied. The comments
// target collects comment lines per borehole and writes them, joined by line breaks, into the
// Location "Comments" column (a borehole named in the block loses its old comment). The
// dimensions target reads one line with the model dimensions into the open project: only the
// mapped fields change it, Z like depths (scaled, rounded), X and Y corners converted from the
// converter's input system (a failed corner keeps its input, with a warning), the X and Y
// spacings then recomputed from the node counts; the result goes to the project's temporary
// copy (SaveDimToTemp), from which the run loads it afterwards.

#include "import/tabular/Import_Tables.h"

#include "core/VnUnits.h"

class TvnPseudoTable : public TvnTableCustom {
public:
    TvnPseudoTable(const std::string& aTableName, TTableList* aTableList);
    void ClearTable(int, int) override {}
    void PrepareQuery(const TInputBlock&) override {}
    std::string GetWizardComment() const override;
    // Only the block's first line is used.
    void SaveBlock(const TInputBlock& Block) override;

protected:
    // A required, unmapped field whose default is Value.
    TvnFieldCustom& AddPseudoField(const std::string& Caption, const std::string& Name, TvnFieldType Type,
                                   const std::string& Value);
};

class TvnDimTable : public TvnPseudoTable {
public:
    TvnDimTable(const std::string& aTableName, TTableList* aTableList);
    std::string GetWizardComment() const override;
    // Mapped fields take their entries as they stand (untrimmed, no defaults restored).
    bool ParseString(const std::vector<std::string>& st) override;
    // Raises EImportException without an open project.
    void AddRow() override;
};

class TvnUnitsTable : public TvnPseudoTable {
public:
    TvnUnitsTable(const std::string& aTableName, TTableList* aTableList);
    bool ParseString(const std::vector<std::string>& st) override;
    void AddRow() override;
    // The eight coordinate fields from a record, and back into one.
    void InitializeVnUnits(const TUnitz& Units);
    void UpdateVnUnits(TUnitz& Unitz);
    // Into the converter's input side.
    void UpdateVnUnits();
};

class TvnComments : public TvnTableCustom {
public:
    // The list's Location target must be there (it resolves the borehole names).
    TvnComments(const std::string& aTableName, TTableList* aTableList);
    // Writes the comments still pending.
    ~TvnComments() override;
    std::string GetWizardComment() const override;
    bool ParseString(const std::vector<std::string>& st) override;
    void AddRow() override;
    void ClearTable(int BhId, int TrackId) override;
    void PrepareQuery(const TInputBlock& Block) override;
    // The comment of a LAS file, written at once.
    void SaveFields(TriZazizoReader& reader) override;

    std::int32_t BoreId = 0;

private:
    void Write_Pending();
    std::string tempComment;
    std::vector<std::string> fCommentLst;
    std::unique_ptr<TFDCommand> fUpdate;
};

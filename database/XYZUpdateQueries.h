#pragma once
// The per-table writers of stored downhole positions: for one borehole they read the table's
// rows in depth order, place each depth on the borehole's path and write back the rows whose
// stored positions differ, with one array statement in a transaction of their own. Point
// tables keep X, Y, Z for Depth (a null depth counts as 0); interval tables X1, Y1, Z1 for
// Depth1 and X2, Y2, Z2 for Depth2 (a null depth has null positions). Tables whose depths are
// measured from the collar have the borehole's stick-up subtracted first.

#include "boreholes/Worm.h"
#include "platform/FDQuery.h"

#include <memory>
#include <string>
#include <vector>

class TUpdateQueryCustom {
public:
    TUpdateQueryCustom(const std::string& KeyColumn, const std::string& TableName, TFDConnection* Connection, bool DepthOffset);
    virtual ~TUpdateQueryCustom();
    TUpdateQueryCustom(const TUpdateQueryCustom&) = delete;
    TUpdateQueryCustom& operator=(const TUpdateQueryCustom&) = delete;

    // Places the borehole's rows on the path and writes the changed ones; an error rolls the
    // writes back and is raised again.
    void UpdateXYZRecs(int BhId, const TWorm& worm);
    // Only rows whose positions are missing (or present for a null depth).
    virtual void AdjustQueryForNulls() = 0;
    // Only rows of these types (an empty list changes nothing).
    void SetForTracks(const std::vector<int>& TypeIds);

    const std::string& TableName() const { return fTableName; }
    const std::string& KeyColumn() const { return fKeyColumn; }
    bool DepthOffset() const { return fDepthOffset; }
    // The read statement as it stands (for reports and tests).
    std::string ReadSQL() const;
    // Rows written by the last UpdateXYZRecs.
    int RowsWritten() const { return fRowsWritten; }

protected:
    virtual std::string BaseSelect() const = 0;
    virtual std::string UpdateText() const = 0;
    // Reads the open query's rows and fills the update command's parameter rows; returns their count.
    virtual int CollectChanges(const TWorm& worm) = 0;
    void AddCondition(const std::string& condition) { fConditions.push_back(condition); }
    std::string OrderBy() const;
    // The position of a depth on the path, with the stick-up subtracted when asked.
    TWormRec Locate(const TWorm& worm, double depth) const;
    struct TDepth_Cache;

    std::string fKeyColumn;
    std::string fTableName;
    TFDConnection* fConnection;
    bool fDepthOffset;
    TFDQuery fQuery;
    TFDCommand fCommand;
    std::vector<std::string> fConditions;
    std::vector<int> fTypeIds;
    int fRowsWritten = 0;
    virtual std::string DepthOrder() const = 0;
};

class TUpdateQueryPoint : public TUpdateQueryCustom {
public:
    TUpdateQueryPoint(const std::string& KeyColumn, const std::string& TableName, TFDConnection* Connection, bool DepthOffset);
    void AdjustQueryForNulls() override;

protected:
    std::string BaseSelect() const override;
    std::string UpdateText() const override;
    std::string DepthOrder() const override { return "{id Depth}"; }
    int CollectChanges(const TWorm& worm) override;
};

class TUpdateQueryRange : public TUpdateQueryCustom {
public:
    TUpdateQueryRange(const std::string& KeyColumn, const std::string& TableName, TFDConnection* Connection, bool DepthOffset);
    void AdjustQueryForNulls() override;

protected:
    std::string BaseSelect() const override;
    std::string UpdateText() const override;
    std::string DepthOrder() const override { return "{id Depth1}, {id Depth2}"; }
    int CollectChanges(const TWorm& worm) override;
};

using TUpdateQueryList = std::vector<std::unique_ptr<TUpdateQueryCustom>>;


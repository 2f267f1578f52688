#pragma once
// Instrument targets that turn records into boreholes with point data instead of mapping
// columns onto fields: the Field Scout SC900 penetrometer (each record one borehole, its
// readings points of the type "Cone Index", one per depth step) and the GeoProbe direct-image
// log (one borehole per log, its collar from the log's comment header, every further column a
// point type, the first column the depth).
//
// Both write Location, Point and PointType on the table list's connection inside the caller's
// transaction. Depths and elevations are the value times the list's DepthMultiplier, rounded
// halves to even one decimal finer than the column-mapped targets (DecPlcs - 1: thousandths by
// default). A borehole name the project already has goes to the run's duplicate-borehole
// question: Skip writes nothing, Create New takes the new name, Replace deletes the borehole
// with all its records first, Update keeps the Location row and replaces only the borehole's
// points of the types being imported. Points go in one array execution per penetrometer record
// and per GeoProbe log. Main thread only.

#include "import/tabular/Import_Tables.h"

#include "core/Conversions.h"
#include "core/IdValueList.h"
#include "core/VnUnits.h"

#include <memory>
#include <string>
#include <vector>

class TPenReader;

// What the two targets share: the Location insert, the point batch and the clearing of one
// point type of one borehole.
class TvnPointTarget : public TvnTableCustom {
public:
    using TvnTableCustom::TvnTableCustom;
    // Deletes the points of type TrackId of borehole BhId; raises "Borehole or Track ID was not
    // set for <table>" when either is 0 or less.
    void ClearTable(int BhId, int TrackId) override;

protected:
    // Value times the depth multiplier, rounded to the targets' decimal position.
    double Scaled_Depth(double Value) const;
    // The duplicate question for an existing borehole: Create New renames BhName, Replace deletes
    // the borehole's records. Returns the answer.
    TOverWriteOption Ask_Duplicate(std::string& BhName, int BhId);
    // Prepares the point batch on the list's connection; fCmd then points to it.
    void Prepare_Points();
    // One batch entry (borehole, type, depth, value) at fInsCnt, growing the arrays as needed.
    void Add_Point(int BhId, int TypeId, double Depth, double Value, int Capacity);

    std::unique_ptr<TFDCommand> qry;
    std::unique_ptr<TFDCommand> qryBh;
};

class TvnPenetrometer : public TvnPointTarget {
public:
    TvnPenetrometer(const std::string& aTableName, TTableList* aTableList);

    void AddRow() override;
    bool ParseString(const std::vector<std::string>& st) override;
    void PrepareQuery(const TInputBlock& Block) override;

    double depth_increment = 0;
    bool Metric = false;

    std::string BhName;
    double TotalDepth = 0;
    double Longitude = 0;
    double Latitude = 0;
    int TypeNameId = -1;
    std::vector<double> Points;

private:
    void Insert_Borehole();
};

// Saves the reader's one block of records through the target: the depth step and the units
// come from the reader, the depth multiplier converts centimetres (metric files) or inches into
// DepthUnits for the walk and is restored afterwards. Opens the reader when needed (its
// refusals raise); false when the walk was aborted.
bool Save_Penetrometer_Block(TvnPenetrometer& Target, TPenReader& Reader, TVN_Units DepthUnits);

class TvnGeoProbe : public TvnPointTarget {
public:
    TvnGeoProbe(const std::string& aTableName, TTableList* aTableList);

    void AddRow() override;
    bool ParseString(const std::vector<std::string>& st) override;
    void PrepareQuery(const TInputBlock& Block) override;
    // Nothing for a borehole the user skipped; with Update the borehole's points of the log's
    // types are deleted first.
    void SaveBlock(const TInputBlock& Block) override;

    // The log's borehole: inserted from the comment header, or the answer of the duplicate
    // question. Raises "Error saving '<name>'." when no borehole results.
    void SetBorehole(const std::string& aBhName, const std::vector<std::string>& Comments);
    // The point type of every column after the depth column (types missing are made).
    void SetColumns(const std::vector<std::string>& cols);
    // Splits "Name (units)": the units (NULL when the title has none after its first character)
    // and aName without them.
    TVariant GetUnits(std::string& aName) const;
    // The user chose Skip for the current log's borehole.
    bool Skipped() const { return fSkipped; }

    int ConvertedCol = -1;
    double Factor = 1.0;

    int BhId = -1;
    double MaxOrder = 0;
    TIdTrackList Keys;
    std::vector<double> Points;
    std::vector<int> ColumnIds;

private:
    void Load_Keys();
    int Type_Id_Of_Column(const std::string& Title);
    void Insert_Borehole(const std::string& aBhName, const std::vector<std::string>& Comments);
    // The number of a comment line after its ':'; false when there is none or it is zero.
    bool Header_Value(const std::string& Line, double& Value) const;

    TFormatSettings fFormat;
    bool fSkipped = false;
    int fBatchSize = 0;
};

// One log through the target: its borehole, its columns, its data.
void Save_GeoProbe_Log(TvnGeoProbe& Target, const std::string& BhName, const std::vector<std::string>& Comments,
                       const TInputBlock& Block);

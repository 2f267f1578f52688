#pragma once
// Values sampled from models at points (section "EXTRACT_VALUES"): each point takes the value
// of the voxel or grid node nearest to it (ties to the even index), "NULL" on a null one and an
// empty cell outside the model. TSolidValueExtractor samples a solid along borehole paths
// every SAMPLE_INTERVAL of depth (990) or at X, Y, Z points (993); TGridValueExtractor samples
// a grid at X, Y points (992). Points come from the current datasheet, a delimited text file
// or a spreadsheet (DATA_SOURCE 0, 1, 2); the values go into a ledger table, or with OUTPUT on
// and datasheet points into column V_COLUMN of the datasheet, each on its point's own row.

#include <memory>
#include <string>
#include <vector>

class TSolid;
class TSuperGrid;
class TVN_Grid;

// One sample point. D is -1e27 for points that do not come from a borehole; Row is the source
// datasheet row of the point, -1 for points read from elsewhere.
struct Txyzd {
    double X = 0, Y = 0, Z = 0, D = -1e27;
    std::string Bh;
    int Row = -1;
};

class TSolidValueExtractor {
public:
    // Reads the section's options; the ledger is the caller's.
    explicit TSolidValueExtractor(TSuperGrid* ALedger);
    ~TSolidValueExtractor();
    TSolidValueExtractor(const TSolidValueExtractor&) = delete;
    TSolidValueExtractor& operator=(const TSolidValueExtractor&) = delete;

    // The points of one borehole at depth 0, Interval, 2 Interval ... up to its total depth.
    bool LoadFromBorehole(const std::string& BhName);
    // Every borehole named in column bh_col of Supergrid, then ExtractValues.
    bool LoadFromBHList(int bh_col);
    bool LoadFromDataSheet(TSuperGrid* DataSheet);
    // Loads the solid, writes the table and frees the solid again.
    bool ExtractValues();

    std::unique_ptr<TSolid> Solid;
    std::string SolidName;
    TSuperGrid* Ledger = nullptr;
    double Interval = 0;
    int Decimals = 0;
    TSuperGrid* Source = nullptr;
    std::vector<Txyzd> XYZDList;
    int NextRow = 2;
    TSuperGrid* Supergrid = nullptr;
    bool OutputToSource = false;
};

class TGridValueExtractor {
public:
    explicit TGridValueExtractor(TSuperGrid* ALedger);
    ~TGridValueExtractor();
    TGridValueExtractor(const TGridValueExtractor&) = delete;
    TGridValueExtractor& operator=(const TGridValueExtractor&) = delete;

    bool LoadFromDataSheet(TSuperGrid* Datasheet);
    bool ExtractValues();

    std::unique_ptr<TVN_Grid> Grid;
    std::string GridName;
    TSuperGrid* Ledger = nullptr;
    int Decimals = 0;
    TSuperGrid* Source = nullptr;
    std::vector<Txyzd> XYDList;
    bool OutputToSource = false;
};

// The nearest node index along one axis (ties to even), or -1 when it lies outside 0..Nodes-1.
int Nearest_Node_Index(double Coordinate, double Minimum, double Spacing, int Nodes);

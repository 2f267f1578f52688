#pragma once
// The project's geological faults: the tables Fault (one row per fault), FaultPolyline (the
// vertices of 2D faults) and FaultTriangle (the triangles of 3D faults) of the project
// database, and TFaults, the one object that reads and writes them. A 2D fault is a trace on
// the map standing for a vertical plane through the model; a 3D fault is a set of triangles.
// Only enabled faults take part in modelling.
//
// TFaults also loads the faults into memory (PlyList: the 2D vertices; TriList: the triangles
// of every enabled fault, 2D faults as vertical panels over the project's Z range), answers
// whether a straight segment crosses a fault (Line_Intersects_TriList, safe on worker threads
// while TriList is not reloaded), and builds the fault segments (Segments) along which the
// faults meet a grid, a triangulated point set, a plane or a section panel (Fault_Geometry.cpp).
//
// Every statement binds its values; identifiers are written through the connection's quoting.

#include "core/TypeDefs.h"
#include "gridding/TriSegment.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDataSet;
class TFDConnection;
class TFDQuery;
class TVN_Grid;
class TSuperGrid;
struct TParticles;

// One fault triangle: nine doubles V1.X, V1.Y, V1.Z ... V3.Z (also the record of the fault
// triangle file).
struct TFault_Triangle {
    xyz_type V1{0, 0, 0}, V2{0, 0, 0}, V3{0, 0, 0};
};
using TFault_Triangle_List = std::vector<TFault_Triangle>;

// The row of the Fault table.
struct TFault_Properties {
    std::uint32_t fId = 0;
    std::string Name;
    bool Enabled = true;
    double G_Value = No_Data_Value;  // null in the table
    LType Line_Style{};
    TColor Fill_Color = 0;
    std::string Comment;
    bool Two_Dimensional = false;
    // By position in "Undefined", "Hatchures - Left", "Hatchures - Centered", "Hatchures - Right",
    // "Triangles - Left", "Triangles - Right", "Triangles - Forward", "Triangles - Reverse",
    // "Other - Use Custom Symbol".
    std::int32_t Symbol_Type = 0;
    Symbol_Rec Custom_Symbol{1, 0};
    std::int32_t Symbol_Thickness = 0;

    TFault_Properties();
    void SetDefaults2D();
    void SetDefaults3D();
    // The current row of a dataset over Fault. SaveToDB writes every field but FaultId (Is2D
    // only when that field is writable).
    void LoadFromDB(const TDataSet& DataSet);
    void SaveToDB(TDataSet& DataSet) const;
    // The keys FAULT_NAME, G_VALUE, LINE_STYLE, FILL_COLOR, COMMENT, TWO_DIMENSIONAL,
    // SYMBOL_TYPE, CUSTOM_SYMBOL, SYMBOL_THICKNESS of the section; fId and Enabled stay.
    void LoadFromIni(const std::string& Primary);
    void SaveToIni(const std::string& Primary) const;
};

// How UpdateGroup picks the groups: FaultGroup equal to the one value, in the list of values,
// or like the one pattern (SQL LIKE).
enum class TFault_Group_Match { Equal, In_List, Like };

class TFaults {
public:
    // On the connection given, else on the borehole database module's connection.
    explicit TFaults(TFDConnection* Connection = nullptr);
    ~TFaults();
    TFaults(const TFaults&) = delete;
    TFaults& operator=(const TFaults&) = delete;

    std::unique_ptr<TFDQuery> qFaults;     // every Fault row
    std::unique_ptr<TFDQuery> qTriangles;  // FaultTriangle rows of :Id
    std::unique_ptr<TFDQuery> qPolyline;   // FaultPolyline rows of :Id, by SortOrder
    xy_type PlyList_Min{0, 0}, PlyList_Max{0, 0};
    std::vector<xy_type> PlyList;
    TFault_Triangle_List TriList;
    xyz_type TriList_Min{0, 0, 0}, TriList_Max{0, 0, 0};
    // The segments of the last build; those of one fault stand together, in fault row order.
    TTriSegment_List Segments;

    TFDConnection& Connection() const { return *connection_; }

    // Rows inserted through the dataset start enabled.
    static void AdjustQuery(TDataSet& DataSet);

    int CurrentFaultCount();
    int CurrentMaxFaultId();
    // Opens qFaults when closed and moves it to the fault; false when there is none.
    bool FindFault(std::uint32_t Id);
    // Raises "Fault Query is not active." when qFaults is closed.
    void LoadFault(TFault_Properties& aFault);
    void LoadTriangle(TFault_Triangle& aTriangle);
    // "  3D Fault: name" / "  2D Fault: name" for every enabled fault.
    std::vector<std::string> GetFaultMetadata(bool No2D);

    // The new row's FaultId (also put in Fault.fId); -1 when no row was added (empty name, or
    // a clash the user did not resolve), 0 when its id could not be read back.
    int Start_New_Fault(TFault_Properties& Fault);
    // The same from the settings section "SCRATCH".
    int Start_New_Fault();
    void Add_Point(int FaultId, double Ordr, double X, double Y);
    void Add_Point(int FaultId, double Ordr, const xy_type& Pt);
    void Add_Triangle(int FaultId, const xyz_type& V1, const xyz_type& V2, const xyz_type& V3);
    // (V1, V2, V3) then (V1, V3, V4).
    void Add_Panel(int FaultId, const xyz_type& V1, const xyz_type& V2, const xyz_type& V3, const xyz_type& V4);

    void UpdateAll(bool Enabled);
    // Groups are bound as values, never written into the statement.
    void UpdateGroup(bool Enabled, TFault_Group_Match Match, const std::vector<std::string>& Groups);
    void Delete_Disabled_Faults();

    void Load_PlyList();
    void Load_TriList();
    // True when the segment from P1 to P2 crosses a triangle of TriList (a touch at P1 does
    // not count). Reads TriList only.
    bool Line_Intersects_TriList(const xyz_type& P1, const xyz_type& P2) const;

    // ---- fault segments
    // Appends; a segment of length at most 1e-7 that the fault already holds (same ends within
    // 1e-7, either order) is dropped.
    void Save_Segment(int FaultId, const xyz_type& P1, const xyz_type& P2);
    // The enabled faults against a grid: 2D faults draped on it, 3D faults cut with it and the
    // cuts chained. False without a grid.
    bool Faults_To_Grid_Segments(const TVN_Grid* Grid);
    // The enabled faults against the Delaunay triangulation of the points with the rectangle's
    // corners added.
    bool Faults_To_Point_Segments(const TParticles& Points, double X_Min, double X_Max, double Y_Min, double Y_Max);
    // 0 plan view of every fault, 1 cut with the horizontal plane at Elevation, 2 against the
    // grid in the file Grid_Name.
    bool Faults_To_Segments(int Clip_Type, double Elevation, const std::string& Grid_Name);
    // Segments of the enabled faults on the vertical panel over G1-G2, in panel coordinates
    // (X_Min_Local + distance from G1, elevation, 0).
    bool Faults_To_Panel_Segments(double X_Min_Local, double Y_Min_Local, double X_Max_Local, double Y_Max_Local,
                                  double X1_Global, double Y1_Global, double X2_Global, double Y2_Global);
    // Every TriList vertex lowered by the grid's value under it; false when the grid cannot be
    // loaded.
    bool Offset_TriList_Based_On_Grid(const std::string& Grid_Name);

    // ---- exports (Fault_Exchange.cpp), enabled faults in row order
    // The triangles of the 3D faults as the binary fault triangle file; raises on I/O errors.
    void Faults_2_Triangle_File(const std::string& Triangle_File_Name);
    // Both report "DXF export is not built yet" and answer false.
    bool Fault2D_2_Dxf(const std::string& DxfName);
    bool Fault3D_2_Dxf(const std::string& DxfName);
    // The 2D faults as PolyLine shapes; the 3D faults' triangles as PolygonZ shapes.
    bool Fault2D_2_Shp(const std::string& ShpName);
    bool Fault3D_2_Shp(const std::string& ShpName);
    // The named enabled 3D fault (any letter case) into the ledger from its first data column
    // and row: format 0 each distinct vertex once (X|Y|Z as printed with the units' decimals),
    // format 1 one row of nine values per triangle. False for an empty, unknown, 2D or disabled
    // fault.
    bool Fault_2_Ledger(const std::string& FaultName, int Export_Format, TSuperGrid& Ledger);
    // The vertices of the named enabled 2D fault, X and Y.
    bool Fault_2_Ledger_2D(const std::string& FaultName, TSuperGrid& Ledger);

private:
    struct TBox {
        double x0, y0, z0, x1, y1, z1;
    };
    void Reopen_Faults();
    void Read_Polyline(int FaultId, std::vector<xy_type>& vertices);
    void Read_Triangles(int FaultId, TFault_Triangle_List& triangles);
    void Drape_On_Grid(int FaultId, const std::vector<xy_type>& vertices, const TVN_Grid& grid);
    void Cut_With_Grid(int FaultId, const TFault_Triangle_List& triangles, const TVN_Grid& grid);
    void Rebuild_Boxes();

    TFDConnection* connection_;
    std::vector<TBox> boxes_;  // of TriList, for a cheap rejection before the exact test
};

// The program's faults object, created by the faults pane; null until then.
extern TFaults* Faults;
// Runs Step on the program's faults object, else on one over the project database for this
// step alone; false, with an error logged, when neither is there.
bool With_Faults(const std::function<bool(TFaults&)>& Step);
// Points the gridding hooks (segment barrier of the neighbour searches, fault segments of
// faulted smoothing) at the global Faults; every TFaults constructor does it. While Faults is
// null nothing crosses a fault and grids keep their own segments.
void Install_Fault_Hooks();

// The global Faults' builders (false when there is no Faults object).
bool Faults_To_Grid_Segments(const TVN_Grid* Grid);
bool Faults_To_Point_Segments(const TParticles& Points, double X_Min, double X_Max, double Y_Min, double Y_Max);
// The metadata lines of the global Faults (none without it) appended to the grid's MetaData.
void Add_Faults(TVN_Grid& grid);

// The fault-properties dialogs run as commands of the program (954 the 2D, 962 the 3D fault
// page, both on the settings section "SCRATCH"); the command layer installs the runner, which
// gives true when the user accepted. Without one the dialogs count as cancelled.
using TFault_Dialog_Runner = std::function<bool(int command)>;
TFault_Dialog_Runner Set_Fault_Dialog_Runner(TFault_Dialog_Runner runner);
bool Ask_2D_Fault_Properties(TFault_Properties& Fault);
// Z_Range: (FAULTS MIN, FAULTS MAX) on acceptance.
bool Ask_3D_Fault_Properties(TFault_Properties& Fault, xy_type& Z_Range);
// Edits the row the dataset stands on through the 2D dialog; false when cancelled or when the
// new name clashes and the user gives up.
bool Edit_Fault_Row(TDataSet& DataSet);

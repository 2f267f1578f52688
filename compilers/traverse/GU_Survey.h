#pragma once
// Reduction of a field traverse survey entered in a datasheet: control stations with known
// coordinates and observations from one station to another (bearing, inclination, slope
// distance, instrument and target heights). The processor walks the rows in passes: pass 0
// finds the highest station number, pass 1 places the control stations, pass 2 (run twice)
// follows foresights and backsights from known stations, pass 3 collects the panels of
// command 773. Finalize then writes the command's output: the survey map (772, Zb2D), the
// panels, tubes or survey diagram (773, 774, 776, Zb3D) or the XYZ table (775, Ledger).
//
// Columns come from External_Columns when the executor loaded an outside source, else from
// section "SURVEY" ("STATION_X_COLUMN" ... "TARGET_HEIGHT_COLUMN", then "INITIAL_RADIUS_COLUMN",
// "FINAL_RADIUS_COLUMN", "COLOR_COLUMN" for 774 or "PANEL_POINT_1_COLUMN" .. "_4_COLUMN" for
// 773); "GENERAL" "DECLINATION" is added to every bearing and "GENERAL" "INCLINATION_TYPE"
// names the inclination convention. Map options: section "SURVEY_2D"; scene options:
// "SURVEY_3D".
//
// Station numbers size a dense list, so a station cell must hold a whole number from 1 to
// Max_Station_Number; any other number fails the run with an error naming the row, before
// the list is made. An empty cell is no station. Stations that no chain of observations
// reaches within the two sweeps stay undefined: the table reports them, the drawings skip
// them (a panel still puts such a corner at 0, 0, 0). Main thread only.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <cstdint>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;
class Zb3D_Object;

struct Survey_Point_Type {
    bool defined = false;
    bool control = false;
    double X = 0, Y = 0, Z = 0;
    std::string Description;  // at most 80 characters
    std::int32_t Number = 0;
};

struct Survey_Panel_Type {
    std::string name;  // at most 80 characters
    Survey_Point_Type p1, p2, p3, p4;
};

struct Survey_Traverse_Type {
    std::int32_t p1 = 0, p2 = 0;
    double bearing = 0, inclination = 0, distance = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double radius_1 = 0, radius_2 = 0;
    TColor color = 0;
};

// The highest station number a survey accepts: one list entry per number up to it.
inline constexpr std::int32_t Max_Station_Number = 1000000;

class TGU_Survey : public TDataGator {
public:
    TGU_Survey(int Command, TSuperGrid* Grid);
    ~TGU_Survey() override;

    void Initialize() override;
    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;
    // The command's output, then the lists are freed.
    bool Finalize() override;

    // ---- outputs (GU_Survey_Drawings.cpp)
    void Draw_Survey_Map();
    void Draw_Survey_Panels();
    void Draw_Survey_Tubes();
    void Draw_Survey_Diagram_3D();

    // "A=90.0 I=0.0 D=50.0"
    static std::string Observation_Label(const Survey_Traverse_Type& t);

    // Given by the executor, not owned.
    Zb2D_Object* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    TSuperGrid* Ledger = nullptr;
    std::vector<int> External_Columns;

    std::int32_t Inclination_Type = 0;
    double Declination = 0;
    std::int32_t FirstPoint = 0;
    std::vector<Survey_Panel_Type> Panels;
    std::vector<Survey_Point_Type> Points;  // entry n - 1 is station n
    std::vector<Survey_Traverse_Type> Traverses;

    TGatorInteger* Control = nullptr;
    TGatorString* Description = nullptr;
    TGatorXY* Control_XY = nullptr;
    TGatorReal* Control_Z = nullptr;
    TGatorInteger* Station_a = nullptr;
    TGatorInteger* Station_b = nullptr;
    TGatorReal* Bearing = nullptr;
    TGatorReal* Inclination = nullptr;
    TGatorReal* Distance = nullptr;
    TGatorReal* Instrument_Height = nullptr;
    TGatorReal* Target_Height = nullptr;
    TGatorReal* Initial_Radius = nullptr;
    TGatorReal* Final_Radius = nullptr;
    TGatorInteger* Tube_Color = nullptr;
    TGatorInteger* Panel_Point_1 = nullptr;
    TGatorInteger* Panel_Point_2 = nullptr;
    TGatorInteger* Panel_Point_3 = nullptr;
    TGatorInteger* Panel_Point_4 = nullptr;

private:
    // The column of position Index of External_Columns, or of the SURVEY key; -1 when it is
    // not a data column of the sheet.
    int Survey_Column(std::size_t Index, const char* Key) const;
    // The whole number of a station cell: 0 when empty, -1 when outside 1 .. Max_Station_Number.
    std::int32_t Station_Number(const TGatorInteger* Station, int GatorRow) const;
    // Pass 0: a station cell outside 1 .. Max_Station_Number ends the run with an error.
    bool Station_Cell_Valid(const TGatorInteger* Station, int GatorRow, const char* What);
    // The entry of a station number, or an undefined stand-in for a number beyond the list.
    Survey_Point_Type Station_Copy(std::int32_t Number) const;
    void Write_XYZ_Table();
    void Free_Lists();
    void Log(const std::string& Line) const;

    // Place_Point_Label and Place_Traverse_Label of the map (GU_Survey_Drawings.cpp).
    void Place_Point_Label(const Survey_Point_Type& Point, const Font2d& Font, double Offset,
                           const std::string& Text);
    void Place_Traverse_Label(double x1, double y1, double x2, double y2, const std::string& Text);

    int Pass = 0;
    std::int32_t Highest_Station = 0;
    bool Station_Refused = false;
    // Map state of Draw_Survey_Map.
    double Symbol_Size = 0;
    Font2d Traverse_Font{};
};

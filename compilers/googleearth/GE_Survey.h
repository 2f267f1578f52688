#pragma once
// Land-survey traverses from the datasheet: numbered stations, some at known longitude and
// latitude, and shots (from station, to station, bearing, distance in metres) that carry known
// positions on to the others. 914 writes a placemark per station (GE_SURVEY_TO_POINTS), 915
// filled quadrilaterals whose corners are stations (GE_SURVEY_TO_POLYGONS, QMAP). Station, shot
// and polygon rows may share one datasheet: each pass reads only its own columns. Only the
// stations that occur in the data are kept. A station that ends without coordinates (no known
// position reaches it) gets no placemark and no polygon, and one warning names them all.

#include "compilers/common/KmlWriter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TStationRec {
    std::string Description;
    bool Has_Coordinates = false;
    double Longitude = 0, Latitude = 0;
};

struct TShotRec {
    std::int32_t From = 0, To = 0;
    double Bearing = 0, Distance = 0;
};

struct TSurveyPolyRec {
    std::string Name;
    TColor Color = 0xFFFFFF;
    std::int32_t Vertex[4] = {0, 0, 0, 0};
};

using TStation_Table = std::map<std::int32_t, TStationRec>;

// Carries positions along the shots, in list order, pass after pass while some shot has neither
// end placed and the last pass placed a station (at most 1000 passes). A shot's stations are
// added to the table when missing.
void Close_Traverse(TStation_Table& Stations, const std::vector<TShotRec>& Shots);
// "Warning: ..." counting the stations left without coordinates and naming the first 50;
// empty when there are none.
std::string Unplaced_Stations_Warning(const TStation_Table& Stations);

// The run's traverse, shared by 914 and its passes.
struct TSurvey_Data {
    std::int32_t Highest = 0;
    TStation_Table Stations;
    std::vector<TShotRec> Shots;
};

// The three passes of 914, each over the command's datasheet with its column map.
class TSurvey_Part_1 : public TDataGator {
public:
    TSurvey_Part_1(TSuperGrid* Grid, TSurvey_Data& Data, std::vector<int> Columns);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    TGatorInteger *Point_Number = nullptr, *Survey_From = nullptr, *Survey_To = nullptr;
    TSurvey_Data& Data;
    std::vector<int> Source_Columns;
};

class TSurvey_Part_2 : public TDataGator {
public:
    TSurvey_Part_2(TSuperGrid* Grid, TSurvey_Data& Data, std::vector<int> Columns);
    void Initialize() override;
    void Process_Row(int GatorRow) override;
    TGatorInteger* Point_Number = nullptr;
    TGatorXY* XY = nullptr;
    TGatorString* Description = nullptr;
    TSurvey_Data& Data;
    std::vector<int> Source_Columns;
};

class TSurvey_Part_3 : public TDataGator {
public:
    TSurvey_Part_3(TSuperGrid* Grid, TSurvey_Data& Data, std::vector<int> Columns);
    void Initialize() override;
    bool Finalize() override;
    void Process_Row(int GatorRow) override;
    TGatorInteger *Survey_From = nullptr, *Survey_To = nullptr;
    TGatorReal *Survey_Bearing = nullptr, *Survey_Distance = nullptr;
    TSurvey_Data& Data;
    std::vector<int> Source_Columns;
};

class TGE_Survey2Points : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    bool Finalize() override;
    bool include_descriptions = false;

private:
    TSurvey_Data Data;
    bool Passes_Done = false;
};

class TGE_SurvPoly : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    bool Finalize() override;
    bool ProcessMe() override;
    void Process_Row(int GatorRow) override;

    TGatorInteger* Point_Number = nullptr;
    TGatorXY* XY = nullptr;
    TGatorString* Description = nullptr;
    TGatorInteger *Survey_From = nullptr, *Survey_To = nullptr;
    TGatorReal *Survey_Bearing = nullptr, *Survey_Distance = nullptr;
    TGatorString* Poly_Name = nullptr;
    TGatorInteger *Poly_Color = nullptr, *Poly_Vertex_1 = nullptr, *Poly_Vertex_2 = nullptr,
                  *Poly_Vertex_3 = nullptr, *Poly_Vertex_4 = nullptr;
    int Opacity = 0;
    bool include_titles = false, include_perimeter = false;
    TColor perimeter_color = 0;
    int scan_mode = 0;

private:
    TStation_Table Stations;
    std::vector<TShotRec> Shots;
    std::vector<TSurveyPolyRec> Polygons;
};

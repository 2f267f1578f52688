#include "compilers/googleearth/GE_Survey.h"

#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Devavu.h"
#include "settings/ErrorObj.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

const char* const Points_Section = "GE_SURVEY_TO_POINTS";
const char* const Polygons_Section = "GE_SURVEY_TO_POLYGONS";
constexpr std::size_t Points_Map_Size = 8, Polygons_Map_Size = 14;
constexpr std::size_t Name_Length = 80;
constexpr int No_Station_Numbers = 1053;

// A column map of the command's full size gives each role's column; otherwise the section's key.
int Survey_Column(const std::vector<int>& map, std::size_t size, std::size_t role, const char* section,
                  const char* key)
{
    return map.size() == size ? map[role] : Read_Opt_Int(section, key, 0);
}

// The integer and text descriptors read any column they are given; one outside the data is none.
int In_Sheet(const TDataGator& g, int column)
{
    return g.GatorGrid && column >= g.GatorGrid->FixedCols() && column < g.GatorGrid->ColCount() ? column : -1;
}

bool Placed(const TStation_Table& stations, std::int32_t number)
{
    const auto it = stations.find(number);
    return it != stations.end() && it->second.Has_Coordinates;
}

void Add_Shot(std::vector<TShotRec>& shots, const TGatorInteger* from, const TGatorInteger* to,
              const TGatorReal* bearing, const TGatorReal* distance)
{
    if (!from->Found || !to->Found || from->Value == 0 || to->Value == 0) return;
    if (!bearing->Found || !distance->Found) return;
    shots.push_back({from->Value, to->Value, bearing->Value, distance->Value});
}

// Message 1053 in the progress window where there is one, else as a line of the log.
void Report_No_Station_Numbers()
{
    if (Devavu) {
        Devavu_Error_Number(No_Station_Numbers);
        return;
    }
    std::string title = "No Station Numbers Found";
    if (Global_Error_Obj) Get_Error_Text(No_Station_Numbers, "", title, Global_Error_Obj->Error_File_Path);
    Current_Logger->Add("Error: " + title + ".");
}

}  // namespace

void Close_Traverse(TStation_Table& Stations, const std::vector<TShotRec>& Shots)
{
    for (int pass = 0; pass < 1000; ++pass) {
        bool open = false, placed = false;
        for (const TShotRec& s : Shots) {
            TStationRec& a = Stations[s.From];
            TStationRec& b = Stations[s.To];
            if (a.Has_Coordinates == b.Has_Coordinates) {
                open = open || !a.Has_Coordinates;
                continue;
            }
            if (a.Has_Coordinates)
                Great_Circle_Destination(a.Longitude, a.Latitude, s.Bearing, s.Distance, b.Longitude, b.Latitude);
            else
                Great_Circle_Destination(b.Longitude, b.Latitude, s.Bearing - 180, s.Distance, a.Longitude,
                                         a.Latitude);
            a.Has_Coordinates = b.Has_Coordinates = true;
            placed = true;
        }
        // A pass that placed nothing leaves the next one the same shots to try.
        if (!open || !placed) return;
    }
}

std::string Unplaced_Stations_Warning(const TStation_Table& Stations)
{
    // A line of a readable length: the first numbers, then "...".
    constexpr int Listed = 50;
    std::string list;
    int count = 0;
    for (const auto& [number, station] : Stations) {
        if (station.Has_Coordinates) continue;
        if (count < Listed) list += (count ? ", " : "") + std::to_string(number);
        if (++count == Listed + 1) list += ", ...";
    }
    if (count == 0) return {};
    return "Warning: " + std::to_string(count) + (count == 1 ? " station has" : " stations have") +
           " no coordinates and " + (count == 1 ? "was" : "were") + " left out (no known position reaches " +
           (count == 1 ? "it" : "them") + "): " + list + ".";
}

// ---------------------------------------------------------------- 914's passes

TSurvey_Part_1::TSurvey_Part_1(TSuperGrid* Grid, TSurvey_Data& D, std::vector<int> Columns)
    : TDataGator(914, Grid, false), Data(D), Source_Columns(std::move(Columns))
{
}

void TSurvey_Part_1::Initialize()
{
    Devavu_Say("Scanning to determine maximum station number ...");
    auto col = [&](std::size_t role, const char* key) {
        return In_Sheet(*this, Survey_Column(Source_Columns, Points_Map_Size, role, Points_Section, key));
    };
    DefCol(Point_Number, col(3, "POINT_NUMBER_COLUMN"), false);
    DefCol(Survey_From, col(5, "SURVEY_FROM_COLUMN"), false);
    DefCol(Survey_To, col(6, "SURVEY_TO_COLUMN"), false);
    Data.Highest = 0;
}

void TSurvey_Part_1::Process_Row(int)
{
    for (const TGatorInteger* d : {Point_Number, Survey_From, Survey_To})
        if (d->Found) Data.Highest = std::max(Data.Highest, d->Value);
}

TSurvey_Part_2::TSurvey_Part_2(TSuperGrid* Grid, TSurvey_Data& D, std::vector<int> Columns)
    : TDataGator(914, Grid, false), Data(D), Source_Columns(std::move(Columns))
{
}

void TSurvey_Part_2::Initialize()
{
    auto col = [&](std::size_t role, const char* key) {
        return Survey_Column(Source_Columns, Points_Map_Size, role, Points_Section, key);
    };
    DefCol(Point_Number, In_Sheet(*this, col(3, "POINT_NUMBER_COLUMN")), false);
    DefCol(XY, col(0, "X_COLUMN"), col(1, "Y_COLUMN"), false, true, XY_DD);
    DefCol(Description, In_Sheet(*this, col(4, "DESCRIPTION_COLUMN")), false);
    Devavu_Say("Loading stations descriptions and/or coordinates into memory ...");
}

void TSurvey_Part_2::Process_Row(int)
{
    if (!Point_Number->Found || Point_Number->Value == 0) return;
    TStationRec r;
    r.Description = Description->Found ? Utf8_Head(Description->Value, Name_Length) : std::string();
    if (XY && XY->Found) {
        r.Has_Coordinates = true;
        r.Longitude = XY->X;
        r.Latitude = XY->Y;
    }
    Data.Stations[Point_Number->Value] = r;
}

TSurvey_Part_3::TSurvey_Part_3(TSuperGrid* Grid, TSurvey_Data& D, std::vector<int> Columns)
    : TDataGator(914, Grid, false), Data(D), Source_Columns(std::move(Columns))
{
}

void TSurvey_Part_3::Initialize()
{
    auto col = [&](std::size_t role, const char* key) {
        return Survey_Column(Source_Columns, Points_Map_Size, role, Points_Section, key);
    };
    DefCol(Survey_From, In_Sheet(*this, col(5, "SURVEY_FROM_COLUMN")), false);
    DefCol(Survey_To, In_Sheet(*this, col(6, "SURVEY_TO_COLUMN")), false);
    DefCol(Survey_Bearing, col(7, "SURVEY_BEARING_COLUMN"), false, false, Units_Undefined);
    DefCol(Survey_Distance, col(2, "SURVEY_DISTANCE_COLUMN"), false, true, Linear_Meters);
    Devavu_Say("Loading survey data into memory ...");
}

void TSurvey_Part_3::Process_Row(int)
{
    Add_Shot(Data.Shots, Survey_From, Survey_To, Survey_Bearing, Survey_Distance);
}

bool TSurvey_Part_3::Finalize()
{
    Close_Traverse(Data.Stations, Data.Shots);
    return TDataGator::Finalize();
}

// ---------------------------------------------------------------- 914

void TGE_Survey2Points::Initialize()
{
    Passes_Done = false;
    Data = {};
    {
        TSurvey_Part_1 p(GatorGrid, Data, External_Line_Columns);
        if (!p.ProcessMe()) {
            AbortProcessing();
            return;
        }
    }
    if (Data.Highest == 0) {
        Report_No_Station_Numbers();
        return;
    }
    {
        TSurvey_Part_2 p(GatorGrid, Data, External_Line_Columns);
        if (!p.ProcessMe()) {
            AbortProcessing();
            return;
        }
    }
    {
        TSurvey_Part_3 p(GatorGrid, Data, External_Line_Columns);
        if (!p.ProcessMe()) {
            AbortProcessing();
            return;
        }
    }
    include_descriptions = Read_Opt_Bool(Points_Section, "INCLUDE_DESCRIPTIONS", false);
    Passes_Done = true;
}

bool TGE_Survey2Points::Finalize()
{
    if (Passes_Done) {
        for (const auto& [number, station] : Data.Stations) {
            if (!station.Has_Coordinates) continue;
            std::string name = std::to_string(number);
            if (include_descriptions) name += ":" + station.Description;
            Say("<Placemark>");
            set_name(name);
            set_description(GatorHotlink);
            Say("<Style>");
            set_label_style(0xFFFFFF, 100, 1.0);
            set_icon_style(true, 0xFFFFFF, 100, 1.0, 0, 0);
            Say("</Style>");
            set_point(false, 0, station.Longitude, station.Latitude, 0);
            Say("</Placemark>");
        }
        const std::string warning = Unplaced_Stations_Warning(Data.Stations);
        if (!warning.empty()) Current_Logger->Add(warning);
    }
    Data = {};
    return TKML_Writer::Finalize();
}

// ---------------------------------------------------------------- 915

bool TGE_SurvPoly::ProcessMe()
{
    Stations.clear();
    Shots.clear();
    Polygons.clear();
    auto col = [&](std::size_t role, const char* key) {
        return Survey_Column(External_Line_Columns, Polygons_Map_Size, role, Polygons_Section, key);
    };
    // The integer and text descriptors take any column: a required one outside the data fails
    // here; an empty cell in it is read as 0 or empty.
    auto need = [&](int column) {
        if (In_Sheet(*this, column) >= 0 || Aborting) return column;
        Current_Logger->Add("Warning: A required datasheet column is invalid or undefined (column " +
                            std::to_string(column) + "); processing was skipped.");
        AbortProcessing();
        return -1;
    };

    Devavu_Say("Loading stations descriptions and/or coordinates into memory ...");
    DefCol(Point_Number, need(col(3, "POINT_NUMBER_COLUMN")), false);
    DefCol(XY, col(0, "X_COLUMN"), col(1, "Y_COLUMN"), false, true, XY_DD);
    DefCol(Description, In_Sheet(*this, col(4, "DESCRIPTION_COLUMN")), false);
    scan_mode = 2;
    if (!DoProcessing()) return false;

    DatList.clear();
    DefCol(Survey_From, need(col(5, "SURVEY_FROM_COLUMN")), false);
    DefCol(Survey_To, need(col(6, "SURVEY_TO_COLUMN")), false);
    DefCol(Survey_Bearing, col(7, "SURVEY_BEARING_COLUMN"), true, false, Units_Undefined);
    DefCol(Survey_Distance, col(2, "SURVEY_DISTANCE_COLUMN"), true, true, Linear_Meters);
    Devavu_Say("Loading survey data into memory ...");
    scan_mode = 3;
    if (!DoProcessing()) return false;
    if (Stations.empty() && Shots.empty()) Report_No_Station_Numbers();

    DatList.clear();
    DefCol(Poly_Name, need(col(8, "POLYGON_NAME_COLUMN")), false);
    DefCol(Poly_Color, need(col(9, "POLYGON_COLOR_COLUMN")), false);
    DefCol(Poly_Vertex_1, need(col(10, "POLYGON_VERTEX_1_COLUMN")), false);
    DefCol(Poly_Vertex_2, need(col(11, "POLYGON_VERTEX_2_COLUMN")), false);
    DefCol(Poly_Vertex_3, need(col(12, "POLYGON_VERTEX_3_COLUMN")), false);
    DefCol(Poly_Vertex_4, need(col(13, "POLYGON_VERTEX_4_COLUMN")), false);
    Devavu_Say("Loading polygon data into memory ...");
    scan_mode = 4;
    if (!DoProcessing()) return false;

    Opacity = Read_Opt_Int("QMAP", "OPACITY", 0);
    include_titles = Read_Opt_Bool("QMAP", "GE_TITLES", false);
    include_perimeter = Read_Opt_Bool("QMAP", "GE_PERIMETER", false);
    perimeter_color = static_cast<TColor>(Read_Opt_Int("QMAP", "GE_PERIMETER_COLOR", 0));
    return Finalize();
}

void TGE_SurvPoly::Process_Row(int)
{
    switch (scan_mode) {
    case 2: {
        if (!Point_Number->Found || Point_Number->Value == 0) return;
        TStationRec r;
        r.Description = Description->Found ? Utf8_Head(Description->Value, Name_Length) : std::string();
        // A station at longitude 0 or latitude 0 is taken as one without coordinates.
        if (XY && XY->Found && XY->X != 0 && XY->Y != 0) {
            r.Has_Coordinates = true;
            r.Longitude = XY->X;
            r.Latitude = XY->Y;
        }
        Stations[Point_Number->Value] = r;
        return;
    }
    case 3:
        Add_Shot(Shots, Survey_From, Survey_To, Survey_Bearing, Survey_Distance);
        return;
    case 4: {
        if (!Poly_Name->Found) return;
        TSurveyPolyRec p;
        p.Name = Utf8_Head(Poly_Name->Value, Name_Length);
        p.Color = Poly_Color->Found ? static_cast<TColor>(Poly_Color->Value) : 0xFFFFFF;
        const TGatorInteger* v[4] = {Poly_Vertex_1, Poly_Vertex_2, Poly_Vertex_3, Poly_Vertex_4};
        for (int k = 0; k < 4; ++k) p.Vertex[k] = v[k]->Found ? v[k]->Value : 0;
        for (const std::int32_t n : p.Vertex)
            if (n == 0) return;
        Polygons.push_back(p);
        return;
    }
    default:
        return;
    }
}

bool TGE_SurvPoly::Finalize()
{
    Close_Traverse(Stations, Shots);
    Shots.clear();
    for (const TSurveyPolyRec& p : Polygons) {
        bool corners = true;
        for (const std::int32_t n : p.Vertex) corners = corners && n >= 1 && Placed(Stations, n);
        if (!corners) continue;
        TParticles corner_points;
        corner_points.Initialize(XYZ_Particles);
        double cx = 0, cy = 0;
        for (const std::int32_t n : p.Vertex) {
            const TStationRec& s = Stations.at(n);
            cx += s.Longitude / 4;
            cy += s.Latitude / 4;
            corner_points.Add_XYZ(-1, s.Longitude, s.Latitude, 0);
        }
        if (include_titles) {
            Say("<Placemark>");
            set_name(p.Name);
            set_description(GatorHotlink);
            Say("<Style>");
            set_balloon_style(0xFFFFFF, 0, 3);
            set_label_style(0xFFFFFF, 100, 1.0);
            set_icon_style(false, 0xFFFFFF, 100, 0, 0, 0);
            Say("</Style>");
            set_point(false, 0, cx, cy, 0);
            Say("</Placemark>");
        }
        const TColor outline = include_perimeter ? perimeter_color : p.Color;
        polygon(p.Name, corner_points, true, outline, 100, 1.0, true, p.Color, Opacity, 0, false, true, GatorHotlink,
                1);
    }
    const std::string warning = Unplaced_Stations_Warning(Stations);
    if (!warning.empty()) Current_Logger->Add(warning);
    Polygons.clear();
    Stations.clear();
    TKML_Writer::Finalize();
    return true;
}

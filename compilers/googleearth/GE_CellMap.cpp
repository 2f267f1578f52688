#include "compilers/googleearth/GE_CellMap.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "core/VnUnits.h"
#include "gridding/Little_Endian_Writes.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr std::int64_t Cell_Record_Bytes = 88;

std::string In_Project_Folder(const std::string& name)
{
    return Extract_File_Path(name).empty() ? Add_Project_Folder(name) : name;
}

}  // namespace

void Write_Cell_Model(const std::string& file_name, const TCell_Mesh& m, const TParticles& Particles)
{
    const int n = Particles.Population;
    const std::vector<double>& X = Particles.X3.Dat;
    const std::vector<double>& Y = Particles.Y3.Dat;
    const std::vector<double>& Z = Particles.Z3.Dat;
    const std::int32_t columns = Nodes_From_Spacing(m.West, m.East, m.Lon_Spacing);
    Current_Logger->Percent(0, 100);
    Devavu_Say("Creating cell model ...");
    TAtomic_File_Stream out(file_name, "cell model");
    TMemoryStream column;
    int i = 0;
    // Counted rather than summed, so rounding of the steps never adds or drops a cell.
    for (double w = m.West; w <= m.East; w = m.West + ++i * m.Lon_Spacing) {
        Devavu_Say("Longitude = " + Float_To_Text(w, 6));
        column.Clear();
        int j = 0;
        for (double s = m.South; s <= m.North; s = m.South + ++j * m.Lat_Spacing) {
            const double e = w + m.Lon_Spacing, nn = s + m.Lat_Spacing;
            const double cx = w + m.Lon_Spacing / 2, cy = s + m.Lat_Spacing / 2;
            std::int32_t count = 0;
            double sum = 0, lo = 1e27, hi = -1e27, nearest = 1e27, wz = 0, wsum = 0, coincident = 0;
            bool on_centre = false;
            for (int k = 0; k < n; ++k) {
                const double x = X[k], y = Y[k], z = Z[k];
                if (x >= w && x < e && y >= s && y < nn) {
                    ++count;
                    sum += z;
                    Update_Real_Range(lo, hi, z);
                }
                const double d = Great_Circle_Distance(cx, cy, x, y);
                if (d < nearest) nearest = d;
                if (on_centre) continue;
                if (d == 0) {
                    on_centre = true;
                    coincident = z;
                } else {
                    wz += z / (d * d);
                    wsum += 1 / (d * d);
                }
            }
            const double mean = count > 0 ? sum / count : 0;
            const double estimate = on_centre ? coincident : (wsum > 0 ? wz / wsum : 0);
            for (const double v : {w, e, s, nn, mean, nearest, estimate, hi, lo}) Put_LE_Double(column, v);
            Put_LE32(column, static_cast<std::uint32_t>(count));
            Put_LE32(column, 0);
            Put_LE_Double(column, sum);
        }
        out.WriteBuffer(column.Memory(), column.Size());
        Current_Logger->Percent(i + 1, columns);
    }
    out.Commit();
}

namespace {

double LE_Double(const unsigned char* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return std::bit_cast<double>(v);
}

// The reason a record cannot be a cell's, or empty: a cell with its corners in order, counts
// that are not negative, and values no larger than the no-data marker.
std::string Record_Fault(const unsigned char* r)
{
    double v[10];
    for (int i = 0; i < 9; ++i) v[i] = LE_Double(r + 8 * i);
    v[9] = LE_Double(r + 80);
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(v[i]) <= 1000)) return "a corner is not a longitude or latitude";
    if (!(v[0] < v[1]) || !(v[2] < v[3])) return "its corners are out of order";
    for (int i = 4; i < 10; ++i)
        if (!(std::fabs(v[i]) <= 1e27)) return "a value is not a number or too large";
    const std::int32_t count = static_cast<std::int32_t>(std::uint32_t(r[72]) | std::uint32_t(r[73]) << 8 |
                                                         std::uint32_t(r[74]) << 16 | std::uint32_t(r[75]) << 24);
    if (count < 0) return "its point count is negative";
    return {};
}

}  // namespace

std::int64_t Cell_Model_Records(const std::string& file_name, std::string& why)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_name, ec);
    if (ec) {
        why = "The cell model " + file_name + " cannot be read: " + ec.message() + ".";
        return -1;
    }
    if (size % Cell_Record_Bytes != 0) {
        why = "The cell model " + file_name + " is damaged: its " + std::to_string(size) +
              " bytes are not a whole number of 88-byte records.";
        return -1;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file_name.c_str(), "rb"), &std::fclose);
    if (!f) {
        why = "The cell model " + file_name + " cannot be read: " + std::strerror(errno) + ".";
        return -1;
    }
    const std::int64_t records = static_cast<std::int64_t>(size / Cell_Record_Bytes);
    unsigned char r[Cell_Record_Bytes];
    for (std::int64_t i = 0; i < records; ++i) {
        if (std::fread(r, 1, sizeof r, f.get()) != sizeof r) {
            why = "The cell model " + file_name + " ends before its record " + std::to_string(i + 1) + ".";
            return -1;
        }
        const std::string fault = Record_Fault(r);
        if (!fault.empty()) {
            why = "The cell model " + file_name + " is damaged: in record " + std::to_string(i + 1) + ", " + fault + ".";
            return -1;
        }
    }
    return records;
}

TGE_CellMap::TGE_CellMap(std::uint32_t A_Command, TSuperGrid* A_SuperGrid, const std::string& A_Main_Group_Name)
    : TKML_Writer(A_Command, A_SuperGrid, A_Main_Group_Name)
{
    Particles.Initialize(XYZ_Particles);
}

void TGE_CellMap::Refuse(const std::string& text)
{
    Current_Logger->Add("Error: " + text);
    failed_ = true;
    AbortProcessing();
}

void TGE_CellMap::Initialize()
{
    const char* S = "GE_CELLMAP";
    const bool external = External_X > 0;
    DefCol(XY, external ? External_X : Read_Opt_Int(S, "X_COLUMN", 0),
           external ? External_Y : Read_Opt_Int(S, "Y_COLUMN", 0), true, true, XY_DD);
    DefCol(Z1, external ? External_Z : Read_Opt_Int(S, "Z_COLUMN", 0), true, false, Units_Undefined);
    create_new_model = Read_Opt_Bool(S, "CREATE_NEW_MODEL", false);
    model_name = In_Project_Folder(Read_Opt_String(S, create_new_model ? "NEW_MODEL_NAME" : "OLD_MODEL_NAME", ""));
    dimensioning_method = Read_Opt_Int(S, "DIMENSIONING", 0);
    lon_min = Read_Opt_Float(S, "LON_MIN", 0);
    lon_max = Read_Opt_Float(S, "LON_MAX", 0);
    lat_min = Read_Opt_Float(S, "LAT_MIN", 0);
    lat_max = Read_Opt_Float(S, "LAT_MAX", 0);
    Ignore_Data = Read_Opt_Bool(S, "IGNORE", false);
    spacing_type = Read_Opt_Int(S, "SPACING_TYPE", 0);
    lon_spacing = Read_Opt_Float(S, "LON_SPACING", 0);
    lat_spacing = Read_Opt_Float(S, "LAT_SPACING", 0);
    x_spacing = Read_Opt_Float(S, "X_SPACING", 0);
    y_spacing = Read_Opt_Float(S, "Y_SPACING", 0);
    x_nodes = Read_Opt_Int(S, "X_NODES", 0);
    y_nodes = Read_Opt_Int(S, "Y_NODES", 0);
    filter = Read_Opt_Bool(S, "FILTER", false);
    filter_min = Read_Opt_Float(S, "FILTER_MIN", 0);
    filter_max = Read_Opt_Float(S, "FILTER_MAX", 0);
    negative_distances = Read_Opt_Bool(S, "NEGATIVE_DISTANCES", false);
    include_descriptions = Read_Opt_Bool(S, "INCLUDE_DESCRIPTIONS", false);
    distance_filter = Read_Opt_Bool(S, "DISTANCE_FILTER", false);
    cutoff_distance = Read_Opt_Float(S, "DISTANCE_FILTER_CUTOFF", 0);
    opacity = Read_Opt_Int(S, "OPACITY", 0);
    extrude = Read_Opt_Bool(S, "EXTRUDE", false);
    Min_Elevation = Read_Opt_Float(S, "MIN_ELEVATION", 0);
    max_elevation = Read_Opt_Float(S, "MAX_ELEVATION", 0);
    Auto_Color = Read_Opt_Bool(S, "AUTO_COLOR", false);
    Auto_Elevation = Read_Opt_Bool(S, "AUTO_ELEVATION", false);
    Color_Table_Name = Read_Opt_String("TABLES", "GE_CELLMAP_COLOR_TABLE", "");
    Elevation_Table_Name = Read_Opt_String("TABLES", "GE_CELLMAP_ELEVATION_TABLE", "");

    if (!create_new_model) {
        std::string why;
        if (Cell_Model_Records(model_name, why) < 0) Refuse(why);
        return;
    }
    // A step of 0 or less never advances the cell loops.
    auto positive = [&](const char* key, double value) {
        if (value > 0 && std::isfinite(value)) return true;
        Refuse(std::string(key) + " must be greater than 0 (it is " + N(value) +
               ").");
        return false;
    };
    switch (spacing_type) {
    case 0: positive("LON_SPACING", lon_spacing) && positive("LAT_SPACING", lat_spacing); break;
    case 1: positive("X_SPACING", x_spacing) && positive("Y_SPACING", y_spacing); break;
    case 2: positive("X_NODES", x_nodes) && positive("Y_NODES", y_nodes); break;
    default: Refuse("SPACING_TYPE must be 0, 1 or 2 (it is " + std::to_string(spacing_type) + ")."); break;
    }
}

void TGE_CellMap::Process_Row(int GatorRow)
{
    const double x = XY->X, y = XY->Y, z = Z1->Value;
    if (filter && (z < filter_min || z > filter_max)) return;
    if (dimensioning_method == 2 && Ignore_Data && (x < lon_min || x > lon_max || y < lat_min || y > lat_max)) return;
    Particles.Add_XYZ(GatorRow, x, y, z);
}

bool TGE_CellMap::Finalize()
{
    if (create_new_model) {
        if (!Particles.Finalize(1, false, false, "")) return false;
        TCell_Mesh m;
        if (dimensioning_method == 0) {
            m = {Particles.X3.Min, Particles.X3.Max, Particles.Y3.Min, Particles.Y3.Max};
        } else if (dimensioning_method == 1) {
            m = {-180, 180, -90, 90};
        } else {
            m = {lon_min, lon_max, lat_min, lat_max};
        }
        const char *lon_key = "LON_SPACING", *lat_key = "LAT_SPACING";
        if (spacing_type == 0) {
            m.Lon_Spacing = lon_spacing;
            m.Lat_Spacing = lat_spacing;
        } else if (spacing_type == 1) {
            const double cx = (m.West + m.East) / 2, cy = (m.South + m.North) / 2;
            const int zone = UTM_Zone_From_LonLat(cx, cy);
            double ux = 0, uy = 0, lon = cx, lat = cy;
            DD_To_UTM(22, zone, cx, cy, ux, uy);
            UTM_Meters_To_DD(22, zone, ux + x_spacing, uy + y_spacing, lon, lat);
            m.Lon_Spacing = std::fabs(lon - cx);
            m.Lat_Spacing = std::fabs(lat - cy);
            lon_key = "X_SPACING";
            lat_key = "Y_SPACING";
        } else {
            m.Lon_Spacing = (m.East - m.West) / x_nodes;
            m.Lat_Spacing = (m.North - m.South) / y_nodes;
            lon_key = "X_NODES";
            lat_key = "Y_NODES";
        }
        // Points on one meridian or parallel, or a conversion that failed, leave no step.
        for (const auto& [key, step] : {std::pair<const char*, double>{lon_key, m.Lon_Spacing}, {lat_key, m.Lat_Spacing}})
            if (!(step > 0) || !std::isfinite(step)) {
                Refuse(std::string(key) + " gives a cell size of 0 degrees over this extent.");
                return false;
            }
        Write_Cell_Model(model_name, m, Particles);
    }
    cellmap(model_name, Read_Opt_Int("GE_CELLMAP", "ADVANCED_OP_TYPE", 0), negative_distances, extrude,
            max_elevation, opacity, include_descriptions, distance_filter, cutoff_distance, Auto_Color,
            Color_Table_Name, Auto_Elevation, Elevation_Table_Name, Min_Elevation);
    TKML_Writer::Finalize();
    return true;
}

bool TGE_CellMap::ProcessMe()
{
    Initialize();
    if (failed_ || Aborting) return false;
    const bool result = create_new_model ? DoProcessing() : true;
    if (result) Finalize();
    return result && !failed_;
}

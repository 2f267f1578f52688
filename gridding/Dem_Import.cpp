// The USGS DEM reader of the grid import: 3-second geographic DEMs (DEM_TYPE 0 and 2), 30-metre
// UTM DEMs (1) and 5-metre DEMs (3, through TDem5). Geographic positions are kept in hundredths
// of an arc-second, so the 0.75-second spacing of 7.5-minute files steps exactly.

#include "gridding/Grid_Import_Readers.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "gridding/Dem5.h"
#include "gridding/Grid_Import_Text.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Undefined_Node = -2147483647.0;
constexpr double Centi_Arc_Seconds_Per_Degree = 360000.0;

std::string A_Field(const std::string& a, int first, int last)
{
    if (std::size_t(first - 1) >= a.size()) return "";
    return Trim(std::string_view(a).substr(std::size_t(first - 1), std::size_t(last - first + 1)));
}

// A corner or ground coordinate: "D" exponents read as "E".
double Corner_Number(std::string text)
{
    text = Upper_Case(Trim(text));
    const std::size_t d = text.find('D');
    if (d != std::string::npos) text[d] = 'E';
    return Convert_Invariant_Double(text);
}

std::int32_t To_Int32(double v, const std::string& file)
{
    const double r = std::nearbyint(v);
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw Exception("Error: A coordinate of " + file + " is out of range.");
    return static_cast<std::int32_t>(r);
}

std::string Grouped(std::int64_t n) { return Format_Args("%.0n", {static_cast<double>(n)}); }

struct TDem_Grid_Frame {
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0, Spacing = 1, Divisor = 1;
};

}  // namespace

void TGrid_Import_Reader::Import_USGS_DEM()
{
    TDem_Records records;
    TDem_Grid_Frame frame;
    TUnitz dem_units = Grid->Unitz;

    if (dem_type == 3) {
        TDem5 reader;
        reader.filename = input_file;
        reader.list = &records;
        reader.output_z_units = dem_output_units;
        if (!reader.BuildList()) throw Exception("Error: Unable to read DEM file " + input_file);
        if (!reader.Header_Accepted) throw Exception("Error: " + input_file + " is not a 5 meter DEM that can be read.");
        frame = {reader.SW.X, reader.NE.X, reader.SW.Y, reader.NE.Y, 5, 1};
        dem_units = reader.units;
    } else if (dem_type >= 0 && dem_type <= 2) {
        const bool geographic = dem_type != 1;
        const TMapped_File file(input_file);
        const std::string_view text = file.Text();
        std::size_t a_end = 0;
        while (a_end < text.size() && a_end < 1024 && text[a_end] != '\n' && text[a_end] != '\r') ++a_end;
        const std::string a(text.substr(0, a_end));
        TText_Scanner in(text, input_file);
        in.Seek(a_end);
        std::int32_t reference = -1;
        Parse_Invariant_Int(A_Field(a, 157, 162), reference);
        if (geographic && reference != 0)
            throw Exception(Format_Args("The file [%s] is not a valid 3 Second DEM.", {input_file}));
        if (!geographic && reference != 1) throw Exception(input_file + " is not a valid 30M DEM.");
        std::int32_t z_code = 0;
        Parse_Invariant_Int(A_Field(a, 535, 540), z_code);
        const TVN_Units file_units = z_code == 2 ? Linear_Meters : Linear_Feet;
        const std::int32_t profiles = Convert_Invariant_Int(A_Field(a, 859, 864));
        // A profile header takes more than 128 characters.
        if (profiles < 0 || std::size_t(profiles) > in.Remaining() / 128 + 1)
            throw Exception("Error: " + input_file + " ends before its " + std::to_string(profiles) + " profiles.");

        double resolution = 3;
        if (!Parse_Invariant_Double(A_Field(a, 816, 819), resolution)) resolution = 3;
        const bool fine = geographic && std::fabs(resolution - 7.5) < 1e-7;
        std::int32_t step = 30, sw_x = 0, sw_y = 0;
        if (geographic) {
            step = fine ? 75 : 300;
            const double c = 100.0;
            sw_x = To_Int32(Corner_Number(A_Field(a, 547, 570)) * c, input_file);
            sw_y = To_Int32(Corner_Number(A_Field(a, 571, 594)) * c, input_file);
            frame.X_Min = sw_x / Centi_Arc_Seconds_Per_Degree;
            frame.Y_Min = sw_y / Centi_Arc_Seconds_Per_Degree;
            frame.X_Max = To_Int32(Corner_Number(A_Field(a, 643, 666)) * c, input_file) / Centi_Arc_Seconds_Per_Degree;
            frame.Y_Max = To_Int32(Corner_Number(A_Field(a, 667, 690)) * c, input_file) / Centi_Arc_Seconds_Per_Degree;
            frame.Spacing = step / Centi_Arc_Seconds_Per_Degree;
            frame.Divisor = Centi_Arc_Seconds_Per_Degree;
        }
        Current_Logger->Add("# Profiles = " + Grouped(profiles));
        std::int64_t x_min = std::numeric_limits<std::int64_t>::max(), x_max = std::numeric_limits<std::int64_t>::min();
        std::int64_t y_min = x_min, y_max = x_max;
        for (int k = 0; k < profiles; ++k) {
            const std::int32_t row_id = in.Field_Integer(), column_id = in.Field_Integer(), m = in.Field_Integer();
            in.Field_Integer();
            const std::string rest(in.Take(120));
            if (m < 0 || std::size_t(m) > in.Remaining() / 2 + 1)
                throw Exception("Error: " + input_file + " ends before the " + std::to_string(m) +
                                " elevations of column " + std::to_string(column_id) + ".");
            std::int64_t x = 0, y = 0;
            if (geographic) {
                x = std::int64_t(sw_x) + std::int64_t(k) * step;
                y = sw_y;
                if ((k + 1) % 100 == 0) {
                    Current_Logger->Add("Profile = " + Grouped(column_id) + " Datum = " + Grouped(m));
                    Current_Logger->Percent(k + 1, profiles);
                }
            } else {
                Current_Logger->Add("Profile = " + Grouped(column_id) + " Datum = " + Grouped(m));
                x = To_Int32(Corner_Number(rest.substr(0, 24)), input_file);
                y = To_Int32(Corner_Number(rest.size() > 24 ? rest.substr(24, 24) : std::string()), input_file);
            }
            for (std::int32_t i = 0; i < m; ++i) {
                std::int32_t z = 0;
                try {
                    z = in.Field_Integer();
                } catch (const Exception& e) {
                    throw Exception("Error: Error in column " + std::to_string(column_id) + ", row " +
                                    std::to_string(row_id) + "\r\n" + e.Message());
                }
                if (z != Dem_Void)
                    z = static_cast<std::int32_t>(std::nearbyint(Convert_Units_Value(z, file_units, dem_output_units)));
                if (x > INT32_MAX || x < INT32_MIN || y > INT32_MAX || y < INT32_MIN)
                    throw Exception("Error: A coordinate of " + input_file + " is out of range.");
                records.push_back({std::int32_t(x), std::int32_t(y), z});
                x_min = std::min(x_min, x);
                x_max = std::max(x_max, x);
                y_min = std::min(y_min, y);
                y_max = std::max(y_max, y);
                y += step;
            }
        }
        if (!geographic) {
            if (records.empty()) throw Exception("Error: " + input_file + " holds no elevations.");
            frame = {double(x_min), double(x_max), double(y_min), double(y_max), 30, 1};
        }
    } else {
        throw Exception("Error: Unknown DEM type " + std::to_string(dem_type) + ".");
    }

    const bool fill = dem_default_method == 0 || dem_default_method == 1;
    const bool any_elevation =
        std::any_of(records.begin(), records.end(), [](const TDem_Record& r) { return r.Z > Dem_Void; });
    if (fill && !any_elevation)
        throw Exception("Error: " + input_file + " holds no elevations to fill its empty nodes from.");

    const std::int32_t nx = Nodes_From_Spacing(frame.X_Min, frame.X_Max, frame.Spacing);
    const std::int32_t ny = Nodes_From_Spacing(frame.Y_Min, frame.Y_Max, frame.Spacing);
    if (nx < 1 || ny < 1 || nx == INT32_MAX || ny == INT32_MAX)
        throw Exception("Error: Invalid DEM extent in " + input_file);
    Check_Large_Grid(std::int64_t(nx) * ny);
    Grid->Set_Dimensions_And_Allocate_Grid_Memory(frame.X_Min, frame.Spacing, nx, frame.Y_Min, frame.Spacing, ny);
    Grid->Initialize(fill ? Undefined_Node : Default_Z);
    Grid->Unitz = dem_units;
    // The fill value is no elevation: the Z range starts with the first record.
    first_node = true;
    if (fill) Init_Real_Range(Grid->Z_Min, Grid->Z_Max);

    Current_Logger->Add("Creating grid model ...");
    const double divisor = frame.Divisor;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const TDem_Record& r = records[i];
        if (r.Z > Dem_Void) {
            // X_Local and Y_Local without their conversion to int, so that records off the
            // lattice are dropped however far they lie.
            const double col = std::nearbyint((r.X / divisor - Grid->X_Min) / Grid->X_Spacing);
            const double row = std::nearbyint((r.Y / divisor - Grid->Y_Min) / Grid->Y_Spacing);
            if (col >= 0 && col < nx && row >= 0 && row < ny) Store_Imported_Node(int(col), int(row), r.Z);
        }
        if (i % 1000 == 0) Current_Logger->Percent(double(i), double(records.size()));
    }

    const auto undefined = [](double z) { return z < -32000; };
    if (dem_default_method == 0) {
        Current_Logger->Add("Counting undefined nodes ...");
        std::int64_t count = 0;
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) count += undefined(Grid->Data[x][y]);
        Current_Logger->Add("Interpolating " + Grouped(count) + " undefined nodes ...");
        TDem_Records valid;
        for (const TDem_Record& r : records)
            if (r.Z > Dem_Void) valid.push_back(r);
        std::int64_t filled = 0;
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) {
                if (!undefined(Grid->Data[x][y])) continue;
                const double gx = Grid->X_Global(x), gy = Grid->Y_Global(y);
                double best = std::numeric_limits<double>::infinity();
                std::int32_t z = 0;
                for (const TDem_Record& r : valid) {
                    const double d = Distance_2D(r.X / divisor, r.Y / divisor, gx, gy);
                    if (d < best) {
                        best = d;
                        z = r.Z;
                    }
                }
                Store_Imported_Node(x, y, z);
                Current_Logger->Percent(double(++filled), double(count));
            }
    } else if (dem_default_method == 1) {
        double sum = 0;
        std::int64_t n = 0;
        for (const TDem_Record& r : records)
            if (r.Z > Dem_Void) {
                sum += r.Z;
                ++n;
            }
        const double average = sum / double(n);
        Current_Logger->Add("Assign undefined nodes to average elevation (" + Float_To_Text(average, 0) + ") ...");
        for (int x = 0; x < nx; ++x) {
            for (int y = 0; y < ny; ++y)
                if (undefined(Grid->Data[x][y])) Store_Imported_Node(x, y, average);
            Current_Logger->Percent(x, nx);
        }
    }
}

#include "gridding/Dem5.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "gridding/Grid_Import_Text.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <cmath>

namespace {

constexpr std::size_t Record_Length = 1024;

// Lines longer than a record come from files without line breaks: cut them into records.
std::vector<std::string> Cut_Records(std::vector<std::string> lines)
{
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (std::string& l : lines) {
        if (l.size() <= Record_Length) {
            out.push_back(std::move(l));
            continue;
        }
        for (std::size_t at = 0; at < l.size(); at += Record_Length) out.push_back(l.substr(at, Record_Length));
    }
    return out;
}

}  // namespace

std::string TDem5::Field_Text(const std::string& line, int first, int last)
{
    if (first < 0 || last < first || std::size_t(first) >= line.size()) return "";
    return Trim(std::string_view(line).substr(std::size_t(first), std::size_t(last - first + 1)));
}

std::int32_t TDem5::Field_Int(const std::string& line, int first, int last)
{
    std::int32_t v = 0;
    return Parse_Invariant_Int(Field_Text(line, first, last), v) ? v : 15;
}

double TDem5::Field_Float(const std::string& line, int first, int last)
{
    std::string text = Field_Text(line, first, last);
    const std::size_t d = text.find('D');
    if (d != std::string::npos) text[d] = 'E';
    return Convert_Invariant_Double(text);
}

bool TDem5::BuildList()
{
    std::vector<std::string> lines;
    if (!Load_Text_List(filename, &lines)) return false;
    DEM = Cut_Records(std::move(lines));
    struct Free_Lines {
        std::vector<std::string>& lines;
        ~Free_Lines() { std::vector<std::string>().swap(lines); }
    } free_lines{DEM};
    return Read_DEM();
}

bool TDem5::Read_Header()
{
    Current_Logger->Add("Reading DEM header...");
    const std::string& a = DEM[0];
    units.UTM_Zone = Field_Int(a, 162, 167);
    const std::int32_t xy_code = Field_Int(a, 528, 533);
    if (xy_code == 1) {
        units.XY_Units = XY_UTM_Feet;
    } else if (xy_code == 2) {
        units.XY_Units = XY_UTM_Meters;
    } else {
        Devavu_Error("This program only reads DEM's in UTM feet or meters.", 0);
        return false;
    }
    input_z_units = Field_Int(a, 534, 539) == 1 ? Linear_Feet : Linear_Meters;
    xy_type* corners[4] = {&SW, &NW, &NE, &SE};
    for (int i = 0; i < 4; ++i) {
        corners[i]->X = Field_Float(a, 546 + 48 * i, 569 + 48 * i);
        corners[i]->Y = Field_Float(a, 570 + 48 * i, 593 + 48 * i);
    }
    std::int32_t profiles = 0;
    if (!Parse_Invariant_Int(Field_Text(a, 858, 863), profiles))
        throw Exception("Error: The number of profiles in " + filename + " is not a number.");
    columns = profiles;
    units.Z_Units = output_z_units;
    return columns > 0;
}

void TDem5::Read_Profile(std::size_t& line, double x, int k)
{
    const auto ended = [&] {
        return Exception("Error: " + filename + " ends inside profile " + std::to_string(k) + ".");
    };
    if (line >= DEM.size()) throw ended();
    const std::int32_t m = Field_Int(DEM[line], 12, 17);
    // Each elevation takes six characters of a record.
    if (m < 0 || std::uint64_t(m) > std::uint64_t(DEM.size() - line) * 171) throw ended();
    // Positions are whole units in 32 bits: a corner beyond them is no 5-metre DEM.
    const double y_end = SW.Y + 5.0 * m;
    if (!(std::fabs(x) < 2147483647.0 && std::fabs(SW.Y) < 2147483647.0 && std::fabs(y_end) < 2147483647.0))
        throw Exception("Error: The corners of " + filename + " are out of range.");
    const std::int32_t X = static_cast<std::int32_t>(x);
    std::int32_t Y = static_cast<std::int32_t>(SW.Y);
    std::size_t offset = 144;
    for (std::int32_t i = 0; i < m; ++i) {
        std::string field = offset > 1020 ? std::string() : Field_Text(DEM[line], int(offset), int(offset) + 5);
        if (field.empty()) {
            if (++line >= DEM.size()) throw ended();
            offset = 0;
            field = Field_Text(DEM[line], 0, 5);
        }
        std::int32_t z = 0;
        if (!Parse_Invariant_Int(field, z)) z = 0;
        if (z != Dem_Void)
            z = static_cast<std::int32_t>(std::nearbyint(Convert_Units_Value(z, input_z_units, output_z_units)));
        list->push_back({X, Y, z});
        Y += 5;
        offset += 6;
    }
    ++line;
}

bool TDem5::Read_DEM()
{
    if (DEM.empty()) return false;
    Header_Accepted = Read_Header();
    if (Header_Accepted) {
        Current_Logger->Add("Reading DEM elevations...");
        std::size_t line = 1;
        double x = SW.X;
        for (int k = 1; k <= columns; ++k) {
            Read_Profile(line, x, k);
            x += 5.0;
            Current_Logger->Percent(k, columns);
        }
    }
    Current_Logger->Add("Done, %d elevations read.", {static_cast<std::int64_t>(list->size())});
    Current_Logger->Hide_Gauges();
    return true;
}

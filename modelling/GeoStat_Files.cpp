// The files of TGeoStat: the points kept before pre-gridding, the text report and the
// variogram data file.

#include "modelling/GeoStat_Core.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/Model_Reports.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// The longest label in the report, the one for the best variogram's correlation, has 42
// characters, so 46 keeps the values in one column.
constexpr int Label_Width = 46;

std::string Labelled(const std::string& label, const std::string& value) { return Pad_With_Dots(label, Label_Width) + value; }

// Fifteen significant digits without trailing zeros, so 0.1 is written as 0.1. A double can need
// 17 digits, so a reloaded value may differ in its last bits.
std::string Number_Text(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Text that neither reading accepts gives 0 and raises nothing, so a damaged number in the data
// file loads as zero.
double Number_From(const std::string& text)
{
    const std::string t = Trim(text);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed: for 2,5 the parse stops at the comma with 2, and the end
    // check sends it on to the local format.
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
    // A file written with a decimal comma.
    if (Try_Str_To_Float_Local(t, v)) return v;
    return 0;
}

// Splits at runs of blanks and tabs; several blanks together make no empty field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : Trim(line)) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The trimmed line ends without a blank, so the last field is still pending here.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

void TGeoStat::Save_Original_Points() const
{
    Points.Save_To_Binary_File(Unique_Temp_File_Name("original_xyz_data", ".tmp"));
}

bool TGeoStat::Create_Report(const std::string& Model_Name, int VarioType)
{
    const auto name_of = [](int t) { return t >= 0 && t < 8 ? std::string(Variogram_Names[t]) : std::string(); };
    const TVariogram_Rec empty;
    // A type outside 0 to 7 is reported with a blank name and zeros instead of indexing past the
    // array.
    const TVariogram_Rec& v = VarioType >= 0 && VarioType < 8 ? Variograms[static_cast<std::size_t>(VarioType)] : empty;
    TText_Lines lines;
    lines.push_back("Geostatistics:");
    lines.push_back("");
    lines.push_back(Labelled("Name:", Model_Name));
    lines.push_back(Labelled("Spoke Spacing:", Float_To_Text(Spoke_Spacing, 2) + " Degrees"));
    lines.push_back(Labelled("Spoke Tolerance:", "+/- " + Float_To_Text(Spoke_Tolerance, 2) + " Degrees"));
    lines.push_back(Labelled("Distance Increment:", Float_To_Text(Distance_Increment, 2)));
    lines.push_back(Labelled("Distance Tolerance:", "+/- " + Float_To_Text(Distance_Tolerance, 2)));
    lines.push_back(Labelled("Maximum Cutoff Distance:", Float_To_Text(Cutoff_Distance, 2)));
    lines.push_back(Labelled("Best Variogram (i.e. Best Correlation):", name_of(best_variogram)));
    lines.push_back(Labelled("Correlation Coefficient of Best Variogram:", Float_To_Text(best_correlation, 2)));
    lines.push_back("");
    lines.push_back(Labelled("Variogram that was actually used:", name_of(VarioType)));
    lines.push_back(Labelled("   Correlation Coefficient:", Float_To_Text(v.correlation, 2)));
    lines.push_back(Labelled("   Nugget:", Float_To_Text(v.nugget, 2)));
    lines.push_back(Labelled("   Sill:", Float_To_Text(v.relative_sill, 2)));
    lines.push_back(Labelled("   Major Axis Direction:", "N" + Float_To_Text(v.major_direction, 1) + " Degrees"));
    lines.push_back(Labelled("   Major Axis Range:", Float_To_Text(v.major_range, 2)));
    lines.push_back(Labelled("   Minor Axis Direction:", "N" + Float_To_Text(v.minor_direction, 1) + " Degrees"));
    lines.push_back(Labelled("   Minor Axis Range:", Float_To_Text(v.minor_range, 2)));
    const std::string file = Unique_Temp_File_Name("Kriging Report", ".txt");
    if (!Save_Text_List_Encoded(file, &lines, QStringConverter::Utf8)) return false;
    // The editor hook may be unset; the report then stays on disk and the result is still true.
    if (Show_Text_File_Editor) Show_Text_File_Editor(file);
    return true;
}

bool TGeoStat::Save_Variodata()
{
    TText_Lines lines;
    for (const TVariogram_Rec& v : Variograms) {
        lines.push_back(v.name);
        // The lines carry no field names, so this order must stay the one Load_Variodata reads.
        for (double d : {v.nugget, v.relative_sill, v.major_direction, v.minor_direction, v.major_range, v.minor_range,
                         v.correlation})
            lines.push_back(Number_Text(d));
    }
    lines.push_back(std::to_string(total_lags));
    for (int k = 0; k < total_lags; ++k) {
        // Goes through the shared member lag, so its earlier contents are lost.
        Read_Lag(k);
        lines.push_back(Number_Text(lag.Azimuth) + " " + Number_Text(lag.Distance) + " " + Number_Text(lag.Variance));
    }
    return Save_Text_List(Variogram_File_Name, &lines);
}

// The best type and its correlation, the spacings and the lag extremes are not in the file and
// keep their earlier values.
bool TGeoStat::Load_Variodata()
{
    TText_Lines lines;
    try {
        // Up to here only the local list is filled, so a false result leaves the object as it was.
        if (!Load_Text_List(Variogram_File_Name, &lines)) return false;
    } catch (const std::exception&) {
        return false;
    }
    std::size_t at = 0;
    // Hands out the lines in file order. When it throws, the variograms read so far have already
    // replaced the old ones.
    const auto next = [&]() -> const std::string& {
        if (at >= lines.size()) throw Exception("Unexpected end of variogram file: " + Variogram_File_Name);
        return lines[at++];
    };
    for (TVariogram_Rec& v : Variograms) {
        v.name = next();
        if (v.name.size() > 80) v.name.resize(80);
        v.nugget = Number_From(next());
        v.relative_sill = Number_From(next());
        v.major_direction = Number_From(next());
        v.minor_direction = Number_From(next());
        v.major_range = Number_From(next());
        v.minor_range = Number_From(next());
        v.correlation = Number_From(next());
    }
    const int count = Str_To_Int_Or(Trim(next()), 0);
    Lag_Stream.Clear();
    // Counted up with each record written, so it matches the stream even after a throw: a bad
    // third lag leaves two.
    total_lags = 0;
    for (int k = 0; k < count; ++k) {
        const std::vector<std::string> f = Fields(next());
        // Further fields on a lag line are ignored.
        if (f.size() < 3) throw Exception("Bad lag record in variogram file: " + Variogram_File_Name);
        lag.Azimuth = Number_From(f[0]);
        lag.Distance = Number_From(f[1]);
        lag.Variance = Number_From(f[2]);
        Lag_Stream.Write(&lag, lag_size);
        ++total_lags;
    }
    return true;
}
